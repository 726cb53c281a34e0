// SPDX-License-Identifier: MIT
// The small commands of the menu: Edit, Sleep, Help's home page and Exit.
#include "bar/bar.h"
#include "common/homepage.h"
#include "ini/profile.h"
#include "settings/settingslocation.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/startlog.h"
#include "support/tempsettings.h"
#include "support/testdesktop.h"
#include "support/testmain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

// Runs the small menu commands on a real bar and looks at what they start or leave behind. Scripts
// stand in for the text editor, the browser and the sleep program, and each writes its starts to a
// log that the tests read. The editor and the browser are registered once, before the first test,
// while the sleep script is placed beside the bar by its own test. Programs start in the
// background, so the logs are polled for up to 20 seconds.
class TestCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void editOpensTheSettingsInTheTextEditor();
    void sleepStartsTheSleepBesideTheBar();
    void helpBannerOpensTheHomePage();
    void exitClosesAtOnce_data();
    void exitClosesAtOnce();

private:
    QString path(const QString& name) const { return root_.filePath(name); }

    // Has to stay above the two logs: members are built in order of declaration, and their
    // initialisers call path(), which uses this folder.
    TempSettings root_;
    StartLog editorLog_{path(QStringLiteral("editor.log"))};
    StartLog browserLog_{path(QStringLiteral("browser.log"))};
};

void TestCommands::initTestCase()
{
    // Closing a bar must not end the test's event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    // Local to this function, though the applications registered through it are still needed by
    // the tests that follow.
    TestDesktop desktop(root_.folder());
    const QString editor = editorLog_.writeScript(path(QStringLiteral("editor")));
    const QString browser = browserLog_.writeScript(path(QStringLiteral("browser")));
    // In a desktop entry %f stands for one file path, and %u, used for the browser below, for one
    // URL.
    desktop.addDefaultApplication(QStringLiteral("pegrail-test-editor"), editor, QStringLiteral("%f"),
                                  {QStringLiteral("text/plain")});
    desktop.addDefaultApplication(QStringLiteral("pegrail-test-browser"), browser, QStringLiteral("%u"),
                                  {QStringLiteral("x-scheme-handler/http"), QStringLiteral("x-scheme-handler/https")});
}

void TestCommands::editOpensTheSettingsInTheTextEditor()
{
    // A folder name with blanks and a quote: the path still arrives as one argument.
    const QString folder = path(QStringLiteral("my 'bar' folder"));
    QVERIFY(QDir().mkpath(folder));
    // Only the path matters here: no program is created at it. The settings file is expected in
    // the same folder.
    const QString program = folder + QStringLiteral("/pegrail");
    Bar bar(chooseSettingsPath(program), program);
    bar.show();

    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 1, "Edit1");
    // The command returns before the script has written its log, so the test waits for the entry.
    QTRY_COMPARE_WITH_TIMEOUT(editorLog_.starts().size(), 1, 20000);
    QCOMPARE(editorLog_.starts().first().arguments, QStringList{folder + QStringLiteral("/pegrail.INI")});
    QVERIFY(driver.seen().isEmpty());
}

void TestCommands::sleepStartsTheSleepBesideTheBar()
{
    // The bar is shown only after the sleep script exists in its folder.
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    StartLog log(temp.filePath(QStringLiteral("sleep.log")));
    const QString sleep = log.writeScript(temp.filePath(QStringLiteral("sleep")));
    shown.show();
    Bar& bar = shown.bar();

    // Whatever the current folder, only the bar's own folder counts.
    const QString previous = QDir::currentPath();
    // The current folder is moved away from the bar's, so a lookup relative to it would miss the
    // script.
    QVERIFY(QDir::setCurrent(path(QStringLiteral("data"))));
    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 1, "Sleep1");
    BarDriver::runMenuCommand(bar, 1, "Sleep1");
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);

    // Two independent starts, each without arguments.
    QTRY_COMPARE_WITH_TIMEOUT(log.starts().size(), 2, 20000);
    for (const Start& start : log.starts()) {
        // The log holds the full path of the script, which shows that the copy beside the bar was
        // the one started.
        QCOMPARE(start.program, sleep);
        QCOMPARE(start.arguments, QStringList());
    }
    QVERIFY(driver.seen().isEmpty());
}

void TestCommands::helpBannerOpensTheHomePage()
{
    ShownBar shown;
    Bar& bar = shown.bar();

    DialogDriver driver;
    bool stillOpen = false;
    // Runs while the help dialog is open. What it learns goes into `stillOpen`, because the dialog
    // is closed again by the time the command returns.
    driver.answer([&](QWidget* dialog) {
        QWidget* banner = dialog->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(banner);
        QTest::mouseClick(banner, Qt::LeftButton);
        stillOpen = dialog->isVisible();
        // The click on the banner leaves the dialog open, so it has to be closed here for the
        // command to return.
        qobject_cast<QDialog*>(dialog)->accept();
    });
    BarDriver::runMenuCommand(bar, 1, "Help1");
    QVERIFY(stillOpen);

    QTRY_COMPARE_WITH_TIMEOUT(browserLog_.starts().size(), 1, 20000);
    QCOMPARE(browserLog_.starts().first().arguments, QStringList{QString::fromLatin1(HomePageUrl)});
    // The check above uses the constant for its expected value, so it would pass with any address.
    // This one fixes the address itself.
    QCOMPARE(QString::fromLatin1(HomePageUrl), QStringLiteral("https://pegrail.sourceforge.io/"));
}

void TestCommands::exitClosesAtOnce_data()
{
    QTest::addColumn<bool>("exitIcon");
    // Both ways out, the menu command and the icon on the bar, have to end in the same state.
    QTest::newRow("Exit command") << false;
    QTest::newRow("exit icon") << true;
}

void TestCommands::exitClosesAtOnce()
{
    QFETCH(bool, exitIcon);
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    // A place of the test's own, so the saved position cannot match by being the default. The
    // checks below use bar.x() and bar.y() because a window manager may shift the window.
    bar.move(321, 234);

    DialogDriver driver;
    if (exitIcon)
        QTest::mouseClick(bar.findChild<QWidget*>(QStringLiteral("Image12")), Qt::LeftButton);
    else
        BarDriver::runMenuCommand(bar, 1, "Exit1");

    // Checked without waiting: the bar has to be hidden by the time the command or click returns.
    // The fixture keeps the object, so its position can still be read below.
    QVERIFY(!bar.isVisible());
    QVERIFY(driver.seen().isEmpty());
    // The close handler ran: the place is saved.
    QCOMPARE(Profile::read(temp.settingsPath(), "POS", "Left", Profile::Whole), QByteArray::number(bar.x()));
    QCOMPARE(Profile::read(temp.settingsPath(), "POS", "Top", Profile::Whole), QByteArray::number(bar.y()));
}

PEGRAIL_TEST_MAIN(TestCommands)
#include "test_commands.moc"
