// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Opens a file as the desktop would, and never waits for what it starts:
// - a web address (a scheme such as "https:") or a folder: the desktop's default application;
// - a desktop entry (".desktop"): launched as the desktop launches it, with its own Exec, Path
//   and field codes;
// - a regular file that the user may execute: run directly (spawnDetached), never through a
//   shell and never looked up on PATH, with the parameters split into words
//   (QProcess::splitCommand rules);
// - anything else: the desktop's default application for its type.
// All but executables go through GIO. The program runs in workingDirectory (empty or missing:
// the caller's own); only the started program enters it, the caller's folder never changes.
// The file name always reaches the started program as one argument, whatever characters it
// holds. A name holding a NUL byte is refused (the system would read it only up to the NUL).
// A file that cannot be opened is reported in an error box naming it and the reason, and the
// result is false; the caller goes on.
bool openFile(const QString& file, const QString& parameters = {}, const QString& workingDirectory = {});

// One file to open, as openFile takes it, and the activation token (XDG_ACTIVATION_TOKEN) that
// the started program is given, if any.
struct OpenRequest {
    QString file;
    QString parameters;
    QString workingDirectory;
    QByteArray activationToken;
};

// Opens the files one after the other, in this order, on a thread of their own, so the
// caller's event loop is not kept busy while programs start. Requests made by later calls wait
// for the earlier ones. A file that cannot be opened is reported as openFile reports it, in an
// error box shown by the event loop of the application.
void openFilesInOrder(const QList<OpenRequest>& requests);

// Opens a file with the desktop's default application for the given type (for instance a
// settings file in the default text editor with "text/plain"), reporting failure as openFile.
bool openFileAs(const QString& file, const QString& mimeType);
