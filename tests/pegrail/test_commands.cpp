// The small commands of the menu: Edit, Sleep, Help's home page and Exit.
#include "bardriver.h"
#include "dialogdriver.h"
#include "homepage.h"
#include "profile.h"
#include "tempsettings.h"
#include "testdesktop.h"
#include "testmain.h"
#include "bar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

QByteArray shellQuoted(const QString& text)
{
    QByteArray quoted = QFile::encodeName(text);
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

// A script that appends one line per start to a log: its own path, then each argument,
// separated by tabs.
QByteArray loggerBody(const QString& log)
{
    return "#!/bin/sh\n"
           "{ printf '%s' \"$0\"; for a in \"$@\"; do printf '\\t%s' \"$a\"; done; printf '\\n'; } >> "
        + shellQuoted(log) + "\n";
}

// The starts a log recorded: each one the program and its arguments.
QList<QStringList> starts(const QString& log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> result;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            result.append(QFile::decodeName(line).split(QLatin1Char('\t')));
    return result;
}

} // namespace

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

    TempSettings root_;
};

void TestCommands::initTestCase()
{
    // Closing a bar must not end the test's event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    TestDesktop desktop(root_.folder());
    const QString editor = root_.writeScript(QStringLiteral("editor"), loggerBody(path(QStringLiteral("editor.log"))));
    const QString browser = root_.writeScript(QStringLiteral("browser"), loggerBody(path(QStringLiteral("browser.log"))));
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
    Bar bar(folder + QStringLiteral("/pegrail"));
    bar.show();

    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 1, "Edit1");
    const QString log = path(QStringLiteral("editor.log"));
    QTRY_COMPARE_WITH_TIMEOUT(starts(log).size(), 1, 20000);
    QCOMPARE(starts(log).first().mid(1), QStringList{folder + QStringLiteral("/pegrail.INI")});
    QVERIFY(driver.seen().isEmpty());
}

void TestCommands::sleepStartsTheSleepBesideTheBar()
{
    TempSettings temp;
    const QString log = temp.filePath(QStringLiteral("sleep.log"));
    const QString sleep = temp.writeScript(QStringLiteral("sleep"), loggerBody(log));
    Bar bar(temp.programPath());
    bar.show();

    // Whatever the current folder, only the bar's own folder counts.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(path(QStringLiteral("data"))));
    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 1, "Sleep1");
    BarDriver::runMenuCommand(bar, 1, "Sleep1");
    QDir::setCurrent(previous);

    // Two independent starts, each without arguments.
    QTRY_COMPARE_WITH_TIMEOUT(starts(log).size(), 2, 20000);
    QCOMPARE(starts(log).at(0), QStringList{sleep});
    QCOMPARE(starts(log).at(1), QStringList{sleep});
    QVERIFY(driver.seen().isEmpty());
}

void TestCommands::helpBannerOpensTheHomePage()
{
    TempSettings temp;
    Bar bar(temp.programPath());
    bar.show();

    DialogDriver driver;
    bool stillOpen = false;
    driver.answer([&](QWidget* dialog) {
        QWidget* banner = dialog->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(banner);
        QTest::mouseClick(banner, Qt::LeftButton);
        stillOpen = dialog->isVisible();
        qobject_cast<QDialog*>(dialog)->accept();
    });
    BarDriver::runMenuCommand(bar, 1, "Help1");
    QVERIFY(stillOpen);

    const QString log = path(QStringLiteral("browser.log"));
    QTRY_COMPARE_WITH_TIMEOUT(starts(log).size(), 1, 20000);
    QCOMPARE(starts(log).first().mid(1), QStringList{QString::fromLatin1(HomePageUrl)});
    QCOMPARE(QString::fromLatin1(HomePageUrl), QStringLiteral("https://pegrail.sourceforge.io/"));
}

void TestCommands::exitClosesAtOnce_data()
{
    QTest::addColumn<bool>("exitIcon");
    QTest::newRow("Exit command") << false;
    QTest::newRow("exit icon") << true;
}

void TestCommands::exitClosesAtOnce()
{
    QFETCH(bool, exitIcon);
    TempSettings temp;
    Bar bar(temp.programPath());
    bar.show();
    bar.move(321, 234);

    DialogDriver driver;
    if (exitIcon)
        QTest::mouseClick(bar.findChild<QWidget*>(QStringLiteral("Image12")), Qt::LeftButton);
    else
        BarDriver::runMenuCommand(bar, 1, "Exit1");

    QVERIFY(!bar.isVisible());
    QVERIFY(driver.seen().isEmpty());
    // The close handler ran: the place is saved.
    QCOMPARE(Profile::read(temp.settingsPath(), "POS", "Left", Profile::Whole), QByteArray::number(bar.x()));
    QCOMPARE(Profile::read(temp.settingsPath(), "POS", "Top", Profile::Whole), QByteArray::number(bar.y()));
}

PEGRAIL_TEST_MAIN(TestCommands)
#include "test_commands.moc"
