// SPDX-License-Identifier: MIT
// Where the settings file lives: beside the program for a copy of the user's own, in the
// user's configuration folder for an installed copy (one whose folder holds the install marker).
#include "common/filenames.h"
#include "common/pathparts.h"
#include "settings/settings.h"
#include "settings/settingslocation.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

class TestSettingsLocation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choosesThePath_data();
    void choosesThePath();
    void homelessStartSaysHomeIsNotSet();
};

enum class Writable { No, Yes, AskTheSystem };

// Every path under folder, as bytes show it.
QStringList everythingIn(const QString& folder)
{
    QStringList paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fileNameBytes(folder).toStdString()))
        paths.append(fileNameText(QByteArray::fromStdString(entry.path().string())));
    paths.sort();
    return paths;
}
Q_DECLARE_METATYPE(Writable)

// Why the path chosen without a home folder cannot be used: it names HOME, the cause.
QString homelessReason()
{
    return QStringLiteral(
        "it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute "
        "path), and the user's account names none");
}

// In every text "@" stands for a fresh temporary folder holding a folder "app", a regular file
// "file" and home folders "home" and "account"; it is the current folder.
void TestSettingsLocation::choosesThePath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("fileBeside");
    QTest::addColumn<Writable>("writable");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("home"); // $HOME
    QTest::addColumn<QString>("accountHome"); // the password database's home folder
    QTest::addColumn<QString>("expected");

    QTest::newRow("a file beside the program is kept in a folder the user cannot write")
        << "@/app/pegrail" << false << true << Writable::No << "@/cfg"
        << "@/home"
        << "@/account"
        << "@/app/pegrail.INI";
    QTest::newRow("a writable folder keeps a new file beside the program")
        << "@/app/pegrail" << false << false << Writable::Yes << "@/cfg"
        << "@/home"
        << "@/account"
        << "@/app/pegrail.INI";
    QTest::newRow("a folder the user cannot write sends it to XDG_CONFIG_HOME")
        << "@/app/pegrail" << false << false << Writable::No << "@/cfg"
        << "@/home"
        << "@/account"
        << "@/cfg/pegrail/pegrail.INI";
    QTest::newRow("XDG_CONFIG_HOME unset means ~/.config") << "@/app/pegrail" << false << false << Writable::No << ""
                                                           << "@/home"
                                                           << "@/account"
                                                           << "@/home/.config/pegrail/pegrail.INI";
    QTest::newRow("a relative XDG_CONFIG_HOME is ignored") << "@/app/pegrail" << false << false << Writable::No << "cfg"
                                                           << "@/home"
                                                           << "@/account"
                                                           << "@/home/.config/pegrail/pegrail.INI";
    // The base directory rules: a relative or empty $HOME is ignored as well, for the home
    // folder of the password database; with neither, nothing lies under the current folder.
    QTest::newRow("a relative HOME gives way to the password database's")
        << "@/app/pegrail" << false << false << Writable::No << ""
        << "home"
        << "@/account"
        << "@/account/.config/pegrail/pegrail.INI";
    QTest::newRow("an empty HOME gives way to the password database's")
        << "@/app/pegrail" << false << false << Writable::No << ""
        << ""
        << "@/account"
        << "@/account/.config/pegrail/pegrail.INI";
    QTest::newRow("no absolute home folder at all") << "@/app/pegrail" << false << false << Writable::No << "cfg"
                                                    << "home"
                                                    << "account"
                                                    << "~/.config/pegrail/pegrail.INI";
    // As root every real folder is writable; a folder under a regular file is not, for anyone.
    QTest::newRow("the system's answer: no folder under a regular file")
        << "@/file/app/pegrail" << false << false << Writable::AskTheSystem << "@/cfg"
        << "@/home"
        << "@/account"
        << "@/cfg/pegrail/pegrail.INI";
    QTest::newRow("the system's answer: a folder of the user's own")
        << "@/app/pegrail" << false << false << Writable::AskTheSystem << "@/cfg"
        << "@/home"
        << "@/account"
        << "@/app/pegrail.INI";
    // An installed copy: what root, who may write the install prefix, sees.
    QTest::newRow("an installed copy in a writable folder uses XDG_CONFIG_HOME")
        << "@/app/pegrail" << true << false << Writable::Yes << "@/cfg"
        << "@/home"
        << "@/account"
        << "@/cfg/pegrail/pegrail.INI";
    QTest::newRow("an installed copy leaves a file beside it alone")
        << "@/app/pegrail" << true << true << Writable::Yes << ""
        << "@/home"
        << "@/account"
        << "@/home/.config/pegrail/pegrail.INI";
    // File names are bytes: a folder named in Latin-1 ("caf\xe9") names that folder.
    const QString latin1 = fileNameText("@/caf\xe9");
    QTest::newRow("a file beside the program in a folder whose name is not UTF-8")
        << latin1 + "/pegrail" << false << true << Writable::No << "@/cfg"
        << "@/home"
        << "@/account" << latin1 + "/pegrail.INI";
    QTest::newRow("the system's answer: a folder whose name is not UTF-8")
        << latin1 + "/pegrail" << false << false << Writable::AskTheSystem << "@/cfg"
        << "@/home"
        << "@/account" << latin1 + "/pegrail.INI";
    QTest::newRow("an XDG_CONFIG_HOME whose name is not UTF-8")
        << "@/app/pegrail" << false << false << Writable::No << latin1 << "@/home"
        << "@/account" << latin1 + "/pegrail/pegrail.INI";
}

void TestSettingsLocation::choosesThePath()
{
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(bool, fileBeside);
    QFETCH(Writable, writable);
    QFETCH(QString, configHome);
    QFETCH(QString, home);
    QFETCH(QString, accountHome);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Removed by its bytes: Qt's own removal cannot name the folder that is not UTF-8.
    const auto removeRoot = qScopeGuard([&] { std::filesystem::remove_all(fileNameBytes(root.path()).toStdString()); });
    const auto at = [&](QString text) { return text.replace(QLatin1Char('@'), root.path()); };
    for (const char* folder : {"/app", "/home", "/account", "/caf\xe9"})
        QCOMPARE(::mkdir(fileNameBytes(root.path()) + folder, 0755), 0);
    writeFile(at(QStringLiteral("@/file")), {});
    // Whatever a relative path names lands in the temporary folder.
    const QString currentFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.path()));
    const auto backHome = qScopeGuard([&] { QDir::setCurrent(currentFolder); });
    if (fileBeside)
        writeFile(folderOf(at(program)) + QStringLiteral("pegrail.INI"), {});
    if (installed)
        writeFile(folderOf(at(program)) + QLatin1String(InstalledCopyMarker), {});

    SettingsPlaces places;
    places.configHome = at(configHome);
    places.home = at(home);
    places.accountHome = [&] { return at(accountHome); };
    if (writable == Writable::AskTheSystem)
        places.folderWritable = userMayWriteFolder;
    else
        places.folderWritable = [writable](const QString&) { return writable == Writable::Yes; };

    const QStringList before = everythingIn(root.path());
    const QString path = chooseSettingsPath(at(program), places);
    QCOMPARE(path, at(expected));
    if (!path.startsWith(QLatin1Char('/'))) {
        // No folder for it: the first write says so, naming the file, and nothing is made.
        QCOMPARE(Profile::problemWith(path), homelessReason());
        try {
            SettingsFile(path).seed();
            QFAIL("the settings file was written");
        } catch (const Profile::WriteError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Cannot write the settings file \"%1\": %2").arg(path, homelessReason()));
        }
        QCOMPARE(everythingIn(root.path()), before);
        return;
    }
    // A configuration folder is made, private to the user, ready for the first start's seeding.
    struct stat folder { };
    QCOMPARE(::stat(fileNameBytes(folderOf(path)).constData(), &folder), 0);
    QVERIFY(S_ISDIR(folder.st_mode));
    if (folderOf(path) != folderOf(at(program)))
        QCOMPARE(folder.st_mode & 077, 0u);
}

// A start with no HOME, no XDG_CONFIG_HOME and no XDG_RUNTIME_DIR, by a user whose account names
// no home folder (a container's): the first write says why its path is no absolute one.
void TestSettingsLocation::homelessStartSaysHomeIsNotSet()
{
    // Only root can run a child as a user of no account.
    if (::geteuid() != 0)
        QSKIP("a user of no account can be made only by root");
    uid_t stranger = 54321;
    while (::getpwuid(stranger))
        ++stranger;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/settings_seeder");
    const QByteArray programName = fileNameBytes(program);
    QProcess seeder;
    seeder.setProcessEnvironment(QProcessEnvironment());
    seeder.setChildProcessModifier([stranger, programName] {
        if (::setgid(stranger) != 0 || ::setuid(stranger) != 0)
            ::_exit(99);
        if (::access(programName.constData(), X_OK) != 0)
            ::_exit(98);
    });
    seeder.start(program, QStringList());
    QVERIFY(seeder.waitForFinished(30000));
    if (seeder.exitCode() == 98)
        QSKIP("the build folder is closed to other users");
    QCOMPARE(seeder.exitCode(), 1);
    QCOMPARE(
        QString::fromUtf8(seeder.readAllStandardError()).trimmed(),
        QStringLiteral("Cannot write the settings file \"~/.config/pegrail/pegrail.INI\": %1").arg(homelessReason()));
}

PEGRAIL_TEST_MAIN(TestSettingsLocation)
#include "test_settingslocation.moc"
