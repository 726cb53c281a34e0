// Launching a button: real programs, documents and desktop entries opened in order, each in
// its own folder, and the bar hiding afterwards.
#include "bardriver.h"
#include "dialogdriver.h"
#include "filenames.h"
#include "profile.h"
#include "tempsettings.h"
#include "testdesktop.h"
#include "testfiles.h"
#include "testmain.h"
#include "bar.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

using namespace BarDriver;

namespace {

// Where every started program writes "<pid> <name> <argument> <working folder>".
QString logPath;

QByteArray loggingScript(const QByteArray& name)
{
    return "#!/bin/sh\necho \"$$ " + name + " $1 $(pwd)\" >> '" + QFile::encodeName(logPath) + "'\n";
}

// The lines of the log in the order their programs were started (by process number).
QStringList startedInOrder()
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char(' '), 0, 0).toLongLong() < b.section(QLatin1Char(' '), 0, 0).toLongLong();
    });
    for (QString& line : lines)
        line = line.section(QLatin1Char(' '), 1);
    return lines;
}

} // namespace

class TestLaunch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void opensPositionsInOrderInTheirFolders();
    void opensDocumentsFoldersAndDesktopEntries();
    void missingFileIsReportedAndTheRestStillOpen();
    void hostileNamesReachTheProgramWhole();
    void droppedNamesKeepTheirBytesToTheLaunch_data();
    void droppedNamesKeepTheirBytesToTheLaunch();
    void pressLowersAndRightClickOpensNothing();

private:
    QTemporaryDir home_;
};

void TestLaunch::initTestCase()
{
    // A test-only default application for text and folders, before anything of GIO runs.
    QVERIFY(home_.isValid());
    logPath = home_.filePath(QStringLiteral("started.log"));
    TestDesktop desktop(home_.path());
    const QString viewer = home_.filePath(QStringLiteral("viewer.sh"));
    writeExecutable(viewer, loggingScript("viewer"));
    desktop.addDefaultApplication(QStringLiteral("pegrail-test-viewer"), viewer, QStringLiteral("%f"),
                                  {QStringLiteral("text/plain"), QStringLiteral("inode/directory")});
}

void TestLaunch::init()
{
    QFile::remove(logPath);
}

void TestLaunch::opensPositionsInOrderInTheirFolders()
{
    TempSettings temp;
    QVERIFY(QDir(temp.folder()).mkdir(QStringLiteral("sub")));
    const QString a = temp.writeScript(QStringLiteral("a.sh"), loggingScript("a"));
    const QString c = temp.writeScript(QStringLiteral("sub/c.sh"), loggingScript("c"));
    const QString f = temp.writeScript(QStringLiteral("f.sh"), loggingScript("f"));
    temp.setContent("[BUTTON_4]\n1=" + a.toUtf8() + "\n2=x\n3=" + c.toUtf8() + "\n4=\n5=ab\n6=" + f.toUtf8() + "\n");
    DialogDriver driver;
    Bar bar(temp.programPath());
    bar.showBar();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const int top = bar.y();
    QTest::mouseClick(control(bar, "Image4"), Qt::LeftButton);
    QTRY_COMPARE(bar.pos(), QPoint(-287, top));
    QTRY_COMPARE(startedInOrder().size(), 3);
    QCOMPARE(startedInOrder(), (QStringList{QStringLiteral("a  ") + temp.folder(),
                                            QStringLiteral("c  ") + temp.folder() + QStringLiteral("/sub"),
                                            QStringLiteral("f  ") + temp.folder()}));
    QVERIFY(driver.seen().isEmpty());

    // An empty button opens nothing and still hides the bar.
    // Back, then an empty button.
    QTest::mouseMove(control(bar, "Image13"), QPoint(1, 5));
    QTRY_VERIFY(bar.x() > 1);
    QTest::mouseClick(control(bar, "Image9"), Qt::LeftButton);
    QTRY_COMPARE(bar.x(), -287);
}

void TestLaunch::opensDocumentsFoldersAndDesktopEntries()
{
    TempSettings temp;
    QVERIFY(QDir(temp.folder()).mkdir(QStringLiteral("docs")));
    const QString document = temp.filePath(QStringLiteral("docs/notes.txt"));
    writeFile(document, "some notes\n");
    const QString folder = temp.filePath(QStringLiteral("docs/"));
    const QString entryTool = temp.writeScript(QStringLiteral("entry.sh"), loggingScript("entry"));
    const QString entry = temp.filePath(QStringLiteral("tool.desktop"));
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Tool\nExec=" + QFile::encodeName(entryTool) +
                         " --flag\nPath=/tmp\n");
    temp.setContent("[BUTTON_2]\n1=" + document.toUtf8() + "\n2=" + folder.toUtf8() + "\n3=" + entry.toUtf8() + "\n");
    DialogDriver driver;
    Bar bar(temp.programPath());
    bar.showBar();
    QTest::mouseClick(control(bar, "Image2"), Qt::LeftButton);
    QTRY_COMPARE(startedInOrder().size(), 3);
    QCOMPARE(startedInOrder(), (QStringList{QStringLiteral("viewer ") + document + QLatin1Char(' ') + temp.folder() + QStringLiteral("/docs"),
                                            QStringLiteral("viewer ") + temp.folder() + QStringLiteral("/docs ") + temp.folder() + QStringLiteral("/docs"),
                                            QStringLiteral("entry --flag /tmp")}));
    QVERIFY(driver.seen().isEmpty());
}

void TestLaunch::missingFileIsReportedAndTheRestStillOpen()
{
    TempSettings temp;
    const QString missing = temp.filePath(QStringLiteral("gone.sh"));
    const QString b = temp.writeScript(QStringLiteral("b.sh"), loggingScript("b"));
    temp.setContent("[BUTTON_1]\n1=" + missing.toUtf8() + "\n2=" + b.toUtf8() + "\n");
    DialogDriver driver;
    Bar bar(temp.programPath());
    bar.showBar();
    QTest::mouseClick(control(bar, "Image1"), Qt::LeftButton);
    QTRY_COMPARE(startedInOrder(), QStringList{QStringLiteral("b  ") + temp.folder()});
    QTRY_COMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen()[0].icon, QMessageBox::Critical);
    QVERIFY2(driver.seen()[0].text.contains(missing), qPrintable(driver.seen()[0].text));
    QCOMPARE(bar.x(), -287);
}

void TestLaunch::hostileNamesReachTheProgramWhole()
{
    TempSettings temp;
    const QString name = QStringLiteral("-x $(touch pwned) 'q\" ;b.sh");
    const QString tool = temp.writeScript(name, "#!/bin/sh\necho \"$$ $0\" >> '" + QFile::encodeName(logPath) + "'\n");
    temp.setContent("[BUTTON_3]\n1=" + tool.toUtf8() + "\n");
    DialogDriver driver;
    Bar bar(temp.programPath());
    bar.showBar();
    QTest::mouseClick(control(bar, "Image3"), Qt::LeftButton);
    QTRY_COMPARE(startedInOrder(), QStringList{tool});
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

void TestLaunch::droppedNamesKeepTheirBytesToTheLaunch()
{
    QFETCH(QByteArray, name);
    TempSettings temp;
    const QByteArray folder = fileNameBytes(temp.folder());
    const auto writeLogger = [&](const QByteArray& file, const QByteArray& said) {
        const QByteArray path = folder + '/' + file;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0755);
        QVERIFY(fd >= 0);
        const QByteArray body = loggingScript(said);
        QCOMPARE(::write(fd, body.constData(), size_t(body.size())), ssize_t(body.size()));
        ::close(fd);
    };
    writeLogger(name, "dropped");
    writeLogger("tool.sh", "twin");
    DialogDriver driver;
    Bar bar(temp.programPath());
    bar.showBar();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QString dropped = fileNameText(folder + '/' + name);
    dragAndDrop(bar, {dropped}, {buttonCentre(1)});
    QTRY_COMPARE(driver.texts(), QStringList{QStringLiteral("The Program was Setup in Position 1.")});
    QCOMPARE(Profile::read(temp.settingsPath(), "BUTTON_1", "1", Profile::Whole), folder + '/' + name);
    QTest::mouseClick(control(bar, "Image1"), Qt::LeftButton);
    QTRY_COMPARE(startedInOrder().size(), 1);
    QVERIFY2(startedInOrder().first().startsWith(QLatin1String("dropped ")), qPrintable(startedInOrder().first()));
}

void TestLaunch::pressLowersAndRightClickOpensNothing()
{
    TempSettings temp;
    const QString a = temp.writeScript(QStringLiteral("a.sh"), loggingScript("a"));
    temp.setContent("[BUTTON_5]\n1=" + a.toUtf8() + "\n[POS]\nTop=20\nLeft=30\n");
    Bar bar(temp.programPath());
    bar.showBar();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto* panel = bar.findChild<QFrame*>(QStringLiteral("Panel5"));
    QWidget* image = control(bar, "Image5");
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(image, button);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        QTest::mouseRelease(image, Qt::MouseButton(button));
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        if (button == Qt::LeftButton) {
            QTRY_VERIFY(bar.isHiddenAtEdge());
            QTest::mouseMove(control(bar, "Image13"), QPoint(1, 5));
            QTRY_VERIFY(!bar.isHiddenAtEdge());
            continue;
        }
        QCOMPARE(bar.pos(), QPoint(30, 20));
        bar.popupMenu()->close();
    }
    QTRY_COMPARE(startedInOrder().size(), 1);
    QTest::qWait(100);
    QCOMPARE(startedInOrder().size(), 1);
}

PEGRAIL_TEST_MAIN(TestLaunch)
#include "test_launch.moc"
