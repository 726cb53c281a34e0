// SPDX-License-Identifier: MIT
// Where the settings file lives: beside the program for a copy of the user's own, in the
// user's configuration folder for an installed copy (one whose folder holds the install marker).
#include "settingslocation.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class TestSettingsLocation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosesThePath_data();
    void choosesThePath();
};

enum class Writable { No, Yes, AskTheSystem };
Q_DECLARE_METATYPE(Writable)

// In every text "@" stands for a fresh temporary folder holding a folder "app", a regular file
// "file" and a home folder "home".
void TestSettingsLocation::choosesThePath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("fileBeside");
    QTest::addColumn<Writable>("writable");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a file beside the program is kept in a folder the user cannot write")
        << "@/app/pegrail" << false << true << Writable::No << "@/cfg" << "@/app/pegrail.INI";
    QTest::newRow("a writable folder keeps a new file beside the program")
        << "@/app/pegrail" << false << false << Writable::Yes << "@/cfg" << "@/app/pegrail.INI";
    QTest::newRow("a folder the user cannot write sends it to XDG_CONFIG_HOME")
        << "@/app/pegrail" << false << false << Writable::No << "@/cfg" << "@/cfg/pegrail/pegrail.INI";
    QTest::newRow("XDG_CONFIG_HOME unset means ~/.config")
        << "@/app/pegrail" << false << false << Writable::No << "" << "@/home/.config/pegrail/pegrail.INI";
    QTest::newRow("a relative XDG_CONFIG_HOME is ignored")
        << "@/app/pegrail" << false << false << Writable::No << "cfg" << "@/home/.config/pegrail/pegrail.INI";
    // As root every real folder is writable; a folder under a regular file is not, for anyone.
    QTest::newRow("the system's answer: no folder under a regular file")
        << "@/file/app/pegrail" << false << false << Writable::AskTheSystem << "@/cfg" << "@/cfg/pegrail/pegrail.INI";
    QTest::newRow("the system's answer: a folder of the user's own")
        << "@/app/pegrail" << false << false << Writable::AskTheSystem << "@/cfg" << "@/app/pegrail.INI";
    // An installed copy: what root, who may write the install prefix, sees.
    QTest::newRow("an installed copy in a writable folder uses XDG_CONFIG_HOME")
        << "@/app/pegrail" << true << false << Writable::Yes << "@/cfg" << "@/cfg/pegrail/pegrail.INI";
    QTest::newRow("an installed copy leaves a file beside it alone")
        << "@/app/pegrail" << true << true << Writable::Yes << "" << "@/home/.config/pegrail/pegrail.INI";
}

void TestSettingsLocation::choosesThePath()
{
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(bool, fileBeside);
    QFETCH(Writable, writable);
    QFETCH(QString, configHome);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const auto at = [&](QString text) { return text.replace(QLatin1Char('@'), root.path()); };
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("app")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("home")));
    QFile regular(at(QStringLiteral("@/file")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    if (fileBeside) {
        QFile settings(at(QStringLiteral("@/app/pegrail.INI")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
    }
    if (installed) {
        QFile marker(at(QStringLiteral("@/app/")) + QLatin1String(InstalledCopyMarker));
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }

    SettingsPlaces places;
    places.configHome = at(configHome);
    places.home = at(QStringLiteral("@/home"));
    if (writable == Writable::AskTheSystem)
        places.folderWritable = userMayWriteFolder;
    else
        places.folderWritable = [writable](const QString&) { return writable == Writable::Yes; };

    const QString path = chooseSettingsPath(at(program), places);
    QCOMPARE(path, at(expected));
    // A configuration folder is made, private to the user, ready for the first start's seeding.
    const QFileInfo folder(QFileInfo(path).path());
    QVERIFY(folder.isDir());
    if (!path.startsWith(at(QStringLiteral("@/app/"))))
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
}

PEGRAIL_TEST_MAIN(TestSettingsLocation)
#include "test_settingslocation.moc"
