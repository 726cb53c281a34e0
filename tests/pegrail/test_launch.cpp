// SPDX-License-Identifier: MIT
// Launching a button: real programs, documents and desktop entries opened in order, each in
// its own folder, and the bar hiding afterwards.
#include "bar/bar.h"
#include "bar/bargeometry.h"
#include "common/filenames.h"
#include "common/opener.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/startlog.h"
#include "support/tempsettings.h"
#include "support/testdesktop.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>

using namespace BarDriver;

// Clicks and drops on a real bar, then reads from a shared log which programs really started, with
// which arguments and in which folder. Most tests follow one path: build the bar without showing
// it, write logging scripts into its temporary folder, show it with a [BUTTON_n] section naming
// those scripts, click the matching control and wait for the log. The drop test shows the bar
// without settings and lets the drop store the path. One viewer application, set up once, serves
// every test, while the log is emptied before each so that counts start from zero.
class TestLaunch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void opensPositionsInOrderInTheirFolders();
    void opensDocumentsFoldersAndDesktopEntries();
    void missingFileIsReportedAndTheRestStillOpen();
    void storedPathWithNulOpensNothing();
    void hostileNamesReachTheProgramWhole();
    void droppedNamesKeepTheirBytesToTheLaunch_data();
    void droppedNamesKeepTheirBytesToTheLaunch();
    void pressLowersAndRightClickOpensNothing();

private:
    // Must stay declared before log_: members are built in declaration order, and log_ takes its
    // path from this folder.
    QTemporaryDir home_;
    // Every program that the tests start logs here.
    StartLog log_{home_.filePath(QStringLiteral("started.log"))};
};

void TestLaunch::initTestCase()
{
    // A test-only default application for text and folders, before anything of GIO runs.
    QVERIFY(home_.isValid());
    TestDesktop desktop(home_.path());
    const QString viewer = log_.writeScript(home_.filePath(QStringLiteral("viewer.sh")), QStringLiteral("viewer"));
    // With %f the viewer gets one plain path as its only argument, which is the form the expected
    // "viewer(path)" summaries rely on. The two types cover the text file and the folder that are
    // opened later.
    desktop.addDefaultApplication(QStringLiteral("pegrail-test-viewer"), viewer, QStringLiteral("%f"),
                                  {QStringLiteral("text/plain"), QStringLiteral("inode/directory")});
}

// Qt Test calls this before each test function and each data row, so a start logged by one cannot
// be counted by the next.
void TestLaunch::init()
{
    log_.clear();
}

void TestLaunch::opensPositionsInOrderInTheirFolders()
{
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    QVERIFY(QDir(temp.folder()).mkdir(QStringLiteral("sub")));
    const QString a = log_.writeScript(temp.filePath(QStringLiteral("a.sh")), QStringLiteral("a"));
    const QString c = log_.writeScript(temp.filePath(QStringLiteral("sub/c.sh")), QStringLiteral("c"));
    const QString f = log_.writeScript(temp.filePath(QStringLiteral("f.sh")), QStringLiteral("f"));
    // Only positions 1, 3 and 6 name scripts. Positions 2 ("x"), 4 (empty) and 5 ("ab") must be
    // passed over without ending the run, so exactly three starts are expected.
    shown.show("[BUTTON_4]\n1=" + a.toUtf8() + "\n2=x\n3=" + c.toUtf8() + "\n4=\n5=ab\n6=" + f.toUtf8() + "\n");
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    const int top = bar.y();
    QTest::mouseClick(control(bar, "Image4"), Qt::LeftButton);
    QTRY_COMPARE(bar.pos(), QPoint(-287, top));
    QTRY_COMPARE(log_.starts().size(), 3);
    // The folder is taken per file: c runs in sub, while a and f, on either side of it, run in the
    // folder above.
    QCOMPARE(summariesOf(log_.startsInOrder()),
             (QStringList{QStringLiteral("a() in ") + temp.folder(),
                          QStringLiteral("c() in ") + temp.folder() + QStringLiteral("/sub"),
                          QStringLiteral("f() in ") + temp.folder()}));
    // The short entries "x" and "ab" are skipped silently, unlike a full path to a missing file,
    // which brings up a message.
    QVERIFY(driver.seen().isEmpty());

    // An empty button opens nothing and still hides the bar.
    // Back, then an empty button.
    QTest::mouseMove(control(bar, "Image13"), QPoint(1, 5));
    // The wait is needed: the bar still stands at -287 from the first launch, so without it the
    // last comparison could pass before the empty button had done anything.
    QTRY_VERIFY(bar.x() > 1);
    QTest::mouseClick(control(bar, "Image9"), Qt::LeftButton);
    QTRY_COMPARE(bar.x(), -287);
}

void TestLaunch::opensDocumentsFoldersAndDesktopEntries()
{
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    QVERIFY(QDir(temp.folder()).mkdir(QStringLiteral("docs")));
    const QString document = temp.filePath(QStringLiteral("docs/notes.txt"));
    writeFile(document, "some notes\n");
    // The trailing slash is deliberate. The viewer is expected to get the path without it, and to
    // run in the folder itself, not in its parent.
    const QString folder = temp.filePath(QStringLiteral("docs/"));
    const QString entryTool = log_.writeScript(temp.filePath(QStringLiteral("entry.sh")), QStringLiteral("entry"));
    const QString entry = temp.filePath(QStringLiteral("tool.desktop"));
    // Path=/tmp differs from the folder that holds the entry, so the expected "in /tmp" shows that
    // the entry's own setting wins. The --flag shows that arguments in Exec arrive too.
    writeFile(entry,
              "[Desktop Entry]\nType=Application\nName=Tool\nExec=" + QFile::encodeName(entryTool)
                  + " --flag\nPath=/tmp\n");
    shown.show("[BUTTON_2]\n1=" + document.toUtf8() + "\n2=" + folder.toUtf8() + "\n3=" + entry.toUtf8() + "\n");
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    QTest::mouseClick(control(bar, "Image2"), Qt::LeftButton);
    QTRY_COMPARE(log_.starts().size(), 3);
    const QString docs = temp.folder() + QStringLiteral("/docs");
    QCOMPARE(summariesOf(log_.startsInOrder()),
             (QStringList{QStringLiteral("viewer(") + document + QStringLiteral(") in ") + docs,
                          QStringLiteral("viewer(") + docs + QStringLiteral(") in ") + docs,
                          QStringLiteral("entry(--flag) in /tmp")}));
    QVERIFY(driver.seen().isEmpty());
}

void TestLaunch::missingFileIsReportedAndTheRestStillOpen()
{
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString missing = temp.filePath(QStringLiteral("gone.sh"));
    const QString b = log_.writeScript(temp.filePath(QStringLiteral("b.sh")), QStringLiteral("b"));
    // The missing file comes first, so the start of b proves that the failure does not stop the
    // positions after it.
    shown.show("[BUTTON_1]\n1=" + missing.toUtf8() + "\n2=" + b.toUtf8() + "\n");
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    QTest::mouseClick(control(bar, "Image1"), Qt::LeftButton);
    QTRY_COMPARE(summariesOf(log_.starts()), QStringList{QStringLiteral("b() in ") + temp.folder()});
    QTRY_COMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen()[0].icon, QMessageBox::Critical);
    QVERIFY2(driver.seen()[0].text.contains(missing), qPrintable(driver.seen()[0].text));
    QCOMPARE(bar.x(), -287);
}

void TestLaunch::storedPathWithNulOpensNothing()
{
    // The system would read the name up to the NUL and run prog.sh.
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString program = log_.writeScript(temp.filePath(QStringLiteral("prog.sh")), QStringLiteral("prog"));
    // The length 9 is given because the literal begins with a NUL, where a plain C string would
    // end: one NUL, seven characters of "evil.sh" and the newline.
    shown.show("[BUTTON_1]\n1=" + fileNameBytes(program) + QByteArray("\0evil.sh\n", 9));
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    QTest::mouseClick(control(bar, "Image1"), Qt::LeftButton);
    QTRY_COMPARE(driver.texts(),
                 QStringList{QStringLiteral("Cannot open \"%1\\0evil.sh\": The name holds a NUL byte, "
                                            "which no file name can hold.")
                                 .arg(program)});
    // Zero starts means something only once no script is still on its way to the log, so this
    // check comes before the count.
    QVERIFY(log_.allLogged());
    QCOMPARE(log_.starts().size(), 0);
}

void TestLaunch::hostileNamesReachTheProgramWhole()
{
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    // A leading dash, blanks, a command substitution, both kinds of quote and a semicolon: each
    // would change the meaning if the name were read as an option or by a shell.
    const QString name = QStringLiteral("-x $(touch pwned) 'q\" ;b.sh");
    const QString tool = log_.writeScript(temp.filePath(name));
    shown.show("[BUTTON_3]\n1=" + tool.toUtf8() + "\n");
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    QTest::mouseClick(control(bar, "Image3"), Qt::LeftButton);
    QTRY_COMPARE(log_.starts().size(), 1);
    QCOMPARE(log_.starts().first().program, tool);
    // Had a shell run the substitution, "pwned" would appear in the folder it ran in, so both the
    // script's folder and the test's current folder are checked.
    QVERIFY(!QFile::exists(temp.filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    QVERIFY(driver.seen().isEmpty());
}

void TestLaunch::droppedNamesKeepTheirBytesToTheLaunch_data()
{
    QTest::addColumn<QByteArray>("name");
    // Reading trims blanks: "tool.sh " must not become its twin "tool.sh".
    QTest::newRow("trailing space") << QByteArray("tool.sh ");
    // Qt's own conversion would store U+FFFD and name no file.
    QTest::newRow("Latin-1 name") << QByteArray("caf\xe9.sh");
}

// Follows one name through drop, settings file and launch. The bytes are compared in the settings,
// and the log then tells by name which script ran.
void TestLaunch::droppedNamesKeepTheirBytesToTheLaunch()
{
    QFETCH(QByteArray, name);
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QByteArray folder = fileNameBytes(temp.folder());
    log_.writeScript(fileNameText(folder + '/' + name), QStringLiteral("dropped"));
    // For "tool.sh " this is the file a trimmed name would hit: the launch would succeed but log
    // "twin" instead of "dropped".
    log_.writeScript(temp.filePath(QStringLiteral("tool.sh")), QStringLiteral("twin"));
    shown.show();
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    const QString dropped = fileNameText(folder + '/' + name);
    dragAndDrop(bar, {dropped}, {buttonCentre(bar, 1)});
    QTRY_COMPARE(driver.texts(), QStringList{QStringLiteral("The Program was Setup in Position 1.")});
    QCOMPARE(Profile::read(temp.settingsPath(), "BUTTON_1", "1", Profile::Whole), folder + '/' + name);
    QTest::mouseClick(control(bar, "Image1"), Qt::LeftButton);
    QTRY_COMPARE(log_.starts().size(), 1);
    QCOMPARE(log_.starts().first().name, QStringLiteral("dropped"));
}

void TestLaunch::pressLowersAndRightClickOpensNothing()
{
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString a = log_.writeScript(temp.filePath(QStringLiteral("a.sh")), QStringLiteral("a"));
    shown.show("[BUTTON_5]\n1=" + a.toUtf8() + "\n[POS]\nTop=20\nLeft=30\n");
    Bar& bar = shown.bar();
    auto* panel = bar.findChild<QFrame*>(QStringLiteral("Panel5"));
    QWidget* image = control(bar, "Image5");
    // The left button goes first and launches, so the bar has to be brought back before the next
    // press. The other two must leave it at Left=30, Top=20, and the menu is closed so that it
    // does not take the following press.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(image, button);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        QTest::mouseRelease(image, Qt::MouseButton(button));
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        if (button == Qt::LeftButton) {
            QTRY_VERIFY(isHidden(bar) && bar.x() == BarGeometry::HiddenLeft);
            QTest::mouseMove(control(bar, "Image13"), QPoint(1, 5));
            QTRY_VERIFY(!isHidden(bar));
            continue;
        }
        QCOMPARE(bar.pos(), QPoint(30, 20));
        menu(bar)->close();
    }
    // Files open one after the other on one thread, each start returning once its program
    // runs. When a file opened now has logged, every start that the clicks asked for has run;
    // when no script of the log is running any more, each of those has logged too.
    openFilesInOrder({{log_.writeScript(temp.filePath(QStringLiteral("last.sh"))), QString(), QString(), {}}});
    QTRY_VERIFY(namesOf(log_.starts()).contains(QStringLiteral("last.sh")) && log_.allLogged());
    // A launch by the right or middle button would add another "a" before "last.sh", so the exact
    // list proves that only the left click opened something.
    QCOMPARE(namesOf(log_.startsInOrder()), (QStringList{QStringLiteral("a"), QStringLiteral("last.sh")}));
}

PEGRAIL_TEST_MAIN(TestLaunch)
#include "test_launch.moc"
