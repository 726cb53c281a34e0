// SPDX-License-Identifier: MIT
#include "support/startlog.h"

#include "common/filenames.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// The fields of a record, each ended by a NUL byte: name, process number, $0, working folder,
// the number of arguments, then the arguments.
constexpr qsizetype FixedFields = 5;

} // namespace

QString Start::summary() const
{
    return name + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1String(") in ") + folder;
}

QStringList namesOf(const QList<Start>& starts)
{
    QStringList names;
    for (const Start& start : starts)
        names.append(start.name);
    return names;
}

QStringList summariesOf(const QList<Start>& starts)
{
    QStringList summaries;
    for (const Start& start : starts)
        summaries.append(start.summary());
    return summaries;
}

StartLog::StartLog(const QString& path)
    : path_(path)
{
}

QString StartLog::writeScript(const QString& scriptPath, const QString& name)
{
    const QString logged = name.isEmpty() ? QFileInfo(scriptPath).fileName() : name;
    // One printf writes the whole record with one write(), which O_APPEND puts at the end whole.
    writeExecutable(scriptPath,
                    "#!/bin/sh\n"
                    "printf '%s\\0' "
                        + shellQuoted(logged) + " \"$$\" \"$0\" \"$(pwd)\" \"$#\" \"$@\" >> " + shellQuoted(path_)
                        + "\n");
    scripts_.append(scriptPath);
    return scriptPath;
}

QList<Start> StartLog::starts() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> fields = file.readAll().split('\0');
    fields.removeLast(); // after the last NUL: nothing, or a field still being written
    QList<Start> result;
    for (qsizetype at = 0; at + FixedFields <= fields.size();) {
        const qsizetype count = fields[at + 4].toLongLong();
        if (at + FixedFields + count > fields.size())
            break;
        Start start;
        start.name = fileNameText(fields[at]);
        start.pid = fields[at + 1].toLongLong();
        start.program = fileNameText(fields[at + 2]);
        start.folder = fileNameText(fields[at + 3]);
        for (qsizetype i = 0; i < count; ++i)
            start.arguments.append(fileNameText(fields[at + FixedFields + i]));
        result.append(start);
        at += FixedFields + count;
    }
    return result;
}

QList<Start> StartLog::startsInOrder() const
{
    QList<Start> result = starts();
    std::stable_sort(result.begin(), result.end(), [](const Start& a, const Start& b) { return a.pid < b.pid; });
    return result;
}

bool StartLog::allLogged() const
{
    QSet<QByteArray> scripts;
    for (const QString& script : scripts_)
        scripts.insert(fileNameBytes(script));
    // A script runs as "/bin/sh <script> <arguments>" from its exec until it has logged and
    // ended; a process that has ended shows no command line.
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        if (!process.front().isDigit())
            continue;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> words = commandLine.readAll().split('\0');
        if (words.size() > 1 && scripts.contains(words[1]))
            return false;
    }
    return true;
}

void StartLog::clear() const
{
    QFile::remove(path_);
}
