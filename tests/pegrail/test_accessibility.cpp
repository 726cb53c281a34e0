// SPDX-License-Identifier: MIT
// What a screen reader learns of the bar: each button's spoken name (its rules are
// test_buttonstore's), its hint as plain text, and a press action that does what a left click
// does; the named position and exit icons.
#include "bar/bar.h"
#include "bar/bargeometry.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/startlog.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>

using namespace BarDriver;

namespace {

// Finds the control by its object name and asks Qt for its accessible interface. Qt owns and
// caches that interface, so callers must not delete it.
QAccessibleInterface* accessible(const Bar& bar, const QString& name)
{
    return QAccessible::queryAccessibleInterface(control(bar, name));
}

} // namespace

// Each test builds its own bar over its own temporary settings, so no test relies on what another
// left behind and they may run in any order.
class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsAndIconsAsAScreenReaderSeesThem();
    void pressActionLaunchesAndHides();
    void showMenuActionOpensTheMenuOfThatButton();
    void barWindowIsDescribedAfterItsFirstPaint();
};

void TestAccessibility::buttonsAndIconsAsAScreenReaderSeesThem()
{
    // With no settings given, all ten buttons must report themselves as empty.
    ShownBar shown(ShownBar::AnswerBoxes);
    Bar& bar = shown.bar();
    for (int b = 1; b <= 10; ++b) {
        QAccessibleInterface* button = accessible(bar, QStringLiteral("Image%1").arg(b));
        QVERIFY(button);
        QCOMPARE(button->role(), QAccessible::Button);
        // The name is waited for because the bar fills it in after its first paint; a plain
        // comparison here could run too early.
        QTRY_COMPARE(button->text(QAccessible::Name), QStringLiteral("Button %1, empty").arg(b));
        // The hint without markup, its line break as a line break.
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Right Click for Menu.\nOr Drag & Drop."));
        QVERIFY(button->state().focusable);
        QVERIFY(button->actionInterface());
        const QStringList actions = button->actionInterface()->actionNames();
        QVERIFY(actions.contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(actions.contains(QAccessibleActionInterface::showMenuAction()));
    }

    QAccessibleInterface* position = accessible(bar, QStringLiteral("Image11"));
    QCOMPARE(position->text(QAccessible::Name), QStringLiteral("Move or hide the bar"));
    QCOMPARE(position->text(QAccessible::Description), QStringLiteral("Position"));
    // Unlike the ten buttons and the exit icon, the position icon must not offer a press.
    QVERIFY(!position->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QAccessibleInterface* exit = accessible(bar, QStringLiteral("Image12"));
    QCOMPARE(exit->role(), QAccessible::Button);
    QCOMPARE(exit->text(QAccessible::Name), QStringLiteral("Exit"));
    QVERIFY(exit->state().focusable);
    // The exit press comes last because it takes the bar off the screen, and the checks above need
    // it shown.
    exit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!bar.isVisible());
}

void TestAccessibility::pressActionLaunchesAndHides()
{
    // The script lies in the folder that this object owns, and the settings must name the script.
    // So the object comes first, and the bar is shown only once the settings can be written.
    ShownBar shown(ShownBar::AnswerBoxes | ShownBar::ShowLater);
    StartLog log(shown.temp.filePath(QStringLiteral("started.log")));
    const QString program = log.writeScript(shown.temp.filePath(QStringLiteral("tool.sh")));
    shown.show("[BUTTON_6]\n1=" + QFile::encodeName(program) + "\n");
    Bar& bar = shown.bar();
    QAccessibleInterface* button = accessible(bar, QStringLiteral("Image6"));
    QTRY_COMPARE(button->text(QAccessible::Name), QStringLiteral("tool.sh"));
    // The name is only the last part of the path, while the description carries the whole path.
    QCOMPARE(button->text(QAccessible::Description), program);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Hiding here means moving the bar to HiddenLeft, so the test watches its x coordinate and not
    // its visibility.
    QTRY_COMPARE(bar.x(), BarGeometry::HiddenLeft);
    // The script runs as a process of its own and may log its start late, hence the wait.
    QTRY_COMPARE(log.starts().size(), 1);
    QVERIFY(shown.driver().seen().isEmpty());
}

void TestAccessibility::showMenuActionOpensTheMenuOfThatButton()
{
    // Button 8 is neither the first nor the last, so the question at the end shows that the menu
    // remembered which button opened it.
    ShownBar shown(ShownBar::AnswerBoxes);
    Bar& bar = shown.bar();
    DialogDriver& driver = shown.driver();
    accessible(bar, QStringLiteral("Image8"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(menuShown(bar));
    menu(bar)->hide();
    // The answer is arranged before the trigger that raises the question. The texts are compared
    // without a wait, so the question must have been asked by the time trigger() returns.
    driver.press(QMessageBox::No);
    bar.findChild<QAction*>(QStringLiteral("DeleteGroupIcon1"))->trigger();
    QCOMPARE(driver.texts(), QStringList{"Are you sure you want to Delete the Group Icon for Button 8?"});
}

// The form's caption, which no caption bar shows, is what a screen reader says of the window;
// like the buttons' names it is work the first paint need not wait for.
void TestAccessibility::barWindowIsDescribedAfterItsFirstPaint()
{
    // Declared before the bar so that the folder and the driver outlast it: locals are destroyed
    // in reverse order.
    TempSettings temp;
    DialogDriver driver;
    Bar bar(temp.settingsPath(), temp.programPath());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(window);
    // The empty description before showBar() is what gives the later wait its meaning: it shows
    // that the text is set afterwards and not in the constructor.
    QCOMPARE(window->text(QAccessible::Description), QString());
    bar.showBar();
    QTRY_COMPARE(window->text(QAccessible::Description), QStringLiteral("Click Here to Position the Window..."));
    QCOMPARE(bar.accessibleDescription(), QStringLiteral("Click Here to Position the Window..."));
}

PEGRAIL_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
