// SPDX-License-Identifier: MIT
// The program list over the bar and the deletion of a position.
#include "bar/bar.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QMenu>

namespace {

// Expected text of row 0. Because this line comes first, the row number of a program equals its
// position: row 3 is Position 3.
const QString Top = QStringLiteral("CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]");

// Finds the widget by its object name on each call, so no pointer has to be kept between steps of
// a test.
QListWidget* list(const Bar& bar)
{
    return bar.findChild<QListWidget*>(QStringLiteral("ListBox1"));
}

// isVisible() is true only when the panel and its parents are shown, so this says something about
// the list only once the bar itself is on screen.
bool listShown(const Bar& bar)
{
    return bar.findChild<QFrame*>(QStringLiteral("Panel12"))->isVisible();
}

// Copies the texts from top to bottom, so that one comparison checks wording, order and number of
// rows together.
QStringList rows(const Bar& bar)
{
    QStringList result;
    for (int i = 0; i < list(bar)->count(); ++i)
        result.append(list(bar)->item(i)->text());
    return result;
}

// Clicks a line of the list as the user does: scrolled into view, then clicked.
void clickRow(Bar& bar, int row)
{
    QListWidget* box = list(bar);
    QListWidgetItem* item = box->item(row);
    // visualItemRect() is relative to the viewport. For a row outside the visible part, the centre
    // would lie outside it too and the click would miss.
    box->scrollToItem(item);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(item).center());
}

bool hasPicture(const Bar& bar, int b)
{
    return !BarDriver::picture(bar, b).isNull();
}

// All six positions are filled, so a deletion that touched a neighbour would show up in the byte
// comparison of the file.
const QByteArray FullButton3
    = "[BUTTON_3]\n1=/opt/one\n2=/opt/two\n3=/opt/three\n4=/opt/four\n5=/opt/five\n6=/opt/six\n";

} // namespace

// Each test builds its own ShownBar and temporary settings, so no test depends on what another one
// wrote.
class TestProgramList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listShowsEachPosition();
    void yesEmptiesOnlyThePickedPosition();
    void noKeepsTheListThenTopLineWritesNothing();
    void deletingPositionOneBlanksTheButton_data();
    void deletingPositionOneBlanksTheButton();
    void failedWriteIsReported();
};

// Covers the stored values that decide between a path and "is Empty": the one-character "x" at 5,
// the two-character "ab" at 2 and the absent key 4 count as empty, while the three-character "abc"
// is listed. A space inside a path is kept, and the 205-character path at 6 appears uncut.
void TestProgramList::listShowsEachPosition()
{
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QByteArray longPath = "/opt/" + QByteArray(200, 'x');
    const QByteArray content
        = "[BUTTON_3]\n1=/opt/my tools/run\n2=ab\n3=abc\n5=x\n6=" + longPath + "\n[BUTTON_5]\n2=/opt/five/two\n";
    shown.show(content);
    Bar& bar = shown.bar();

    BarDriver::runMenuCommand(bar, 3, "DeletePrograms1");
    QVERIFY(listShown(bar));
    const QStringList expected3{Top,
                                QStringLiteral("Position 1: /opt/my tools/run"),
                                QStringLiteral("Position 2: is Empty"),
                                QStringLiteral("Position 3: abc"),
                                QStringLiteral("Position 4: is Empty"),
                                QStringLiteral("Position 5: is Empty"),
                                QStringLiteral("Position 6: ") + QString::fromLatin1(longPath)};
    QCOMPARE(rows(bar), expected3);
    // Opening the list must select nothing, so that no program looks picked before the user
    // clicks.
    QCOMPARE(list(bar)->currentRow(), -1);
    QVERIFY(list(bar)->selectedItems().isEmpty());

    // The top line closes the list and empties it; nothing is written.
    clickRow(bar, 0);
    QVERIFY(!listShown(bar));
    QCOMPARE(list(bar)->count(), 0);
    QCOMPARE(temp.content(), content);

    // Another button lists its own positions only.
    BarDriver::runMenuCommand(bar, 5, "DeletePrograms1");
    QCOMPARE(rows(bar),
             (QStringList{Top, QStringLiteral("Position 1: is Empty"), QStringLiteral("Position 2: /opt/five/two"),
                          QStringLiteral("Position 3: is Empty"), QStringLiteral("Position 4: is Empty"),
                          QStringLiteral("Position 5: is Empty"), QStringLiteral("Position 6: is Empty")}));
}

// Follows a deletion confirmed with Yes, from the wording of the question to the bytes of the
// file.
void TestProgramList::yesEmptiesOnlyThePickedPosition()
{
    ShownBar shown(FullButton3);
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    // Taken before the deletion, to show at the end that emptying position 3 leaves the button's
    // hint as it was.
    const QString hintBefore = BarDriver::hint(bar, 3);

    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 3, "DeletePrograms1");
    // The answer is set before the click, because the question opens and is answered while the
    // click is being handled.
    driver.press(QMessageBox::Yes);
    clickRow(bar, 3);

    QCOMPARE(driver.seen().size(), 1);
    const SeenDialog& question = driver.seen().first();
    QCOMPARE(question.title, QStringLiteral("Delete Program?"));
    QCOMPARE(question.text, QStringLiteral("Are you sure you want to Delete the Program from Position 3?"));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));

    QByteArray expected = FullButton3;
    // The key stays with an empty value; the line is not removed and later positions do not move
    // up.
    expected.replace("3=/opt/three\n", "3=\n");
    QCOMPARE(temp.content(), expected);
    QVERIFY(!listShown(bar));
    QCOMPARE(list(bar)->count(), 0);
    QCOMPARE(BarDriver::hint(bar, 3), hintBefore);
}

void TestProgramList::noKeepsTheListThenTopLineWritesNothing()
{
    ShownBar shown(FullButton3);
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();

    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 3, "DeletePrograms1");
    driver.press(QMessageBox::No);
    clickRow(bar, 6);

    QCOMPARE(driver.texts(),
             QStringList{QStringLiteral("Are you sure you want to Delete the Program from Position 6?")});
    QVERIFY(listShown(bar));
    // The top line and six positions: after No the list is neither closed nor rebuilt shorter, and
    // the clicked row stays current.
    QCOMPARE(list(bar)->count(), 7);
    QCOMPARE(list(bar)->currentRow(), 6);
    QCOMPARE(temp.content(), FullButton3);

    clickRow(bar, 0);
    QVERIFY(!listShown(bar));
    // Still the one question from before: the top line closes the list without asking.
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(temp.content(), FullButton3);
}

void TestProgramList::deletingPositionOneBlanksTheButton_data()
{
    QTest::addColumn<bool>("groupIcon");
    QTest::newRow("program icon") << false;
    QTest::newRow("group icon") << true;
}

void TestProgramList::deletingPositionOneBlanksTheButton()
{
    QFETCH(bool, groupIcon);
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString program = temp.writeScript(QStringLiteral("tool"), "#!/bin/sh\n");
    QByteArray content = "[BUTTON_2]\n1=" + program.toUtf8() + "\n2=/opt/second\n";
    if (groupIcon) {
        // The picture lies in the test's temporary folder, which lives until the end of the test,
        // so the second bar below can load it as well.
        const QString path = writePicture(temp.filePath(QStringLiteral("group.png")), QSize(32, 32), Qt::red);
        content += "[ICON]\n2=" + path.toUtf8() + "\n[HINT]\n2=Tools\n";
    }
    shown.show(content);
    Bar& bar = shown.bar();
    // The starting state: a stored [HINT] text wins over the path of position 1, which is the hint
    // otherwise.
    QCOMPARE(BarDriver::hint(bar, 2), groupIcon ? QStringLiteral("Tools") : program);

    DialogDriver driver;
    BarDriver::runMenuCommand(bar, 2, "DeletePrograms1");
    driver.press(QMessageBox::Yes);
    clickRow(bar, 1);

    QCOMPARE(driver.texts(),
             QStringList{QStringLiteral("Are you sure you want to Delete the Program from Position 1?")});
    QVERIFY(!hasPicture(bar, 2));
    // Even a group's own hint gives way here. The text ends in three dots after a deletion but in
    // one dot on a fresh start, and both are compared exactly.
    QCOMPARE(BarDriver::hint(bar, 2), QStringLiteral("Right Click for Menu.\rOr Drag & Drop..."));
    QVERIFY(!listShown(bar));
    QByteArray expected = content;
    expected.replace("1=" + program.toUtf8() + "\n", "1=\n");
    QCOMPARE(temp.content(), expected); // a group icon stays stored

    // The next start shows the group icon again, or a blank button.
    Bar again(temp.settingsPath(), temp.programPath());
    // This bar reads the same file anew. With a group icon the [ICON] and [HINT] entries survived
    // the deletion, so picture and "Tools" return; without one, position 1 is empty and nothing is
    // left to show.
    QCOMPARE(hasPicture(again, 2), groupIcon);
    QCOMPARE(BarDriver::hint(again, 2),
             groupIcon ? QStringLiteral("Tools") : QStringLiteral("Right Click for Menu.\rOr Drag & Drop."));
}

void TestProgramList::failedWriteIsReported()
{
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString program = temp.writeScript(QStringLiteral("tool"), "#!/bin/sh\n");
    shown.show("[BUTTON_4]\n1=" + program.toUtf8() + "\n");
    Bar& bar = shown.bar();

    DialogDriver driver;
    // The list is opened while the file still exists, so that the failure falls on the write and
    // not on reading the positions.
    BarDriver::runMenuCommand(bar, 4, "DeletePrograms1");
    // The settings folder vanishes: the write cannot be done.
    QVERIFY(QDir(temp.folder()).removeRecursively());
    driver.press(QMessageBox::Yes);
    clickRow(bar, 1);

    // First the question, then the error at index 1.
    QCOMPARE(driver.seen().size(), 2);
    const SeenDialog& error = driver.seen().at(1);
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.contains(QStringLiteral("pegrail.INI")), qPrintable(error.text));
    // Nothing looks deleted: the button keeps its face and the list stays up.
    QCOMPARE(BarDriver::hint(bar, 4), program);
    QVERIFY(listShown(bar));
}

PEGRAIL_TEST_MAIN(TestProgramList)
#include "test_programlist.moc"
