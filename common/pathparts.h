// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The full path of the running program, symbolic links resolved (/proc/self/exe).
QString ownProgramPath();

// The folder part of a path, with its trailing separator: "/opt/x/run" gives "/opt/x/",
// a folder "/opt/x/" gives itself, a bare name gives the empty text. There are no drives.
QString folderOf(const QString& path);
