// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

// Starts a program detached from the caller (a double fork: it is never waited for and leaves
// no zombie), given by bytes so that any file name works: argv[0] is the program's path, never
// looked up on PATH and never handed to a shell, not even when the system cannot execute it.
// The program runs in folder (empty: the caller's own); only the child changes folder. It
// inherits the caller's environment with environment's "NAME=value" entries over it. Returns
// 0, or the errno of what failed (the exec included).
int spawnDetached(const QByteArray& program, const QList<QByteArray>& arguments, const QByteArray& folder,
                  const QList<QByteArray>& environment = {});
