// Launching a button: real programs, documents and desktop entries opened in order, each in
// its own folder, and the bar hiding afterwards.
#include "bardriver.h"
#include "dialogdriver.h"
#include "profile.h"
#include "tempsettings.h"
#include "testdesktop.h"
#include "testmain.h"
#include "bar.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>

#include <algorithm>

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

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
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
    writeFile(viewer, loggingScript("viewer"));
    QFile::setPermissions(viewer, QFile::permissions(viewer) | QFileDevice::ExeOwner);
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
