// SPDX-License-Identifier: MIT
#include "support/testdesktop.h"

#include "support/testfiles.h"

#include <QFile>

// Points the XDG folders of this process, and of the programs it starts, at the test's folder,
// then writes desktop entries and the list of defaults there.
TestDesktop::TestDesktop(const QString& folder)
    : folder_(folder)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_ + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_ + QStringLiteral("/config")));
}

void TestDesktop::addDefaultApplication(const QString& name, const QString& program, const QString& fieldCode,
                                        const QStringList& types)
{
    const QString entry = name + QStringLiteral(".desktop");
    // Types image/png and image/bmp give "MimeType=image/png;image/bmp;", each ended by a
    // semicolon.
    writeFile(folder_ + QStringLiteral("/data/applications/") + entry,
              "[Desktop Entry]\nType=Application\nName=" + name.toUtf8()
                  + "\nNoDisplay=true\nMimeType=" + types.join(QLatin1Char(';')).toUtf8()
                  + ";\nExec=" + QFile::encodeName(program) + ' ' + fieldCode.toUtf8() + '\n');
    for (const QString& type : types)
        defaults_.append({type, entry});
    // writeFile() replaces the whole file, so the list is built again from the defaults of all
    // calls so far, not just this one.
    QByteArray list = "[Default Applications]\n";
    for (const auto& [type, desktopEntry] : defaults_)
        list += type.toUtf8() + '=' + desktopEntry.toUtf8() + '\n';
    writeFile(folder_ + QStringLiteral("/config/mimeapps.list"), list);
}
