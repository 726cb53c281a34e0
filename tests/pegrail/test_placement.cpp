// SPDX-License-Identifier: MIT
// Placement of the bar: dragging by the position icon, hiding and coming back, stacking.
#include "bar/bar.h"
#include "bar/bargeometry.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace BarDriver;

namespace {

QByteArray pos(const TempSettings& temp, const char* key)
{
    return Profile::read(temp.settingsPath(), "POS", key, 10);
}

// The windows listed under the application's title, other than the bar's own.
QList<QWindow*> standIns(const Bar& bar)
{
    QList<QWindow*> found;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window != bar.windowHandle() && window->title() == QStringLiteral("pegrail") && window->isVisible())
            found.append(window);
    return found;
}

// Centred on the desktop: as much of it left and above the bar as right and below.
QPoint centred(const Bar& bar)
{
    const QRect desktop = bar.screen()->availableGeometry();
    return desktop.topLeft() + QPoint((desktop.width() - bar.width()) / 2, (desktop.height() - bar.height()) / 2);
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dragByPositionIcon_data();
    void dragByPositionIcon();
    void hideAndReturn();
    void pointerArrivingOnTheSliverBringsTheBarBack();
    void hideMeAfterAClickKeepsTopAndSavesNothing();
    void closeWhereSavedSaysNothingWhileAnotherHoldsTheLock();
    void hiddenBarComesBackCentredOnMissingOrBadCoordinates();
    void barDraggedToLeftEdgeCountsAsHidden();
    void stayOnTopCommands();
    void waylandSessionSavesOnlyDrags();
    void hiddenBarKeepsItsTaskbarEntry();
    void closingTheEntryClosesTheBar();
};

void TestPlacement::dragByPositionIcon_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void TestPlacement::dragByPositionIcon()
{
    QFETCH(Qt::MouseButton, button);
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    QWidget* icon = control(bar, "Image11");
    QTest::mousePress(icon, button, {}, QPoint(4, 4));
    QTest::mouseMove(icon, QPoint(14, 9));
    QTRY_COMPARE(bar.pos(), QPoint(150, 255));
    // Nothing is saved until the release.
    QCOMPARE(pos(temp, "Left"), QByteArray("140"));
    QTest::mouseRelease(icon, button, {}, QPoint(4, 4));
    QCOMPARE(pos(temp, "Top"), QByteArray("255"));
    QCOMPARE(pos(temp, "Left"), QByteArray("150"));
    QVERIFY(!menuShown(bar));
}

void TestPlacement::hideAndReturn()
{
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    const QByteArray before = temp.content();
    QVERIFY(hintOf(control(bar, "Image13")).isEmpty());
    QTest::mouseClick(control(bar, "Image13"), Qt::LeftButton, {}, QPoint(1, 10));
    QTRY_COMPARE(bar.pos(), QPoint(-287, 250));
    QVERIFY(isHidden(bar));
    QCOMPARE(temp.content(), before);
    touchStrip(bar);
    QTRY_COMPARE(bar.pos(), QPoint(140, 250));
    QCOMPARE(hintOf(control(bar, "Image13")), QStringLiteral("Click to Hide"));
    QCOMPARE(temp.content(), before);
}

void TestPlacement::pointerArrivingOnTheSliverBringsTheBarBack()
{
    // A compositor may tell the bar only that the pointer entered the sliver, coming from a
    // window of another program, and no move after it. A sliver shown under the resting pointer
    // hears of an entry too: that is no touch.
    ShownBar shown;
    Bar& bar = shown.bar();
    QTest::mouseClick(control(bar, "Image13"), Qt::LeftButton, {}, QPoint(1, 10));
    QTRY_VERIFY(isHidden(bar) && bar.x() == BarGeometry::HiddenLeft);
    QWidget* strip = control(bar, "Image13");
    const auto enterAt = [strip](QPoint global) {
        const QPointF local = strip->mapFromGlobal(QPointF(global));
        QEnterEvent enter(local, local, QPointF(global));
        QCoreApplication::sendEvent(strip, &enter);
    };
    enterAt(QCursor::pos());
    QCoreApplication::processEvents();
    QCOMPARE(bar.pos(), QPoint(BarGeometry::HiddenLeft, 250));
    enterAt(strip->mapToGlobal(QPoint(2, 12)));
    QTRY_COMPARE(bar.pos(), QPoint(140, 250));
}

void TestPlacement::hideMeAfterAClickKeepsTopAndSavesNothing()
{
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    bar.move(400, 90);
    const QByteArray before = temp.content();
    // An empty button opens nothing, and the bar hides all the same.
    QTest::mouseClick(control(bar, "Image1"), Qt::LeftButton);
    QTRY_COMPARE(bar.pos(), QPoint(-287, 90));
    QCOMPARE(temp.content(), before);
    touchStrip(bar);
    QTRY_COMPARE(bar.pos(), QPoint(140, 250));
}

void TestPlacement::closeWhereSavedSaysNothingWhileAnotherHoldsTheLock()
{
    // Another program holds the settings folder's lock, as every writer takes it; the bar
    // stands where it was saved, so closing has nothing to write.
    ShownBar shown(ShownBar::AnswerBoxes);
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    QCOMPARE(bar.pos(), QPoint(140, 250));
    const QByteArray before = temp.content();
    const int holder = ::open(QFile::encodeName(temp.folder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    const auto release = qScopeGuard([&] { ::close(holder); });
    QCOMPARE(::flock(holder, LOCK_EX), 0);
    bar.close();
    QCOMPARE(driver.texts(), QStringList());
    QCOMPARE(temp.content(), before);
}

void TestPlacement::hiddenBarComesBackCentredOnMissingOrBadCoordinates()
{
    ShownBar shown("[POS]\nTop=70\n", ShownBar::AnswerBoxes);
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    hideByStrip(bar);
    touchStrip(bar);
    QTRY_COMPARE(bar.pos(), QPoint(centred(bar).x(), 70));

    // A bad number: reported once a run, and the bar still comes back.
    Profile::write(temp.settingsPath(), "POS", "Left", "west");
    for (int round = 0; round < 3; ++round) {
        hideByStrip(bar);
        touchStrip(bar);
        QTRY_COMPARE(bar.pos(), QPoint(centred(bar).x(), 70));
    }
    QCOMPARE(driver.texts(), QStringList{QStringLiteral("'west' is not a valid integer value.")});
}

void TestPlacement::barDraggedToLeftEdgeCountsAsHidden()
{
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    QWidget* icon = control(bar, "Image11");
    QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(icon, QPoint(4 - 140, 4));
    QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(pos(temp, "Left"), QByteArray("0"));
    // Counted as hidden, the bar saves nothing as it closes, and goes back to its saved place.
    Profile::write(temp.settingsPath(), "POS", "Left", "60");
    const QByteArray before = temp.content();
    bar.close();
    QCOMPARE(temp.content(), before);
    QCOMPARE(bar.pos(), QPoint(60, 250));
}

void TestPlacement::stayOnTopCommands()
{
    ShownBar shown(ShownBar::AnswerBoxes);
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    const auto run = [&](const char* name) { runMenuCommand(bar, 1, name); };
    run("AlwaysonTop1");
    QVERIFY(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(bar.isVisible());
    QCOMPARE(Profile::read(temp.settingsPath(), "FORM_STYLE", "StayOnTop", 80), QByteArray("YES"));
    // Written again each time, even unchanged.
    Profile::write(temp.settingsPath(), "FORM_STYLE", "StayOnTop", "x");
    run("AlwaysonTop1");
    QCOMPARE(Profile::read(temp.settingsPath(), "FORM_STYLE", "StayOnTop", 80), QByteArray("YES"));
    // Drops still work.
    dragAndDrop(bar, {temp.writeScript(QStringLiteral("a.sh"), "#!/bin/sh\n")}, {buttonCentre(bar, 2)});
    QTRY_COMPARE(driver.seen().size(), 1);
    run("ShowNormal1");
    QVERIFY(!(bar.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(bar.isVisible());
    QCOMPARE(Profile::read(temp.settingsPath(), "FORM_STYLE", "StayOnTop", 80), QByteArray(""));
    dragAndDrop(bar, {temp.writeScript(QStringLiteral("b.sh"), "#!/bin/sh\n")}, {buttonCentre(bar, 2)});
    QTRY_COMPARE(driver.seen().size(), 2);
    QCOMPARE(driver.texts().last(), QStringLiteral("The Program was Setup in Position 2."));
}

void TestPlacement::waylandSessionSavesOnlyDrags()
{
    // A Wayland compositor puts the bar where it likes (sway centres it): closing must not take
    // that for the user's place. Without a compositor to carry it, the bar drags itself.
    qputenv("WAYLAND_DISPLAY", "wayland-test");
    const auto restore = qScopeGuard([] { qunsetenv("WAYLAND_DISPLAY"); });
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    QWidget* icon = control(bar, "Image11");
    QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseMove(icon, QPoint(14, 9));
    QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(14, 9));
    QCOMPARE(bar.pos(), QPoint(150, 255));
    QCOMPARE(pos(temp, "Left"), QByteArray("150"));
    bar.move(367, 370);
    const QByteArray before = temp.content();
    bar.close();
    QCOMPARE(temp.content(), before);
}

void TestPlacement::hiddenBarKeepsItsTaskbarEntry()
{
    ShownBar shown("[POS]\nTop=200\nLeft=300\n");
    Bar& bar = shown.bar();
    // Shown, the bar itself is the entry, under the application's title.
    QCOMPARE(bar.windowHandle()->title(), QStringLiteral("pegrail"));
    QVERIFY(standIns(bar).isEmpty());
    for (int round = 0; round < 3; ++round) {
        hideByStrip(bar);
        QTRY_COMPARE(bar.pos(), QPoint(BarGeometry::HiddenLeft, 200));
        // Hidden, a minimised stand-in with the bar's title and icon keeps the entry.
        const QList<QWindow*> entries = standIns(bar);
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.first()->windowStates() & Qt::WindowMinimized);
        QVERIFY(!entries.first()->icon().isNull());
        // Activated from the taskbar, it brings the bar back with button 1 focused.
        entries.first()->setWindowStates(Qt::WindowNoState);
        entries.first()->requestActivate();
        QTRY_COMPARE(bar.pos(), QPoint(300, 200));
        QVERIFY(standIns(bar).isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        QCOMPARE(QApplication::focusWidget(), control(bar, "Image1"));
    }
}

void TestPlacement::closingTheEntryClosesTheBar()
{
    ShownBar shown("[POS]\nTop=200\nLeft=300\n");
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    hideByStrip(bar);
    QTRY_COMPARE(bar.pos(), QPoint(BarGeometry::HiddenLeft, 200));
    const QByteArray before = temp.content();
    QWindow* entry = standIns(bar).value(0);
    QVERIFY(entry);
    entry->close();
    QTRY_VERIFY(!bar.isVisible());
    QVERIFY(standIns(bar).isEmpty());
    // Closed while hidden, the bar keeps its saved place.
    QCOMPARE(temp.content(), before);
}

PEGRAIL_TEST_MAIN(TestPlacement)
#include "test_placement.moc"
