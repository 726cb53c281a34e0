// SPDX-License-Identifier: MIT
// The bar without a mouse: focus order and mark, Return and Space as a left click, the menu
// from the Menu key or Shift+F10 acting on the focused button, the program list by keyboard.
// Keys go through the window, as the window system delivers them.
#include "bar/bar.h"
#include "bar/barbutton.h"
#include "bar/bargeometry.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/startlog.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QWindow>

using namespace BarDriver;

namespace {

struct KeyboardFixture {
    ShownBar shown;
    const TempSettings& temp = shown.temp;
    DialogDriver& driver = shown.driver();
    StartLog log{temp.filePath(QStringLiteral("started.log"))};
    Bar* const bar = &shown.bar();

    explicit KeyboardFixture(const QByteArray& settings = {})
        : shown(settings, ShownBar::AnswerBoxes)
    {
        bar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bar));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(bar->windowHandle(), key, modifiers);
    }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // A program that notes that it was started.
    QByteArray loggingProgram(const QString& name) { return QFile::encodeName(log.writeScript(temp.filePath(name))); }
};

// The rectangle, in logical pixels, of every pixel in which two pictures of the bar differ.
QRect differences(const QImage& a, const QImage& b, qreal dpr)
{
    // Grows by one-pixel rectangles and stays empty if the pictures match. With a ratio of 2,
    // image pixel 30 becomes logical pixel 15, which makes the result comparable with widget
    // geometry. Both pictures must have the same size.
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(int(x / dpr), int(y / dpr), 1, 1);
    return changed;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void focusMovesInOrderAndOnlyTheKeyboardShowsTheMark();
    void returnOrSpaceLaunchesTheFocusedButton_data();
    void returnOrSpaceLaunchesTheFocusedButton();
    void returnOnTheExitIconCloses();
    void insertPutsAFileOnTheFocusedButton_data();
    void insertPutsAFileOnTheFocusedButton();
    void menuKeyOpensTheMenuOfTheFocusedButton_data();
    void menuKeyOpensTheMenuOfTheFocusedButton();
    void programListByKeyboard();
    void escapeOnTheBarDoesNothing();
    void returnActsAtOnceOnButtonOne_data();
    void returnActsAtOnceOnButtonOne();
    void arrowsOnThePositionIconMoveTheBar_data();
    void arrowsOnThePositionIconMoveTheBar();
    void returnOrSpaceOnTheHideStripHides_data();
    void returnOrSpaceOnTheHideStripHides();
    void recallBringsTheBarBackWithButtonOneFocused();
    void keysOfTheBarWaitWhileTheMenuOrAModalWindowIsUp();
    void keyCommandsAreActionsOfTheirControl_data();
    void keyCommandsAreActionsOfTheirControl();
};

void TestKeyboard::focusMovesInOrderAndOnlyTheKeyboardShowsTheMark()
{
    KeyboardFixture f;
    // Button 1 has the focus from the start, but no mark shows until a key is used.
    QCOMPARE(f.focused(), QStringLiteral("Image1"));
    const QImage plain = f.bar->grab().toImage();

    f.key(Qt::Key_Tab);
    QCOMPARE(f.focused(), QStringLiteral("Image2"));
    const QImage marked = f.bar->grab().toImage();
    const QRect mark = differences(plain, marked, f.bar->devicePixelRatioF());
    QVERIFY(!mark.isEmpty());
    QVERIFY2(control(*f.bar, QStringLiteral("Panel2"))->geometry().contains(mark), "the mark lies on button 2");

    // Tab reaches every control: the buttons, the exit icon, the hide strip, the position icon.
    QStringList order;
    for (int i = 0; i < 12; ++i) {
        f.key(Qt::Key_Tab);
        order << f.focused();
    }
    QCOMPARE(order,
             (QStringList{"Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10", "Image12",
                          "Image13", "Image11", "Image1"}));
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f.focused(), QStringLiteral("Image11"));
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f.focused(), QStringLiteral("Image13"));
    // The arrow keys go round the buttons, the exit icon and the hide strip.
    f.key(Qt::Key_Right);
    QCOMPARE(f.focused(), QStringLiteral("Image1"));
    f.key(Qt::Key_Left);
    QCOMPARE(f.focused(), QStringLiteral("Image13"));
    f.key(Qt::Key_Left);
    QCOMPARE(f.focused(), QStringLiteral("Image12"));
    f.key(Qt::Key_Up);
    QCOMPARE(f.focused(), QStringLiteral("Image10"));
    f.key(Qt::Key_Home);
    QCOMPARE(f.focused(), QStringLiteral("Image1"));
    f.key(Qt::Key_Down);
    QCOMPARE(f.focused(), QStringLiteral("Image2"));

    // A mouse press hides the mark: the bar looks as before any key.
    QWidget* position = control(*f.bar, QStringLiteral("Image11"));
    QTest::mousePress(position, Qt::LeftButton);
    QTest::mouseRelease(position, Qt::LeftButton);
    QCOMPARE(f.bar->grab().toImage(), plain);
    // A deactivated bar shows no mark either.
    f.key(Qt::Key_Right);
    QVERIFY(f.bar->grab().toImage() != plain);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(f.bar->grab().toImage(), plain);
}

void TestKeyboard::returnOrSpaceLaunchesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Qt has separate key codes for the main Return key and the keypad's Enter, so each needs a
    // row.
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void TestKeyboard::returnOrSpaceLaunchesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    KeyboardFixture f;
    f.temp.setContent("[BUTTON_3]\n1=" + f.loggingProgram(QStringLiteral("first"))
                      + "\n2=" + f.loggingProgram(QStringLiteral("second")) + "\n");
    for (int i = 0; i < 2; ++i)
        f.key(Qt::Key_Right);
    QCOMPARE(f.focused(), QStringLiteral("Image3"));
    f.key(key);
    QCOMPARE(f.bar->x(), BarGeometry::HiddenLeft);
    QTRY_COMPARE(namesOf(f.log.startsInOrder()), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QVERIFY(!menuShown(*f.bar));
    QVERIFY(f.driver.seen().isEmpty());
}

void TestKeyboard::returnOnTheExitIconCloses()
{
    KeyboardFixture f;
    f.key(Qt::Key_End);
    // End goes to the exit icon, although the hide strip comes after it in the ring.
    QCOMPARE(f.focused(), QStringLiteral("Image12"));
    f.key(Qt::Key_Return);
    QVERIFY(!f.bar->isVisible());
}

void TestKeyboard::insertPutsAFileOnTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The modifier is wrapped because the value must have exactly the column's type; a bare
    // enumerator is a different type and would be rejected when the row is filled.
    QTest::newRow("Insert") << Qt::Key_Insert << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("+") << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("+ on the keypad") << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestKeyboard::insertPutsAFileOnTheFocusedButton()
{
    // Without a drag: the file is chosen in a dialog and stored as a drop of it on that button
    // would be, with the same message, face and spoken name; Return then launches it.
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    KeyboardFixture f("[BUTTON_3]\n1=x\n");
    const QByteArray program = f.loggingProgram(QStringLiteral("added"));
    for (int i = 0; i < 2; ++i)
        f.key(Qt::Key_Right);
    QString title;
    QString folder;
    f.driver.answer([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        title = files->windowTitle();
        folder = files->directory().absolutePath();
        // Typed in full into the name field, as the user may.
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFile::decodeName(program));
        QTest::keyClick(files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    f.key(key, modifiers);
    QTRY_COMPARE(f.driver.seen().size(), 2);
    QCOMPARE(f.driver.seen().last().text, QStringLiteral("The Program was Setup in Position 1."));
    QCOMPARE(title, QStringLiteral("Choose a Program or Document for Button 3"));
    QCOMPARE(folder, QDir::homePath());
    QCOMPARE(Profile::read(f.temp.settingsPath(), "BUTTON_3", "1", Profile::Whole), program);
    QCOMPARE(hint(*f.bar, 3), QFile::decodeName(program));
    QCOMPARE(QAccessible::queryAccessibleInterface(BarDriver::button(*f.bar, 3))->text(QAccessible::Name),
             QStringLiteral("added"));
    QCOMPARE(f.focused(), QStringLiteral("Image3"));
    f.key(Qt::Key_Return);
    QTRY_COMPARE(namesOf(f.log.startsInOrder()), QStringList{QStringLiteral("added")});

    // Cancelled, nothing changes.
    f.bar->recall();
    QTRY_VERIFY(!isHidden(*f.bar));
    for (int i = 0; i < 2; ++i)
        f.key(Qt::Key_Right);
    const QByteArray before = f.temp.content();
    f.key(key, modifiers);
    QTRY_COMPARE(f.driver.seen().size(), 3);
    QCOMPARE(f.temp.content(), before);
}

void TestKeyboard::menuKeyOpensTheMenuOfTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Menu") << Qt::Key_Menu << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+F10") << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestKeyboard::menuKeyOpensTheMenuOfTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    KeyboardFixture f;
    for (int i = 0; i < 3; ++i)
        f.key(Qt::Key_Right);

    f.key(key, modifiers);
    QMenu* menu = BarDriver::menu(*f.bar);
    QVERIFY(menu->isVisible());
    // Below the button, with its first command ready for the keyboard.
    const QWidget* panel = control(*f.bar, QStringLiteral("Panel4"));
    QCOMPARE(menu->pos(), panel->mapToGlobal(QPoint(0, panel->height())));
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("DeletePrograms1"));

    // Up twice (past "Exit") to "Properties...", into it, up to its last command.
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("Properties1"));
    QTest::keyClick(menu, Qt::Key_Right);
    auto* properties = menu->findChild<QMenu*>(QStringLiteral("Properties1"));
    QTRY_VERIFY(properties->isVisible());
    QTest::keyClick(properties, Qt::Key_Up);
    QCOMPARE(properties->activeAction()->objectName(), QStringLiteral("DeleteGroupIcon1"));
    f.driver.press(QMessageBox::No);
    QTest::keyClick(properties, Qt::Key_Return);
    QTRY_COMPARE(f.driver.texts(), QStringList{"Are you sure you want to Delete the Group Icon for Button 4?"});
    QVERIFY(!menu->isVisible());

    // The exit icon has no menu.
    f.key(Qt::Key_End);
    f.key(key, modifiers);
    QVERIFY(!menu->isVisible());
}

void TestKeyboard::programListByKeyboard()
{
    KeyboardFixture f;
    const QByteArray first = f.loggingProgram(QStringLiteral("first"));
    const QByteArray second = f.loggingProgram(QStringLiteral("second"));
    f.temp.setContent("[BUTTON_2]\n1=" + first + "\n2=" + second + "\n");
    f.key(Qt::Key_Right);

    // "Delete Programs", the menu's first command: the list takes the keyboard on its first
    // line; Escape closes it and the button has the focus again.
    f.key(Qt::Key_Menu);
    QTest::keyClick(BarDriver::menu(*f.bar), Qt::Key_Return);
    auto* list = f.bar->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    QVERIFY(list && list->isVisible());
    QTRY_COMPARE(f.focused(), QStringLiteral("ListBox1"));
    QCOMPARE(list->currentRow(), 0);
    f.key(Qt::Key_Tab);
    QCOMPARE(f.focused(), QStringLiteral("ListBox1"));
    f.key(Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QCOMPARE(f.focused(), QStringLiteral("Image2"));

    // Again: down to position 2, Return asks, Yes deletes it.
    f.key(Qt::Key_Menu);
    QTest::keyClick(BarDriver::menu(*f.bar), Qt::Key_Return);
    QTRY_COMPARE(f.focused(), QStringLiteral("ListBox1"));
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Down);
    f.driver.press(QMessageBox::Yes);
    f.key(Qt::Key_Return);
    QCOMPARE(f.driver.texts(), QStringList{"Are you sure you want to Delete the Program from Position 2?"});
    QCOMPARE(position(f.temp, 2, 2), QByteArray());
    QCOMPARE(position(f.temp, 2, 1), first);
    QVERIFY(!list->isVisible());
    // The window manager activates the bar again once the question has gone (the offscreen
    // platform does not): the button has the focus.
    f.bar->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.bar));
    QCOMPARE(f.focused(), QStringLiteral("Image2"));

    // Return on the first line closes the list without deleting.
    f.key(Qt::Key_Menu);
    QTest::keyClick(BarDriver::menu(*f.bar), Qt::Key_Return);
    QTRY_COMPARE(f.focused(), QStringLiteral("ListBox1"));
    f.key(Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(position(f.temp, 2, 1), first);
    QCOMPARE(f.driver.seen().size(), 1);
}

void TestKeyboard::escapeOnTheBarDoesNothing()
{
    KeyboardFixture f;
    const QByteArray before = f.temp.content();
    const QPoint place = f.bar->pos();
    f.key(Qt::Key_Escape);
    // Moves the focus to button 2 and brings up the mark, so Escape is tried both before and after
    // keyboard use has begun.
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Escape);
    QVERIFY(f.bar->isVisible());
    QCOMPARE(f.bar->pos(), place);
    QCOMPARE(f.focused(), QStringLiteral("Image2"));
    QCOMPARE(f.temp.content(), before);
    QVERIFY(f.driver.seen().isEmpty());
}

void TestKeyboard::returnActsAtOnceOnButtonOne_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Menu") << Qt::Key_Menu << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("Shift+F10") << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestKeyboard::returnActsAtOnceOnButtonOne()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    KeyboardFixture f;
    f.temp.setContent("[BUTTON_1]\n1=" + f.loggingProgram(QStringLiteral("first")) + "\n");
    // No Tab first: the bar's first key acts on button 1.
    f.key(key, modifiers);
    if (key == Qt::Key_Return) {
        QTRY_COMPARE(namesOf(f.log.startsInOrder()), QStringList{QStringLiteral("first")});
        return;
    }
    QMenu* menu = BarDriver::menu(*f.bar);
    QVERIFY(menu->isVisible());
    const QWidget* panel = control(*f.bar, QStringLiteral("Panel1"));
    QCOMPARE(menu->pos(), panel->mapToGlobal(QPoint(0, panel->height())));
    menu->close();
}

void TestKeyboard::arrowsOnThePositionIconMoveTheBar_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("Right") << Qt::Key_Right << Qt::KeyboardModifiers(Qt::NoModifier) << QPoint(1, 0);
    QTest::newRow("Left") << Qt::Key_Left << Qt::KeyboardModifiers(Qt::NoModifier) << QPoint(-1, 0);
    QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::NoModifier) << QPoint(0, -1);
    QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::NoModifier) << QPoint(0, 1);
    QTest::newRow("Shift+Right") << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(10, 0);
    QTest::newRow("Shift+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, -10);
    QTest::newRow("Ctrl+Right moves nothing")
        << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(0, 0);
}

void TestKeyboard::arrowsOnThePositionIconMoveTheBar()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, moved);
    KeyboardFixture f("[POS]\nTop=200\nLeft=300\n");
    // The arrows never stop at the position icon, so it is reached backwards with Shift+Tab from
    // button 1.
    f.key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(f.focused(), QStringLiteral("Image11"));
    f.key(key, modifiers);
    f.key(key, modifiers);
    // Shift+Up, for example, gives (300, 200) + 2 * (0, -10) = (300, 180). The second press also
    // proves that the focus stayed on the icon after the first.
    const QPoint expected = QPoint(300, 200) + 2 * moved;
    QCOMPARE(f.bar->pos(), expected);
    // Saved as a drag saves it, at once.
    QCOMPARE(Profile::read(f.temp.settingsPath(), "POS", "Left", 10), QByteArray::number(expected.x()));
    QCOMPARE(Profile::read(f.temp.settingsPath(), "POS", "Top", 10), QByteArray::number(expected.y()));
    QCOMPARE(f.focused(), QStringLiteral("Image11"));
}

void TestKeyboard::returnOrSpaceOnTheHideStripHides_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void TestKeyboard::returnOrSpaceOnTheHideStripHides()
{
    QFETCH(Qt::Key, key);
    KeyboardFixture f("[POS]\nTop=200\nLeft=300\n");
    const QByteArray before = f.temp.content();
    f.key(Qt::Key_End);
    f.key(Qt::Key_Right);
    QCOMPARE(f.focused(), QStringLiteral("Image13"));
    f.key(key);
    QTRY_COMPARE(f.bar->pos(), QPoint(BarGeometry::HiddenLeft, 200));
    QCOMPARE(f.temp.content(), before);
}

void TestKeyboard::recallBringsTheBarBackWithButtonOneFocused()
{
    KeyboardFixture f("[POS]\nTop=200\nLeft=300\n");
    f.key(Qt::Key_End);
    hideByStrip(*f.bar);
    QTRY_COMPARE(f.bar->pos(), QPoint(BarGeometry::HiddenLeft, 200));
    f.bar->recall();
    QTRY_COMPARE(f.bar->pos(), QPoint(300, 200));
    QVERIFY(QTest::qWaitForWindowActive(f.bar));
    QCOMPARE(f.focused(), QStringLiteral("Image1"));
}

void TestKeyboard::keysOfTheBarWaitWhileTheMenuOrAModalWindowIsUp()
{
    // The file dialog is up, but the keyboard focus stayed on button 3 (a window manager that
    // did not hand the focus over): Return reaches the bar's window, and launches nothing.
    KeyboardFixture f;
    f.temp.setContent("[BUTTON_3]\n1=" + f.loggingProgram(QStringLiteral("first")) + "\n");
    for (int i = 0; i < 2; ++i)
        f.key(Qt::Key_Right);
    f.driver.answer([&](QWidget* dialog) {
        // Wherever the focus went, the keys of the bar's controls wait.
        for (QAction* action : BarDriver::button(*f.bar, 3)->actions())
            QVERIFY(!action->isEnabled());
        // Where the dialog has not taken the focus yet (a busy machine gives it sooner).
        if (f.focused() == QLatin1String("Image3"))
            f.key(Qt::Key_Return);
        static_cast<QDialog*>(dialog)->reject();
    });
    f.key(Qt::Key_Insert);
    QTRY_COMPARE(f.driver.seen().size(), 1);
    // A launch hides the bar at once.
    QVERIFY(!BarDriver::isHidden(*f.bar));

    // The menu is open on button 3: Insert goes to the menu, where it does nothing.
    f.key(Qt::Key_Menu);
    QMenu* menu = BarDriver::menu(*f.bar);
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Insert);
    QVERIFY(menu->isVisible());
    QCOMPARE(f.driver.seen().size(), 1);
    menu->close();

    // Once they have gone, the keys act again: one start, of this Return.
    f.key(Qt::Key_Return);
    QVERIFY(BarDriver::isHidden(*f.bar));
    QTRY_VERIFY(!f.log.starts().isEmpty());
    QTRY_VERIFY(f.log.allLogged());
    QCOMPARE(namesOf(f.log.startsInOrder()), QStringList{QStringLiteral("first")});
}

void TestKeyboard::keyCommandsAreActionsOfTheirControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("a button") << QStringLiteral("Image3")
                              << QStringList{"Return", "Enter", "Menu", "Shift+F10", "Ins", "+", "Shift++"};
    QTest::newRow("the exit icon") << QStringLiteral("Image12") << QStringList{"Return", "Enter"};
    QTest::newRow("the position icon") << QStringLiteral(
        "Image11") << QStringList{"Left", "Right", "Up", "Down", "Shift+Left", "Shift+Right", "Shift+Up", "Shift+Down"};
    QTest::newRow("the hide strip") << QStringLiteral("Image13") << QStringList{"Return", "Enter", "Space"};
}

void TestKeyboard::keyCommandsAreActionsOfTheirControl()
{
    // What a key starts is an action with its shortcuts, on the control that has the focus
    // only; the keys that move the focus are no action.
    QFETCH(QString, control);
    QFETCH(QStringList, keys);
    KeyboardFixture f;
    QStringList shortcuts;
    for (const QAction* action : BarDriver::control(*f.bar, control)->actions()) {
        QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
        for (const QKeySequence& key : action->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
    }
    shortcuts.sort();
    keys.sort();
    QCOMPARE(shortcuts, keys);
}

PEGRAIL_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
