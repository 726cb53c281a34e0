// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The program a command names, as the canonical path of its file; a bare name is looked up on
// PATH. Empty when there is no such program.
QString canonicalProgram(const QString& command);

// Which icon the installed desktop entries give their programs: the canonical path of the
// program that an entry's Exec runs, to the entry's Icon. The entries are read from the
// "applications" folders under the given data folders, in the desktop's order: of two entries
// with one desktop ID the first folder's wins, and a hidden one hides those after it; an entry
// that is no application (a link) or whose program (or TryExec) is not installed is skipped.
// They are read with GLib's key files, so that showing a program's face never loads GIO.
QHash<QString, QString> iconsOfInstalledPrograms(const QStringList& dataFolders);
