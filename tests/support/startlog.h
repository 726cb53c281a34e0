// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One start of a logging script, as the script saw it.
struct Start {
    QString name; // the name the script was written with
    qint64 pid = 0; // its process number
    QString program; // "$0": the file that ran
    QString folder; // its working folder
    QStringList arguments;

    // "name(argument, argument) in folder", to compare whole starts at a glance.
    QString summary() const;
};

QStringList namesOf(const QList<Start>& starts);
QStringList summariesOf(const QList<Start>& starts);

// A log of starts: small shell scripts, real programs for the code under test to start, each
// append one record to it per start. A record keeps every byte of what it holds (blanks,
// quotes, line breaks, bytes that are not UTF-8), and is written in one piece, so the records
// of scripts that run at the same time never mix, and one being written is not read.
class StartLog {
public:
    explicit StartLog(const QString& path);

    QString path() const { return path_; }

    // Writes an executable script at scriptPath (any bytes, as fileNameText gives them) that
    // logs here under the given name, or under its file name. Returns scriptPath.
    QString writeScript(const QString& scriptPath, const QString& name = {});

    // The starts logged so far, in the order they were logged.
    QList<Start> starts() const;
    // The same, in the order the programs were started: by process number, which the system
    // hands out in rising order.
    QList<Start> startsInOrder() const;

    // Whether none of this log's scripts is running any more: every start made so far (every
    // exec that returned) has logged.
    bool allLogged() const;

    // Forgets the starts logged so far.
    void clear() const;

private:
    QString path_;
    QStringList scripts_;
};
