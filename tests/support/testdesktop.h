// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A desktop of the test's own: XDG_DATA_HOME and XDG_CONFIG_HOME point into a folder of the
// test, where test-only applications become the default ones for the types given. Make it
// before anything of GIO runs, which reads these once.
class TestDesktop {
public:
    explicit TestDesktop(const QString& folder);

    // A desktop entry "<name>.desktop" running "<program> <fieldCode>", the default
    // application for every one of the types (MIME types or "x-scheme-handler/<scheme>").
    void addDefaultApplication(const QString& name, const QString& program, const QString& fieldCode,
                               const QStringList& types);

private:
    QString folder_;
    QList<QPair<QString, QString>> defaults_; // type, desktop entry
};
