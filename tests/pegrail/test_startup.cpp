// SPDX-License-Identifier: MIT
// Start-up of the bar from prepared settings files, and what closing it saves. Which stored
// values count is the model's (test_buttonstore, test_barpreferences); here the bar shows them.
#include "bar/bar.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "settings/settings.h"
#include "settings/settingslocation.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>

#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing fixture shows up as a
// content mismatch in the test that compares with it. FIXTURES_DIR is a string literal joined to
// the name at compile time.
QByteArray fixture()
{
    QFile file(QStringLiteral(FIXTURES_DIR "/seeded.INI"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The button number b counts from 1, as in the names Panel1 to Panel10.
bool hasPicture(const Bar& bar, int b)
{
    return !BarDriver::picture(bar, b).isNull();
}

// Writes one entry straight into the settings file, as UTF-8. Call it before the Bar is built: the
// constructor reads the file, so the faces checked afterwards come from what was there by then.
void set(const TempSettings& temp, const char* section, const QByteArray& key, const QString& value)
{
    Profile::write(temp.settingsPath(), section, key, value.toUtf8());
}

} // namespace

using namespace BarDriver;

// Each test works on a TempSettings of its own, directly or inside a ShownBar, so no stored value
// passes from one test to the next. The usual order is file content first, then the DialogDriver,
// then the Bar, because the Bar's constructor both reads the settings and reports what is wrong
// with them.
class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartSeedsAndPlaces();
    void layoutOfTheBar();
    void emptyFileStaysEmpty();
    void buttonFaces();
    void colourLayering();
    void onlyTopSaved();
    void badValuesAreReportedAndTheStartGoesOn();
    void stayOnTop_data();
    void stayOnTop();
    void closingSavesThePlace();
    void closingAHiddenBarLeavesPosAlone();
    void settingsThatCannotBeCreatedAreReportedOnce();
    void unreadableSettingsAreReportedAtStart_data();
    void unreadableSettingsAreReportedAtStart();
    void placeOnNoScreenStartsCentred_data();
    void placeOnNoScreenStartsCentred();
};

void TestStartup::firstStartSeedsAndPlaces()
{
    // No content is set here, so the start has to create the file itself; compare
    // emptyFileStaysEmpty, where a file is present and is left as it is.
    TempSettings temp;
    // Must exist before the bar: message boxes can come up while the Bar is still being
    // constructed, and the check for none at the end covers those too.
    DialogDriver driver;
    Bar bar(temp.settingsPath(), temp.programPath());
    // Seeded at the path the bar was given.
    QCOMPARE(temp.content(), fixture());
    // The place is already applied by the constructor; the same check after showBar() shows that
    // showing does not move the bar.
    QCOMPARE(bar.pos(), QPoint(140, 250));
    bar.showBar();
    QCOMPARE(bar.pos(), QPoint(140, 250));
    for (int b = 1; b <= 10; ++b) {
        QCOMPARE(hint(bar, b), QStringLiteral("Right Click for Menu.\rOr Drag & Drop."));
        QVERIFY(!hasPicture(bar, b));
    }
    QVERIFY(!(bar.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(driver.seen().isEmpty());
}

void TestStartup::layoutOfTheBar()
{
    TempSettings temp;
    Bar bar(temp.settingsPath(), temp.programPath());
    QCOMPARE(bar.size(), QSize(290, 27));
    QVERIFY(bar.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(control(bar, "Image11")->geometry(), QRect(6, 5, 16, 16));
    QCOMPARE(control(bar, "Image12")->geometry(), QRect(269, 5, 16, 16));
    // Reaches past the bar on purpose of the layout: 286 + 10 = 296 against a width of 290, and 51
    // against a height of 27. A child is clipped to its parent, so 4 columns of it can be seen.
    QCOMPARE(control(bar, "Image13")->geometry(), QRect(286, 0, 10, 51));
    QCOMPARE(hintOf(control(bar, "Image11")), QStringLiteral("Position"));
    QCOMPARE(hintOf(control(bar, "Image12")), QStringLiteral("Exit"));
    for (int b = 1; b <= 10; ++b) {
        // The panels stand 24 pixels apart: Panel1 starts at 27 and Panel10 at 27 + 24 * 9 = 243,
        // ending before 263, which leaves Image12 at 269 clear. The images' geometry is relative
        // to their panel, hence the same rectangle for all ten.
        QCOMPARE(control(bar, QStringLiteral("Panel%1").arg(b))->geometry(), QRect(27 + 24 * (b - 1), 4, 20, 20));
        QCOMPARE(control(bar, QStringLiteral("Image%1").arg(b))->geometry(), QRect(2, 2, 16, 16));
    }
    // The bar has not been shown, so isVisible() would be false for every child. isVisibleTo()
    // asks whether the panel would appear once the bar does.
    QVERIFY(!control(bar, "Panel12")->isVisibleTo(&bar));
    // Every control of the bar is one the user sees, or the list's panel: none stands hidden in
    // the tree that screen readers walk.
    QStringList controls;
    // The search goes through the whole tree, so images inside panels are found as well. Menus are
    // children of the bar but windows of their own, and are left out.
    for (const QWidget* child : bar.findChildren<QWidget*>())
        if (!child->isWindow())
            controls << child->objectName();
    // Both lists are sorted because the order in which children were created does not matter here.
    // An extra control, a missing one or one without a name makes the lists differ.
    controls.sort();
    QStringList named{"Bevel1", "Image11", "Image12", "Image13", "Panel12"};
    for (int b = 1; b <= 10; ++b)
        named << QStringLiteral("Panel%1").arg(b) << QStringLiteral("Image%1").arg(b);
    named.sort();
    QCOMPARE(controls, named);
    QCOMPARE(control(bar, "Panel12")->geometry(), QRect(0, 0, 290, 27));

    QStringList captions;
    // The actions stay readable after the menu is hidden. Separators are written as "-", so the
    // comparison also fixes the grouping and order of the entries.
    QMenu* shown = openMenu(bar, 1);
    shown->hide();
    for (QAction* action : shown->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(captions,
             (QStringList{"Delete Programs", "-", "Always on Top", "Show Normal", "-", "Edit", "Sleep", "-", "About",
                          "Help", "-", "Properties...", "-", "Exit"}));
    QStringList sub;
    for (QAction* action : bar.findChild<QMenu*>("Properties1")->actions())
        sub << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(sub,
             (QStringList{"Button Color All", "Single Button Color", "Table Color", "Default Color", "-", "Group Icon",
                          "Delete Group Icon"}));
}

void TestStartup::emptyFileStaysEmpty()
{
    ShownBar shown("", ShownBar::AnswerBoxes);
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    QCOMPARE(temp.content(), QByteArray());
    // No place saved: centred on the desktop.
    const QRect screen = bar.screen()->geometry();
    // One pixel of tolerance allows for halving odd sizes in whole numbers.
    QVERIFY(qAbs(bar.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(bar.geometry().center().y() - screen.center().y()) <= 1);
    QVERIFY(driver.seen().isEmpty());
}

void TestStartup::buttonFaces()
{
    TempSettings temp;
    // An existing empty file is not seeded, so the buttons hold just the entries written below.
    temp.setContent("");
    const QString picture = writePicture(temp.filePath(QStringLiteral("group.png")), QSize(32, 32), Qt::red);
    const QString program = temp.writeScript(QStringLiteral("tool.sh"), "#!/bin/sh\n");
    // 1: group icon and a program: the group wins. 2: group icon with an empty hint.
    // 3: a program in position 1. 4: position 1 empty, position 2 set.
    set(temp, Section::Icon, "1", picture);
    set(temp, Section::Hint, "1", QStringLiteral("Office"));
    set(temp, "BUTTON_1", "1", program);
    set(temp, Section::Icon, "2", picture);
    set(temp, "BUTTON_3", "1", program);
    set(temp, "BUTTON_4", "2", program);
    DialogDriver driver;
    Bar bar(temp.settingsPath(), temp.programPath());
    QCOMPARE(hint(bar, 1), QStringLiteral("Office"));
    QVERIFY(hasPicture(bar, 1));
    // A group icon without a hint gives an empty hint, not the text of a free button.
    QCOMPARE(hint(bar, 2), QString());
    QVERIFY(hasPicture(bar, 2));
    QCOMPARE(hint(bar, 3), program);
    // Position 1 decides the face: with a program in position 2 alone, the button looks like a
    // free one.
    QCOMPARE(hint(bar, 4), QStringLiteral("Right Click for Menu.\rOr Drag & Drop."));
    QVERIFY(!hasPicture(bar, 4));
    QVERIFY(driver.seen().isEmpty());
}

void TestStartup::colourLayering()
{
    TempSettings temp;
    // A $ colour holds its bytes as blue, green, red from the high end: $00FF8040 is blue FF,
    // green 80, red 40, so QColor(64, 128, 255). Button 3 has its own entry, which wins over
    // Buttons; the other nine take clRed.
    temp.setContent("[COLOR]\nButtons=clRed\nTable=$00FF8040\n[SINGLE_COLOR]\n3=clLime\n");
    Bar bar(temp.settingsPath(), temp.programPath());
    for (int b = 1; b <= 10; ++b)
        QCOMPARE(panelColor(bar, b), b == 3 ? QColor(0, 255, 0) : QColor(255, 0, 0));
    QCOMPARE(bar.palette().color(QPalette::Window), QColor(64, 128, 255));
}

void TestStartup::onlyTopSaved()
{
    ShownBar shown("[POS]\nTop=300\n");
    Bar& bar = shown.bar();
    // With Top alone saved, the bar is not centred as it is with an empty file: Top is used and
    // the missing Left becomes 191.
    QCOMPARE(bar.pos(), QPoint(191, 300));
}

void TestStartup::badValuesAreReportedAndTheStartGoesOn()
{
    TempSettings temp;
    // Four entries are bad: Top, Buttons, the icon of button 2 (no such file) and the icon of
    // button 5 (the settings file, which exists but is no picture). Good entries are mixed in to
    // show that each failure costs its own value alone.
    temp.setContent("[POS]\nTop=abc\nLeft=40\n[COLOR]\nButtons=pink\nTable=clRed\n[ICON]\n2="
                    + temp.filePath(QStringLiteral("missing.ico")).toUtf8() + "\n5=" + temp.settingsPath().toUtf8()
                    + "\n[BUTTON_2]\n1=" + temp.programPath().toUtf8() + "\n[FORM_STYLE]\nStayOnTop=YES\n");
    DialogDriver driver;
    Bar bar(temp.settingsPath(), temp.programPath());
    // The boxes are expected in a fixed order: place, colour, then icons by button number. All
    // four are already there when the constructor returns.
    QCOMPARE(driver.seen().size(), 4);
    QCOMPARE(driver.seen()[0].text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(driver.seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(driver.seen()[0].title, QStringLiteral("pegrail"));
    QCOMPARE(driver.seen()[1].text, QStringLiteral("'pink' is not a valid integer value."));
    QVERIFY2(driver.seen()[2].text.contains(QStringLiteral("missing.ico")), qPrintable(driver.seen()[2].text));
    QVERIFY2(driver.seen()[3].text.contains(QStringLiteral("pegrail.INI")), qPrintable(driver.seen()[3].text));
    // Everything after each bad value still applied.
    QCOMPARE(bar.x(), 40);
    QCOMPARE(bar.palette().color(QPalette::Window), QColor(255, 0, 0));
    // As its group icon failed to load, button 2 falls back to its program. Button 5 has no
    // program and shows the text of a free button.
    QCOMPARE(hint(bar, 2), temp.programPath());
    QCOMPARE(hint(bar, 5), QStringLiteral("Right Click for Menu.\rOr Drag & Drop."));
    QVERIFY(bar.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestStartup::stayOnTop_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("YES") << QByteArray("YES") << true;
    QTest::newRow("NO") << QByteArray("NO") << false;
}

void TestStartup::stayOnTop()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, onTop);
    TempSettings temp;
    // The names are in lower case here and in capitals in the test above; section and key are
    // matched without regard to case.
    temp.setContent("[form_style]\nstayontop=" + value + "\n");
    Bar bar(temp.settingsPath(), temp.programPath());
    QCOMPARE(bool(bar.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
    QVERIFY(bar.acceptDrops());
}

void TestStartup::closingSavesThePlace()
{
    TempSettings temp;
    {
        // The inner scope destroys the first bar before the second one starts on the same file.
        Bar bar(temp.settingsPath(), temp.programPath());
        bar.showBar();
        // Two moves, so that the test can tell the place at closing (333) from an earlier one
        // (-20).
        bar.move(-20, 77);
        bar.move(333, 77);
        bar.close();
    }
    QCOMPARE(Profile::read(temp.settingsPath(), "POS", "Top", 10), QByteArray("77"));
    QCOMPARE(Profile::read(temp.settingsPath(), "POS", "Left", 10), QByteArray("333"));
    Bar again(temp.settingsPath(), temp.programPath());
    again.showBar();
    QCOMPARE(again.pos(), QPoint(333, 77));
}

void TestStartup::closingAHiddenBarLeavesPosAlone()
{
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    const QByteArray before = temp.content();
    hideByStrip(bar);
    // The bar is 290 wide, so at -287 its last 3 columns stay on the screen. The check waits, as
    // the bar need not be there at once.
    QTRY_COMPARE(bar.x(), -287);
    bar.close();
    // Comparing the whole file catches a saved Left of -287, which would make the next start show
    // only that sliver: a place with so little on the screen still counts as usable.
    QCOMPARE(temp.content(), before);
}

void TestStartup::settingsThatCannotBeCreatedAreReportedOnce()
{
    // Neither the program's folder nor the configuration folder can be made: both lie under a
    // regular file, so the bar falls back to the configuration folder, and that fails too.
    TempSettings temp;
    // From here on the settings path is a regular file, and no path below it can be created, even
    // by root.
    temp.setContent("not a folder");
    // qgetenv() gives an empty array both for an unset variable and for an empty one, so whether
    // it was set is kept separately.
    const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp.settingsPath() + QStringLiteral("/config")));
    // A failing check returns from the test at once; the guard puts the variable back on that way
    // out too, so later tests do not inherit it.
    const auto restore = qScopeGuard([&] {
        if (hadConfigHome)
            qputenv("XDG_CONFIG_HOME", configHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    DialogDriver driver;
    const QString program = temp.settingsPath() + QStringLiteral("/pegrail");
    Bar bar(chooseSettingsPath(program), program);
    bar.showBar();
    // Counted after both construction and showBar(): together they may report the failure once.
    QCOMPARE(driver.seen().size(), 1);
    QVERIFY2(driver.seen()[0].text.startsWith(QStringLiteral("Cannot write the settings file")),
             qPrintable(driver.seen()[0].text));
    QVERIFY2(driver.seen()[0].text.contains(QStringLiteral("/config/pegrail/pegrail.INI")),
             qPrintable(driver.seen()[0].text));
    QCOMPARE(hint(bar, 1), QStringLiteral("Right Click for Menu.\rOr Drag & Drop."));
}

void TestStartup::unreadableSettingsAreReportedAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("pipe") << "fifo"
                          << "it is not a regular file";
    QTest::newRow("UTF-16") << "utf16"
                            << "UTF-16";
}

void TestStartup::unreadableSettingsAreReportedAtStart()
{
    // Said once, at start, and the file is never replaced.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TempSettings temp;
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end. It is the byte order mark FF FE and "[POS]" in two bytes a character: 2 + 5 * 2 = 12.
    const QByteArray utf16("\xFF\xFE[\0P\0O\0S\0]\0", 12);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(temp.settingsPath()));
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // start that simply opened the path could hang instead of reporting.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(temp.settingsPath()).constData(), 0644), 0);
    if (kind == QLatin1String("utf16"))
        temp.setContent(utf16);
    DialogDriver driver;
    {
        Bar bar(temp.settingsPath(), temp.programPath());
        bar.showBar();
        QCOMPARE(driver.seen().size(), 1);
        const SeenDialog& seen = driver.seen()[0];
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY2(seen.text.startsWith(QStringLiteral("Cannot read the settings file \"%1\"").arg(temp.settingsPath()))
                     && seen.text.contains(reason),
                 qPrintable(seen.text));
        // Closing normally saves the place. Here it must neither bring up a second box nor put a
        // fresh file where the unreadable one is, which the checks below confirm.
        bar.close();
    }
    QCOMPARE(driver.seen().size(), 1);
    const QFileInfo after(temp.settingsPath());
    if (kind == QLatin1String("folder"))
        QVERIFY(after.isDir());
    else if (kind == QLatin1String("fifo"))
        QVERIFY(after.exists() && !after.isFile());
    else
        QCOMPARE(temp.content(), utf16);
}

void TestStartup::placeOnNoScreenStartsCentred_data()
{
    QTest::addColumn<QByteArray>("pos");
    QTest::addColumn<bool>("kept");
    QTest::newRow("far below") << QByteArray("Top=99999999\nLeft=140\n") << false;
    QTest::newRow("far left") << QByteArray("Top=250\nLeft=-5000\n") << false;
    // At -289 a bar 290 wide has just one column left, at x = 0. That is enough for the place to
    // be kept.
    QTest::newRow("only the hide strip's edge shows") << QByteArray("Top=250\nLeft=-289\n") << true;
    QTest::newRow("partly below") << QByteArray("Top=590\nLeft=140\n") << true;
}

void TestStartup::placeOnNoScreenStartsCentred()
{
    QFETCH(QByteArray, pos);
    QFETCH(bool, kept);
    // ShowLater puts off the bar until show(), which leaves time to write the place into the file
    // first.
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    temp.setContent("[POS]\n" + pos);
    // Read back from the file as numbers, so the expected position and the numbers in the message
    // need no columns of their own.
    const int top = Profile::read(temp.settingsPath(), "POS", "Top", 10).toInt();
    const int left = Profile::read(temp.settingsPath(), "POS", "Left", 10).toInt();
    shown.show();
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    if (kept) {
        QCOMPARE(bar.pos(), QPoint(left, top));
        QVERIFY(driver.seen().isEmpty());
        return;
    }
    const QRect screen = bar.screen()->geometry();
    QVERIFY(qAbs(bar.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(bar.geometry().center().y() - screen.center().y()) <= 1);
    QCOMPARE(driver.texts(),
             QStringList{QStringLiteral("The saved place of the bar (Left %1, Top %2) is on no screen: the "
                                        "bar starts in the middle of the screen.")
                             .arg(left)
                             .arg(top)});
    // The place that shows the bar is the one saved, so coming back from hiding finds it.
    const QPoint centred = bar.pos();
    // Hiding and coming back uses the remembered place. If that were still the one off the screen,
    // the bar would return to where nobody sees it. The last check makes sure that this round trip
    // reports nothing more.
    hideByStrip(bar);
    touchStrip(bar);
    QTRY_COMPARE(bar.pos(), centred);
    QCOMPARE(driver.seen().size(), 1);
}

PEGRAIL_TEST_MAIN(TestStartup)
#include "test_startup.moc"
