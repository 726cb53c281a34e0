// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A folder of the test's own with a program path in it, so that the settings file of the bar
// under test lies there and no test touches a real one.
class TempSettings {
public:
    TempSettings();

    QString folder() const { return dir_.path(); }
    // The bar's program path: "<folder>/pegrail"; its settings file is "<folder>/pegrail.INI".
    QString programPath() const;
    QString settingsPath() const;
    QString filePath(const QString& name) const;

    bool exists() const;
    QByteArray content() const;
    void setContent(const QByteArray& content) const;
    // Writes a small executable script of the given text.
    QString writeScript(const QString& name, const QByteArray& body) const;

private:
    QTemporaryDir dir_;
};
