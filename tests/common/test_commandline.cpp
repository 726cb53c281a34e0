// SPDX-License-Identifier: MIT
// Both programs' command line, run as a user runs them: --help and --version with or without a
// display, an unknown option, no display at all, and the options that every Qt program takes.
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The defaults describe a run that never finished: a test that checks for a normal exit or for an
// exit code of 0 or 1 fails on them.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

// The environment of a session without any display.
QProcessEnvironment withoutDisplay()
{
    // A copy: the test's own environment stays as it is, and the other variables, such as the
    // search path and the language, still reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM names no display, but it would choose the platform for the program, so a
    // value set for the tests themselves must not leak into the run.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Expects the programs in the same folder as the test's own executable.
QString builtProgram(const QString& program)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + program;
}

// Starts the file, waits for its end and collects both output streams, which QProcess buffers
// while it waits.
Run runFile(const QString& programPath, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(programPath, arguments);
    Run result;
    // False when 30 seconds pass, and also when the file could not be started. Either way the
    // defaults of Run come back and the output is dropped.
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waits for the killed process to be gone, so that the QProcess is not destroyed while it
        // still runs.
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.status = process.exitStatus();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    return runFile(builtProgram(program), arguments, environment);
}

} // namespace

// Qt Test pairs the slots by name: the one ending in _data fills the table, then the slot without
// the suffix runs once for each row. Renaming one means renaming the other.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void refusalsAreOneLineAndExitOne_data();
    void refusalsAreOneLineAndExitOne();
    void aWaylandSessionWithoutTheLayerShellNeedsX_data();
    void aWaylandSessionWithoutTheLayerShellNeedsX();
    void qtsOwnOptionsStartOnThePlatformGiven_data();
    void qtsOwnOptionsStartOnThePlatformGiven();
};

// Five rows for each of the two programs, ten in all. The expected text is a part of the output,
// not the whole of it.
void TestCommandLine::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("emptyName");
    for (const QString& program : {QStringLiteral("pegrail"), QStringLiteral("sleep")}) {
        QTest::addRow("%s --help", qPrintable(program)) << program << "--help"
                                                        << "Usage: " + program + " [options]" << false;
        // The short option must print the help too, recognized here by the --version entry in its
        // list of options.
        QTest::addRow("%s -h", qPrintable(program)) << program << "-h"
                                                    << "--version" << false;
        // The leading line break ties the match to the start of a line: "sleep 1." has to begin
        // one. The test puts a line break before the output, so the first line can match as well.
        QTest::addRow("%s --version", qPrintable(program)) << program << "--version"
                                                           << "\n" + program + " 1." << false;
        // Started with an empty argv[0]: named by its own file all the same.
        QTest::addRow("%s --help, empty name", qPrintable(program)) << program << "--help"
                                                                    << "Usage: " + program + " [options]" << true;
        QTest::addRow("%s --version, empty name", qPrintable(program)) << program << "--version"
                                                                       << "\n" + program + " 1." << true;
    }
}

void TestCommandLine::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QFETCH(bool, emptyName);
    // QProcess passes the program's path as argv[0], so an empty one needs bash: exec -a ''
    // replaces the shell with the program under an empty name. After -c and its script, the next
    // argument is $0, the program's path, and the one after it is $1, the option. As exec leaves
    // no shell behind, the exit status is the program's own.
    const Run result = emptyName
        ? runFile(QStringLiteral("/bin/bash"),
                  {QStringLiteral("-c"), QStringLiteral("exec -a '' \"$0\" \"$1\""), builtProgram(program), option},
                  withoutDisplay())
        : run(program, {option}, withoutDisplay());
    // Compared first, because the exit code means nothing after a crash.
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 0);
    // From the start of a line: " 1.1" alone is no version line.
    QVERIFY2((QLatin1Char('\n') + result.out).contains(expected), qPrintable(result.out));
    QCOMPARE(result.err, QString());
}

// An empty display column leaves DISPLAY unset. The expected text is the complete error output,
// with its final line break.
void TestCommandLine::refusalsAreOneLineAndExitOne_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected");
    for (const QString& program : {QStringLiteral("pegrail"), QStringLiteral("sleep")}) {
        QTest::addRow("%s, no display", qPrintable(program))
            << program << QStringList() << QString()
            << program + ": no display to open a window on: DISPLAY is not set\n";
        QTest::addRow("%s, a display nobody serves", qPrintable(program))
            << program << QStringList() << ":4711" << program + ": cannot open the display \":4711\"\n";
        // No display is set in this row, yet the option is what gets refused: the command line is
        // judged before the display is tried.
        QTest::addRow("%s, unknown option", qPrintable(program))
            << program << QStringList{"--frobnicate"} << QString() << program + ": Unknown option 'frobnicate'.\n";
        QTest::addRow("%s, an argument", qPrintable(program))
            << program << QStringList{"file"} << QString() << program + ": unexpected argument \"file\" (see --help)\n";
        // What a line quotes never retitles or clears the terminal, nor breaks the line.
        QTest::addRow("%s, an argument of terminal controls", qPrintable(program))
            << program << QStringList{"\x1b]0;x\a\x1b[2J"} << QString()
            << program + ": unexpected argument \"\\x1B]0;x\\x07\\x1B[2J\" (see --help)\n";
        // A line break has a short form of its own, \n, rather than \x0A.
        QTest::addRow("%s, an argument of two lines", qPrintable(program))
            << program << QStringList{"a\nb"} << QString()
            << program + ": unexpected argument \"a\\nb\" (see --help)\n";
        QTest::addRow("%s, an unknown option of terminal controls", qPrintable(program))
            << program << QStringList{"--\x1b[2J"} << QString() << program + ": Unknown option '\\x1B[2J'.\n";
        QTest::addRow("%s, a display name of two lines", qPrintable(program))
            << program << QStringList() << "a\nb" << program + ": cannot open the display \"a\\nb\"\n";
        // Qt's own options are left to Qt; the display check tries the display Qt will open.
        QTest::addRow("%s, -display", qPrintable(program)) << program << QStringList{"-display", ":4711"} << QString()
                                                           << program + ": cannot open the display \":4711\"\n";
        // The two names differ on purpose: the message has to quote :4712, which shows that the
        // option wins over the variable.
        QTest::addRow("%s, --display over DISPLAY", qPrintable(program))
            << program << QStringList{"--display", ":4712"} << ":4711"
            << program + ": cannot open the display \":4712\"\n";
        // Fusion has to be taken as the value of -style, or it would be refused as an unexpected
        // argument. The unknown option has one dash and is still reported as one whole name, not
        // letter by letter.
        QTest::addRow("%s, Qt's options beside an unknown one", qPrintable(program))
            << program << QStringList{"-style", "Fusion", "-reverse", "-frobnicate"} << QString()
            << program + ": Unknown option 'frobnicate'.\n";
        QTest::addRow("%s, a Qt option without its value", qPrintable(program))
            << program << QStringList{"-platform"} << QString() << program + ": Missing value after '-platform'.\n";
    }
}

void TestCommandLine::refusalsAreOneLineAndExitOne()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, expected);
    QProcessEnvironment environment = withoutDisplay();
    // Starts from an environment without DISPLAY, so a row with an empty display does not pick up
    // that of the session the tests run in.
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    const Run result = run(program, arguments, environment);
    // Never an abort, never Qt's advice to reinstall.
    QCOMPARE(result.status, QProcess::NormalExit);
    QCOMPARE(result.exitCode, 1);
    // An exact match: one more line, such as a warning from Qt, fails the test.
    QCOMPARE(result.err, expected);
    QCOMPARE(result.out, QString());
}

void TestCommandLine::aWaylandSessionWithoutTheLayerShellNeedsX_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("pegrail") << QStringLiteral("pegrail");
    QTest::newRow("sleep") << QStringLiteral("sleep");
}

void TestCommandLine::aWaylandSessionWithoutTheLayerShellNeedsX()
{
    // No compositor answers there, so none offers the layer shell: the program runs through
    // XWayland, and says so when there is no X server.
    QFETCH(QString, program);
    // A Wayland client looks in XDG_RUNTIME_DIR for the socket that WAYLAND_DISPLAY names, and
    // this new folder is empty, so the connection fails whatever session the tests run in.
    const QTemporaryDir runtime;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("no-compositor-here"));
    const Run result = run(program, {}, environment);
    QCOMPARE(result.exitCode, 1);
    // The same message as without any session: the Wayland variables alone do not count as a
    // display.
    QCOMPARE(result.err, program + ": no display to open a window on: DISPLAY is not set\n");
}

void TestCommandLine::qtsOwnOptionsStartOnThePlatformGiven_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    for (const QString& program : {QStringLiteral("pegrail"), QStringLiteral("sleep")}) {
        QTest::addRow("%s -platform offscreen", qPrintable(program))
            << program << QStringList{"-platform", "offscreen"};
        // Mixes one and two dashes, values given as the next argument or after an equals sign, and
        // switches without a value such as --reverse and -nograb.
        QTest::addRow("%s, two dashes and more of Qt's options", qPrintable(program))
            << program << QStringList{"--platform", "offscreen",     "-style",  "Fusion",
                                      "--reverse",  "-qwindowtitle", "Title",   "-stylesheet=none.qss",
                                      "-fn",        "Sans",          "-nograb", "-name",
                                      "rail"};
    }
}

void TestCommandLine::qtsOwnOptionsStartOnThePlatformGiven()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // A copy of the program in a folder of the test's own, where the bar keeps its settings.
    QTemporaryDir folder;
    const QString copy = folder.filePath(program);
    // Stops the test here when the copy fails, rather than reporting a program that did not start.
    QVERIFY(QFile::copy(builtProgram(program), copy));
    QProcessEnvironment environment = withoutDisplay();
    // Makes the program end by itself once its window is painted. Otherwise it would stay open
    // until runFile() gives up after 30 seconds and kills it.
    environment.insert(QStringLiteral("PEGRAIL_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    const Run result = runFile(copy, arguments, environment);
    QCOMPARE(result.status, QProcess::NormalExit);
    // Shows the program's error output on failure, which a plain comparison of the exit code would
    // not.
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    // No display, yet the window was shown and painted: the moment of its first paint, then
    // its private memory.
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+\n[0-9]+ [0-9]+\n$")).match(result.out).hasMatch(),
             qPrintable(result.out));
}

// The test class is declared in a .cpp file, so its moc code has to be included at the end of the
// same file.
PEGRAIL_TEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
