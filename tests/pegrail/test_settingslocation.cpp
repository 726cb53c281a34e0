// SPDX-License-Identifier: MIT
// Where the settings file lives: beside the program for a copy of the user's own, in the
// user's configuration folder for an installed copy (one whose folder holds the install marker).
#include "settingslocation.h"
#include "filenames.h"
#include "pathparts.h"
#include "testfiles.h"
#include "testmain.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <filesystem>

#include <sys/stat.h>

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
    // File names are bytes: a folder named in Latin-1 ("caf\xe9") names that folder.
    const QString latin1 = fileNameText("@/caf\xe9");
    QTest::newRow("a file beside the program in a folder whose name is not UTF-8")
        << latin1 + "/pegrail" << false << true << Writable::No << "@/cfg" << latin1 + "/pegrail.INI";
    QTest::newRow("the system's answer: a folder whose name is not UTF-8")
        << latin1 + "/pegrail" << false << false << Writable::AskTheSystem << "@/cfg" << latin1 + "/pegrail.INI";
    QTest::newRow("an XDG_CONFIG_HOME whose name is not UTF-8")
        << "@/app/pegrail" << false << false << Writable::No << latin1 << latin1 + "/pegrail/pegrail.INI";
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
    // Removed by its bytes: Qt's own removal cannot name the folder that is not UTF-8.
    const auto removeRoot = qScopeGuard([&] { std::filesystem::remove_all(fileNameBytes(root.path()).toStdString()); });
    const auto at = [&](QString text) { return text.replace(QLatin1Char('@'), root.path()); };
    for (const char* folder : {"/app", "/home", "/caf\xe9"})
        QCOMPARE(::mkdir(fileNameBytes(root.path()) + folder, 0755), 0);
    writeFile(at(QStringLiteral("@/file")), {});
    if (fileBeside)
        writeFile(folderOf(at(program)) + QStringLiteral("pegrail.INI"), {});
    if (installed)
        writeFile(folderOf(at(program)) + QLatin1String(InstalledCopyMarker), {});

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
    struct stat folder {};
    QCOMPARE(::stat(fileNameBytes(folderOf(path)).constData(), &folder), 0);
    QVERIFY(S_ISDIR(folder.st_mode));
    if (folderOf(path) != folderOf(at(program)))
        QCOMPARE(folder.st_mode & 077, 0u);
}

PEGRAIL_TEST_MAIN(TestSettingsLocation)
#include "test_settingslocation.moc"
