// SPDX-License-Identifier: MIT
#include "common/application.h"
#include "common/filenames.h"
#include "common/opener.h"
#include "support/dialogdriver.h"
#include "support/startlog.h"
#include "support/tempsettings.h"
#include "support/testdesktop.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The programs run detached: wait until exactly one start of the logging script is logged.
#define WAIT_FOR_ONE_LAUNCH() QTRY_COMPARE_WITH_TIMEOUT(log_.starts().size(), 1, 20000)

// Opens programs, documents, folders, addresses and desktop entries through openFile, openFileAs
// and openFilesInOrder, and checks what really started. A logging script serves both as the
// program to run and as the registered default application, so log_ tells the program, its
// arguments and its folder. initTestCase registers the script and makes "caller" the current
// folder, while most launches ask for "work", which keeps the two apart in the log. Because
// programs start detached, a test waits for the log before it reads it. A DialogDriver stands by
// during the opening, so that a test can demand no message box or exactly one.
class TestOpener : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void runsProgramWithWordsInFolder_data();
    void runsProgramWithWordsInFolder();
    void bareNameIsNotLookedUpOnPath();
    void strangeNamesReachProgramWhole_data();
    void strangeNamesReachProgramWhole();
    void opensWithDefaultApplication_data();
    void opensWithDefaultApplication();
    void launchesDesktopEntry_data();
    void launchesDesktopEntry();
    void opensAsGivenType();
    void startedProgramsGetOnlyTheirOwnToken_data();
    void startedProgramsGetOnlyTheirOwnToken();
    void openingElsewhereNeverMovesTheCaller();
    void reportsWhatCannotBeOpened_data();
    void reportsWhatCannotBeOpened();

private:
    QString path(const QString& name) const { return root_.filePath(name); }

    // Must stay declared before log_, whose initialiser calls root_.filePath: members are
    // constructed in the order of their declaration.
    TempSettings root_;
    StartLog log_{root_.filePath(QStringLiteral("log"))};
    // Path of the logging script, set in initTestCase, which Qt Test runs before the data
    // functions that build rows from it.
    QString logger_;
};

// Runs once, before the first test. The registrations have to outlast the local desktop object,
// since the later tests open files through them.
void TestOpener::initTestCase()
{
    TestDesktop desktop(root_.folder());
    logger_ = log_.writeScript(path(QStringLiteral("logger")));
    // Shell scripts by name too: a system editor registered for them (vim) would otherwise win
    // over the one for plain text, their parent type.
    desktop.addDefaultApplication(QStringLiteral("pegrail-test-editor"), logger_, QStringLiteral("%f"),
                                  {QStringLiteral("text/plain"), QStringLiteral("inode/directory"),
                                   // An installed editor may claim scripts for itself (vim does).
                                   QStringLiteral("application/x-shellscript")});
    // %u hands over the address as a URL, where the editor's %f asks for a local file name, which
    // a mailto address does not have.
    desktop.addDefaultApplication(QStringLiteral("pegrail-test-mail"), logger_, QStringLiteral("%u"),
                                  {QStringLiteral("x-scheme-handler/mailto")});

    QVERIFY(QDir().mkpath(path(QStringLiteral("caller"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("work"))));
    // Relative names and launches without a usable folder are expected to resolve against this
    // folder, so the tests compare with it by name.
    QVERIFY(QDir::setCurrent(path(QStringLiteral("caller"))));
}

// Qt Test calls this before each test function and each of its rows. WAIT_FOR_ONE_LAUNCH needs it,
// as a start left over from the row before would already satisfy or spoil the count of one.
void TestOpener::init()
{
    log_.clear();
}

void TestOpener::runsProgramWithWordsInFolder_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expectedFolder");

    const QString work = path(QStringLiteral("work"));
    const QString caller = path(QStringLiteral("caller"));
    // The two blanks after -v make no empty word between them. Double quotes group and vanish,
    // even inside a word, so a"b c"d becomes the one argument "ab cd"; single quotes are ordinary
    // characters and stay.
    QTest::newRow("words and quotes") << QStringLiteral("-v  \"two words\" 'single' a\"b c\"d") << work
                                      << QStringList{QStringLiteral("-v"), QStringLiteral("two words"),
                                                     QStringLiteral("'single'"), QStringLiteral("ab cd")}
                                      << work;
    QTest::newRow("no parameters, no folder") << QString() << QString() << QStringList() << caller;
    // A shell would run touch and redirect to "out" here. Split at blanks alone, the text gives
    // five plain arguments, and neither file may turn up in the work folder.
    QTest::newRow("shell words stay words")
        << QStringLiteral("$(touch pwned) ; > out") << work
        << QStringList{QStringLiteral("$(touch"), QStringLiteral("pwned)"), QStringLiteral(";"), QStringLiteral(">"),
                       QStringLiteral("out")}
        << work;
    // The folder "gone" is never created; the program must still start, in the caller's folder,
    // and without a message.
    QTest::newRow("missing folder: the caller's")
        << QStringLiteral("x") << path(QStringLiteral("gone")) << QStringList{QStringLiteral("x")} << caller;
}

void TestOpener::runsProgramWithWordsInFolder()
{
    QFETCH(QString, parameters);
    QFETCH(QString, folder);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expectedFolder);

    DialogDriver driver;
    // True says no more than that the launch was accepted; what the program received is known once
    // its log entry is there.
    QVERIFY(openFile(logger_, parameters, folder));
    WAIT_FOR_ONE_LAUNCH();
    const Start launch = log_.starts().first();
    QCOMPARE(launch.program, logger_);
    QCOMPARE(launch.arguments, arguments);
    QCOMPARE(launch.folder, expectedFolder);
    QVERIFY(driver.seen().isEmpty());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("work/pwned"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("work/out"))));
}

void TestOpener::bareNameIsNotLookedUpOnPath()
{
    // A program of that name on PATH, none in the caller's folder.
    QVERIFY(QDir().mkpath(path(QStringLiteral("onpath"))));
    // QFile::copy carries the permissions over, so the copy can be run and a search of PATH would
    // find it.
    QFile::copy(logger_, path(QStringLiteral("onpath/pegrail-probe")));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("onpath"))) + ':' + oldPath);
    // Puts PATH back on each way out, also when a failing QVERIFY or QCOMPARE returns early;
    // otherwise the later tests would run with the changed one.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", oldPath); });

    DialogDriver driver;
    QVERIFY(!openFile(QStringLiteral("pegrail-probe")));
    QCOMPARE(driver.texts(), QStringList{QStringLiteral("Cannot open \"pegrail-probe\": The file does not exist.")});

    // The same bare name in the caller's folder is that file.
    const QString local = path(QStringLiteral("caller/pegrail-probe"));
    // Copied only now: had the file been in the caller's folder earlier, the first openFile would
    // have found it and the refusal could not be tested.
    QVERIFY(QFile::copy(logger_, local));
    QVERIFY(openFile(QStringLiteral("pegrail-probe")));
    WAIT_FOR_ONE_LAUNCH();
    QCOMPARE(log_.starts().first().program, local);
    // Still the one box of the refused attempt; the second opening must not add another.
    QCOMPARE(driver.seen().size(), 1);
}

void TestOpener::strangeNamesReachProgramWhole_data()
{
    // Each name is used twice: with ".txt" added as a document for the default application, and as
    // it stands for a program that is run itself.
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces") << QStringLiteral("two  words");
    QTest::newRow("quotes") << QStringLiteral("it's \"quoted\"");
    QTest::newRow("command substitution") << QStringLiteral("$(touch pwned)`touch pwned`");
    QTest::newRow("leading dash") << QStringLiteral("-rf");
    QTest::newRow("newline") << QStringLiteral("first\nsecond");
    QTest::newRow("separators") << QStringLiteral("a;touch pwned&&b|c>d");
    // %f and %u are field codes in the Exec line of a desktop entry. As part of a file's name they
    // must arrive as plain characters and not be expanded a second time.
    QTest::newRow("backslash and percent") << QStringLiteral("back\\slash %f %u");
}

void TestOpener::strangeNamesReachProgramWhole()
{
    QFETCH(QString, name);
    const QString work = path(QStringLiteral("work"));
    DialogDriver driver;

    // As a document, given to the default application.
    const QString document = path(name + QLatin1String(".txt"));
    writeFile(document, "text\n");
    QVERIFY(openFile(document, QString(), work));
    WAIT_FOR_ONE_LAUNCH();
    const Start opened = log_.starts().first();
    QCOMPARE(opened.program, logger_);
    QCOMPARE(opened.arguments, QStringList{document});
    QCOMPARE(opened.folder, work);

    // As a program, run itself.
    init();
    // Another logging script, this time under the strange name itself. The log was emptied just
    // before, so the next single start is this one and not the document's.
    const QString program = log_.writeScript(path(name));
    QVERIFY(openFile(program, QStringLiteral("x"), work));
    WAIT_FOR_ONE_LAUNCH();
    const Start ran = log_.starts().first();
    QCOMPARE(ran.program, program);
    QCOMPARE(ran.arguments, QStringList{QStringLiteral("x")});

    QVERIFY(driver.seen().isEmpty());
    // The places where a stray "touch pwned" could leave its file: the folder the programs start
    // in, the caller's current folder and the one that holds the files.
    for (const QString& folder : {work, path(QStringLiteral("caller")), root_.folder()})
        QVERIFY2(!QFileInfo::exists(folder + QLatin1String("/pwned")), qPrintable(folder));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("d"))));
}

void TestOpener::opensWithDefaultApplication_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("argument");

    const QString document = path(QStringLiteral("notes.txt"));
    writeFile(document, "notes\n");
    QTest::newRow("document") << document << document;
    // A script without the right to run it is a document too.
    const QString script = path(QStringLiteral("plain.sh"));
    // The text would create "pwned" if the script were run, in the work folder that the test opens
    // it with; the test looks for that file at the end.
    writeFile(script, "#!/bin/sh\ntouch pwned\n");
    QTest::newRow("script not executable") << script << script;
    const QString folder = path(QStringLiteral("a folder"));
    QDir().mkpath(folder);
    QTest::newRow("folder") << folder << folder;
    QTest::newRow("web address") << QStringLiteral("mailto:someone@example.org")
                                 << QStringLiteral("mailto:someone@example.org");
    // Taken from the caller's folder: "caller/../notes.txt" is the notes.txt beside it. The
    // application must get that full, cleaned path, because it starts in "work", where the
    // relative name would be looked up from another place.
    QTest::newRow("relative document") << QStringLiteral("../notes.txt") << document;
}

void TestOpener::opensWithDefaultApplication()
{
    QFETCH(QString, target);
    QFETCH(QString, argument);

    DialogDriver driver;
    // The parameters are meant for programs. For a document, folder or address they must be
    // dropped, so the log has to show the target as the sole argument.
    QVERIFY(openFile(target, QStringLiteral("ignored"), path(QStringLiteral("work"))));
    WAIT_FOR_ONE_LAUNCH();
    const Start launch = log_.starts().first();
    QCOMPARE(launch.program, logger_);
    QCOMPARE(launch.arguments, QStringList{argument});
    QCOMPARE(launch.folder, path(QStringLiteral("work")));
    QVERIFY(driver.seen().isEmpty());
    // The caller's own folder is back after the launch.
    QCOMPARE(QDir::currentPath(), path(QStringLiteral("caller")));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("work/pwned"))));
}

void TestOpener::launchesDesktopEntry_data()
{
    QTest::addColumn<QByteArray>("pathLine");
    QTest::addColumn<QString>("expectedFolder");

    const QString own = path(QStringLiteral("entry folder"));
    QDir().mkpath(own);
    // The entry's own Path wins over the folder that openFile is given; without that line the
    // given folder counts.
    QTest::newRow("own Path") << QByteArray("Path=" + QFile::encodeName(own) + "\n") << own;
    QTest::newRow("no Path: the given folder") << QByteArray() << path(QStringLiteral("work"));
}

void TestOpener::launchesDesktopEntry()
{
    QFETCH(QByteArray, pathLine);
    QFETCH(QString, expectedFolder);

    const QString entry = path(QStringLiteral("launcher.desktop"));
    // The logger's path is quoted, as it must stay one word. Of the field codes, %k becomes the
    // entry's own path, %f vanishes because no file is passed, and %c becomes the Name. With
    // "--entry" and the quoted "two words" that makes four arguments, and "ignored" must not be
    // among them.
    writeFile(entry,
              "[Desktop Entry]\nType=Application\nName=My Launcher\n" + pathLine + "Exec=\""
                  + QFile::encodeName(logger_) + "\" --entry %k %f \"two words\" %c\n");
    DialogDriver driver;
    QVERIFY(openFile(entry, QStringLiteral("ignored"), path(QStringLiteral("work"))));
    WAIT_FOR_ONE_LAUNCH();
    const Start launch = log_.starts().first();
    QCOMPARE(launch.program, logger_);
    QCOMPARE(
        launch.arguments,
        (QStringList{QStringLiteral("--entry"), entry, QStringLiteral("two words"), QStringLiteral("My Launcher")}));
    QCOMPARE(launch.folder, expectedFolder);
    QVERIFY(driver.seen().isEmpty());
}

void TestOpener::opensAsGivenType()
{
    // Bytes that are no text: only the type given makes the editor take them.
    const QString blob = path(QStringLiteral("pegrail.INI"));
    // The length is given because the first byte is NUL: without it QByteArray would stop there
    // and the file would be empty.
    writeFile(blob, QByteArray("\x00\x01\x02\xff\xfe", 5));
    DialogDriver driver;
    QVERIFY(openFileAs(blob, QStringLiteral("text/plain")));
    WAIT_FOR_ONE_LAUNCH();
    const Start launch = log_.starts().first();
    QCOMPARE(launch.program, logger_);
    QCOMPARE(launch.arguments, QStringList{blob});
    QVERIFY(driver.seen().isEmpty());
}

void TestOpener::startedProgramsGetOnlyTheirOwnToken_data()
{
    QTest::addColumn<bool>("throughEntry");
    QTest::addColumn<QByteArray>("token"); // made for this one program
    // An empty token sends the row through openFile, which is given none; the others go through
    // openFilesInOrder, whose request carries the token.
    QTest::newRow("a program") << false << QByteArray();
    QTest::newRow("a desktop entry") << true << QByteArray();
    QTest::newRow("a program with its token") << false << QByteArray("made-for-it_1");
    QTest::newRow("a desktop entry with its token") << true << QByteArray("made-for-it_2");
}

void TestOpener::startedProgramsGetOnlyTheirOwnToken()
{
    // This test was started with a token for its own first window (CMake sets one), as a
    // program started by the desktop is: what it starts never gets that token, only one made
    // for it.
    QFETCH(bool, throughEntry);
    QFETCH(QByteArray, token);
    const QString told = path(QStringLiteral("tokens"));
    // Each row writes to the same file, so an answer left by the row before could pass for this
    // one's.
    QFile::remove(told);
    const QString teller = path(QStringLiteral("token-teller"));
    // ${NAME-none} prints "none" only if the variable is unset. One that is set but empty prints
    // nothing and so fails the comparison too.
    writeExecutable(teller,
                    "#!/bin/sh\necho \"${XDG_ACTIVATION_TOKEN-none} ${DESKTOP_STARTUP_ID-none}\" >" + shellQuoted(told)
                        + "\n");
    QString file = teller;
    if (throughEntry) {
        file = path(QStringLiteral("teller.desktop"));
        writeFile(file, "[Desktop Entry]\nType=Application\nName=Teller\nExec=" + QFile::encodeName(teller) + "\n");
    }
    DialogDriver driver;
    if (token.isEmpty())
        QVERIFY(openFile(file, {}, {}));
    else
        openFilesInOrder({OpenRequest{file, {}, {}, token}});
    // Gives an empty array while the program has not yet made the file, which lets the comparison
    // below simply try again.
    const auto said = [&told] {
        QFile tokens(told);
        return tokens.open(QIODevice::ReadOnly) ? tokens.readAll() : QByteArray();
    };
    // The second word is "none" in each row: DESKTOP_STARTUP_ID must be unset even when a token
    // was made. The third row, for instance, expects "made-for-it_1 none".
    QTRY_COMPARE_WITH_TIMEOUT(said(), (token.isEmpty() ? QByteArray("none") : token) + " none\n", 20000);
    QVERIFY(driver.seen().isEmpty());
}

void TestOpener::openingElsewhereNeverMovesTheCaller()
{
    // The current folder belongs to the whole process: while the opening thread starts
    // programs in their own folders, the caller's stays where it is all along.
    const QString document = path(QStringLiteral("watched.txt"));
    writeFile(document, "text\n");
    constexpr int Count = 20;
    // Twenty requests for the same document, each to start in "work", so that there are many
    // moments at which the process's folder could slip.
    openFilesInOrder(QList<OpenRequest>(Count, OpenRequest{document, QString(), path(QStringLiteral("work")), {}}));
    const QString caller = path(QStringLiteral("caller"));
    QStringList seenFolders;
    // Looks all the time, sending the events between rounds of looks, until every program has
    // logged (or a bound is reached, which the count below reports).
    const QDeadlineTimer bound(std::chrono::seconds(20));
    while (log_.starts().size() < Count && !bound.hasExpired()) {
        // Reading the log and sending events take time in which nobody looks. Many looks in a row
        // for each such pause make it likelier that a brief change of folder is caught.
        for (int look = 0; look < 200; ++look) {
            const QString now = currentFolderText();
            // Keeps each foreign folder once, so a failure names the folders seen and does not
            // repeat them for each look.
            if (now != caller && !seenFolders.contains(now))
                seenFolders.append(now);
        }
        QCoreApplication::processEvents();
    }
    QCOMPARE(log_.starts().size(), Count);
    // Shows that the programs did start elsewhere; had they run in the caller's folder, an unmoved
    // caller would prove nothing.
    QCOMPARE(log_.starts().last().folder, path(QStringLiteral("work")));
    QCOMPARE(seenFolders, QStringList());
}

// Reasons are written without the final full stop, which the test adds. The functions that make
// files here run before the rows, so the broken files are in place when they are opened.
void TestOpener::reportsWhatCannotBeOpened_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("asType");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown"); // the file as the message quotes it; empty: as it is

    const QString noApplication = QStringLiteral("No application is registered for this kind of file");
    QTest::newRow("missing") << path(QStringLiteral("missing.txt")) << QString()
                             << QStringLiteral("The file does not exist") << QString();
    QTest::newRow("missing, as text") << path(QStringLiteral("missing.txt")) << QStringLiteral("text/plain")
                                      << QStringLiteral("The file does not exist") << QString();
    // Not web addresses: one letter before the colon, or a character that no scheme holds.
    QTest::newRow("one letter before a colon")
        << QStringLiteral("x:missing.txt") << QString() << QStringLiteral("The file does not exist") << QString();
    QTest::newRow("not a scheme's character")
        << QStringLiteral("mail_to:someone") << QString() << QStringLiteral("The file does not exist") << QString();
    // 5 + 5000 = 5005 characters, more than the 4096 bytes that Linux allows for a path. It is
    // also over the 1000 at which the test compares just the two ends of the message.
    const QString tooLong = QStringLiteral("/tmp/") + QString(5000, QLatin1Char('x'));
    QTest::newRow("path too long") << tooLong << QString() << QStringLiteral("The path is too long") << QString();

    const QString blob = path(QStringLiteral("data.pegrail-unknown"));
    // Neither the ending nor the content passes for text, so the editor registered for plain text
    // is not chosen.
    writeFile(blob, QByteArray("\x00\x01\x02\xff\xfe", 5));
    QTest::newRow("no application") << blob << QString() << noApplication << QString();
    QTest::newRow("no application for the type")
        << blob << QStringLiteral("application/x-pegrail-nothing") << noApplication << QString();

    const QString broken = path(QStringLiteral("broken.desktop"));
    // The entry is well formed; what makes it fail is that its Exec program does not exist.
    writeFile(broken, "[Desktop Entry]\nType=Application\nName=Broken\nExec=/nonexistent/program\n");
    QTest::newRow("entry of a missing program")
        << broken << QString() << QStringLiteral("The desktop entry is not valid, or its program is not installed")
        << QString();

    // A program that the system cannot start (no #! line, not a binary).
    const QString unstartable = root_.writeScript(QStringLiteral("unstartable"),
                                                  QByteArray("\x7f"
                                                             "ELF garbage",
                                                             12));
    // With the reason left empty, the test asks only that some explanation follow the quoted name.
    QTest::newRow("program that cannot start") << unstartable << QString() << QString() << QString();

    // Control characters would cut, bend or hide the message: they show as escapes.
    QTest::newRow("control characters in the name") << path(QStringLiteral("bell\a esc\x1b soh\x01 del\x7f.txt"))
                                                    << QString() << QStringLiteral("The file does not exist")
                                                    << path(QStringLiteral("bell\\x07 esc\\x1B soh\\x01 del\\x7F.txt"));
    // The system reads a name up to its first NUL: the logger before it must not run.
    const QString nulReason = QStringLiteral("The name holds a NUL byte, which no file name can hold");
    // The QChar keeps the NUL inside the string, and the message must show it as the two
    // characters \0, unlike the other control characters, which show as \x and two hex digits.
    QTest::newRow("NUL in a program's name") << logger_ + QChar(0) + QStringLiteral("evil.sh") << QString() << nulReason
                                             << logger_ + QStringLiteral("\\0evil.sh");
    // The same name through openFileAs, which must refuse it as well, although the part before the
    // NUL is an existing file.
    QTest::newRow("NUL in a name, as text") << logger_ + QChar(0) + QStringLiteral("x") << QStringLiteral("text/plain")
                                            << nulReason << logger_ + QStringLiteral("\\0x");
}

void TestOpener::reportsWhatCannotBeOpened()
{
    QFETCH(QString, file);
    QFETCH(QString, asType);
    QFETCH(QString, reason);
    QFETCH(QString, shown);

    DialogDriver driver;
    // An empty type selects openFile, a given one openFileAs; both must return false.
    QVERIFY(!(asType.isEmpty() ? openFile(file) : openFileAs(file, asType)));
    QCOMPARE(driver.seen().size(), 1);
    const SeenDialog& box = driver.seen().first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, applicationTitle());
    const QString start = QStringLiteral("Cannot open \"%1\": ").arg(shown.isEmpty() ? file : shown);
    // Three ways to compare. Without a known reason, at least two characters must follow the
    // start, more than a bare full stop. For a very long path the first 100 characters of the
    // start and the path's last 100 with the reason must be there. Otherwise the text must match
    // exactly, as in: Cannot open "x:missing.txt": The file does not exist.
    if (reason.isEmpty())
        QVERIFY2(box.text.startsWith(start) && box.text.size() > start.size() + 1, qPrintable(box.text));
    else if (file.size() > 1000) // a box shows the start and the end of so long a path
        QVERIFY2(box.text.startsWith(start.left(100))
                     && box.text.endsWith(file.right(100) + QStringLiteral("\": ") + reason + QLatin1Char('.')),
                 qPrintable(box.text));
    else
        QCOMPARE(box.text, start + reason + QLatin1Char('.'));
    // A failed opening must leave the caller's folder as it was, just like a successful one.
    QCOMPARE(QDir::currentPath(), path(QStringLiteral("caller")));
    // Nothing was started, not even another file.
    QTRY_VERIFY(log_.allLogged());
    // Zero means something only after allLogged has come true: a program started by mistake runs
    // detached and could write its entry later than this check.
    QCOMPARE(log_.starts().size(), 0);
}

PEGRAIL_TEST_MAIN(TestOpener)
#include "test_opener.moc"
