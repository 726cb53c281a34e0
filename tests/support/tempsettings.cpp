// SPDX-License-Identifier: MIT
#include "support/tempsettings.h"

#include <QFile>
#include <QFileInfo>

// Gives paths inside one temporary folder and reads or writes files there. The settings file is
// opened afresh on each call, so content() sees what the bar has written since.
TempSettings::TempSettings() = default;

QString TempSettings::programPath() const
{
    return filePath(QStringLiteral("pegrail"));
}

QString TempSettings::settingsPath() const
{
    return filePath(QStringLiteral("pegrail.INI"));
}

QString TempSettings::filePath(const QString& name) const
{
    // The name must be relative: QTemporaryDir gives an empty path for an absolute one.
    return dir_.filePath(name);
}

bool TempSettings::exists() const
{
    return QFileInfo::exists(settingsPath());
}

QByteArray TempSettings::content() const
{
    QFile file(settingsPath());
    // A missing file reads as empty; exists() tells the two apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TempSettings::setContent(const QByteArray& content) const
{
    QFile file(settingsPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QString TempSettings::writeScript(const QString& name, const QByteArray& body) const
{
    const QString path = filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(body);
        file.close();
        // Adds the execute bits to the permissions the new file got, keeping its read and write
        // bits.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    return path;
}
