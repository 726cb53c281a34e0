// SPDX-License-Identifier: MIT
// Colours of the buttons and of the bar's background.
#include "bar/bar.h"
#include "ini/profile.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QMenu>

using namespace BarDriver;

namespace {

// Runs a command with a driver of its own, which answers the dialogs it opens.
QList<SeenDialog> run(Bar& bar, int b, const char* action, const QList<DialogDriver::Answer>& answers = {})
{
    // The driver lives for this one call, so answers and the record of dialogs do not carry over
    // from one command to the next. The record is returned by value, because the driver is gone
    // once this function ends.
    DialogDriver driver;
    for (const DialogDriver::Answer& answer : answers)
        driver.answer(answer);
    BarDriver::runMenuCommand(bar, b, action);
    return driver.seen();
}

// Picks a colour in the colour dialog; the colour it opened on is appended to `opened`.
DialogDriver::Answer pick(QColor color, QList<QColor>* opened = nullptr)
{
    // Copies the colour and the pointer, since the answer runs after pick() has returned. The list
    // behind `opened` belongs to the caller and has to outlive the command.
    return [=](QWidget* dialog) {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        QVERIFY(colors);
        // Read before setCurrentColor() below, which would replace the colour the dialog opened
        // on.
        if (opened)
            opened->append(colors->currentColor());
        colors->setCurrentColor(color);
        colors->accept();
    };
}

// Gives the colour expected wherever clBtnFace is stored. It is read from the application palette
// on each call, so the tests hold whatever colours the platform style uses.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

// Drives the four colour commands through the bar's menu and checks each result in up to three
// places: the text in the settings file, the colour on the running bar, and the colour on a second
// bar opened on the same file. A button's own colour in SINGLE_COLOR goes before the one for all
// buttons in COLOR, and an empty entry there counts as no colour of its own.
class TestColors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singleColorWinsOverAllButtonsAfterRestart();
    void defaultThenAllButtonsEmptiesSingleColors();
    void tableColorLeavesButtonsAndListAlone();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
};

void TestColors::singleColorWinsOverAllButtonsAfterRestart()
{
    // Declared outside the block below, so the settings file outlives the first bar and the second
    // one can read it.
    TempSettings temp;
    QList<QColor> opened;
    {
        Bar bar(temp.settingsPath(), temp.programPath());
        bar.show();
        run(bar, 1, "ButtonColor1", {pick(QColor(0, 0, 128), &opened)});
        run(bar, 10, "SingleButtonColor1", {pick(QColor(64, 128, 255), &opened)});
        run(bar, 2, "TableColor1", {pick(QColor(1, 2, 3), &opened)});

        // A colour with a name is stored by that name. Others are written as hex with blue first:
        // red 64, green 128, blue 255 are 40, 80 and FF, which gives $00FF8040.
        QCOMPARE(stored(temp, "COLOR", "Buttons"), QByteArray("clNavy"));
        QCOMPARE(stored(temp, "SINGLE_COLOR", "10"), QByteArray("$00FF8040"));
        QCOMPARE(stored(temp, "COLOR", "Table"), QByteArray("$00030201"));
        QCOMPARE(panelColor(bar, 10), QColor(64, 128, 255));
        // Button 3 has no colour of its own, so it shows the colour for all buttons, while button
        // 10 keeps its own.
        QCOMPARE(panelColor(bar, 3), QColor(0, 0, 128));
        QCOMPARE(tableColor(bar), QColor(1, 2, 3));
    }
    // Each dialog opened on the colour chosen last, whichever command chose it.
    QCOMPARE(opened, (QList<QColor>{Qt::black, QColor(0, 0, 128), QColor(64, 128, 255)}));

    // The first bar has been destroyed at the end of its block, so these colours can come only
    // from the file.
    Bar again(temp.settingsPath(), temp.programPath());
    QCOMPARE(panelColor(again, 10), QColor(64, 128, 255));
    // Stops at 9 because button 10 has its own colour, checked above.
    for (int b = 1; b <= 9; ++b)
        QCOMPARE(panelColor(again, b), QColor(0, 0, 128));
    QCOMPARE(tableColor(again), QColor(1, 2, 3));
}

void TestColors::defaultThenAllButtonsEmptiesSingleColors()
{
    TempSettings temp;
    {
        Bar bar(temp.settingsPath(), temp.programPath());
        bar.show();
        // Gives one button and the table a colour first, so that Default Color has something to
        // replace.
        run(bar, 3, "SingleButtonColor1", {pick(QColor(0, 128, 0))});
        run(bar, 3, "TableColor1", {pick(QColor(0, 128, 128))});

        QCOMPARE(run(bar, 3, "DefaultColor1").size(), 0); // no dialog, no question
        // Default Color writes clBtnFace into all ten single entries, not only that of button 3,
        // which had been given a colour.
        for (int b = 1; b <= 10; ++b) {
            QCOMPARE(stored(temp, "SINGLE_COLOR", QByteArray::number(b)), QByteArray("clBtnFace"));
            QCOMPARE(panelColor(bar, b), buttonFace());
        }
        QCOMPARE(stored(temp, "COLOR", "Buttons"), QByteArray("clBtnFace"));
        QCOMPARE(stored(temp, "COLOR", "Table"), QByteArray("clBtnFace"));
        QCOMPARE(tableColor(bar), buttonFace());

        // The ten clBtnFace entries would win over the new colour, so this command has to empty
        // them for red to show at all.
        run(bar, 7, "ButtonColor1", {pick(QColor(255, 0, 0))});
        QCOMPARE(stored(temp, "COLOR", "Buttons"), QByteArray("clRed"));
        // Every single colour is still there, emptied.
        QByteArray emptied = "[SINGLE_COLOR]\n";
        // Builds one block of text, the section line followed by 1= up to 10=. The check below
        // therefore also requires the keys to stand together in ascending order directly under
        // their section.
        for (int b = 1; b <= 10; ++b)
            emptied += QByteArray::number(b) + "=\n";
        QVERIFY2(temp.content().contains(emptied), temp.content().constData());
        for (int b = 1; b <= 10; ++b)
            QCOMPARE(panelColor(bar, b), QColor(Qt::red));
        // The command for all buttons leaves the table at the default set before.
        QCOMPARE(tableColor(bar), buttonFace());
    }
    // After a restart an empty entry must still read as no colour, or the buttons would not turn
    // red here.
    Bar again(temp.settingsPath(), temp.programPath());
    for (int b = 1; b <= 10; ++b)
        QCOMPARE(panelColor(again, b), QColor(Qt::red));
}

void TestColors::tableColorLeavesButtonsAndListAlone()
{
    ShownBar fixture;
    const TempSettings& temp = fixture.temp;
    Bar& bar = fixture.bar();
    // Taken before the command and compared with itself afterwards, so the test need not know the
    // bar's initial colour.
    const QColor panelBefore = panelColor(bar, 5);

    run(bar, 5, "TableColor1", {pick(QColor(255, 255, 0))});
    QCOMPARE(stored(temp, "COLOR", "Table"), QByteArray("clYellow"));
    QCOMPARE(tableColor(bar), QColor(Qt::yellow));
    QCOMPARE(panelColor(bar, 5), panelBefore);

    // The program list keeps its own black.
    run(bar, 5, "DeletePrograms1");
    auto* list = bar.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    const QImage shown = list->grab().toImage();
    // The sample point is counted back from the image's own size: 30 pixels from the right edge,
    // in the last row but one.
    QCOMPARE(shown.pixelColor(shown.width() - 30, shown.height() - 2), QColor(Qt::black));
}

void TestColors::cancelChangesNothing_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("Button Color All") << QByteArray("ButtonColor1");
    QTest::newRow("Single Button Color") << QByteArray("SingleButtonColor1");
    QTest::newRow("Table Color") << QByteArray("TableColor1");
}

void TestColors::cancelChangesNothing()
{
    QFETCH(QByteArray, action);
    // Every entry has a different colour, so a change to the wrong one would show. Button 4 has
    // its own lime, the other buttons fall back to green.
    ShownBar shown("[COLOR]\nButtons=clGreen\nTable=clTeal\n[SINGLE_COLOR]\n4=clLime\n");
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();

    // No answer: the dialog is cancelled.
    QCOMPARE(run(bar, 4, action.constData()).size(), 1);
    // The whole file is compared byte for byte, so even rewriting the same values in another
    // layout would fail.
    QCOMPARE(temp.content(), QByteArray("[COLOR]\nButtons=clGreen\nTable=clTeal\n[SINGLE_COLOR]\n4=clLime\n"));
    QCOMPARE(panelColor(bar, 4), QColor(0, 255, 0));
    // clGreen is the dark green 0, 128, 0. Full green, 0, 255, 0, is clLime, as on button 4.
    QCOMPARE(panelColor(bar, 1), QColor(0, 128, 0));
    QCOMPARE(tableColor(bar), QColor(0, 128, 128));
}

void TestColors::failedWriteIsReported_data()
{
    QTest::addColumn<QByteArray>("action");
    // Tells whether the command opens a colour dialog before it writes. Default Color does not, so
    // the error is its only dialog.
    QTest::addColumn<bool>("asks");
    QTest::newRow("Button Color All") << QByteArray("ButtonColor1") << true;
    QTest::newRow("Single Button Color") << QByteArray("SingleButtonColor1") << true;
    QTest::newRow("Table Color") << QByteArray("TableColor1") << true;
    QTest::newRow("Default Color") << QByteArray("DefaultColor1") << false;
}

void TestColors::failedWriteIsReported()
{
    QFETCH(QByteArray, action);
    QFETCH(bool, asks);
    // There is no SINGLE_COLOR section, so all ten buttons start out green and one loop can check
    // them at the end.
    ShownBar shown("[COLOR]\nButtons=clGreen\nTable=clTeal\n");
    const TempSettings& temp = shown.temp;
    Bar& bar = shown.bar();
    // The settings folder vanishes: no write can be done.
    QVERIFY(QDir(temp.folder()).removeRecursively());

    QList<DialogDriver::Answer> answers;
    // pick() insists on a QColorDialog, so an answer is given only to the commands that open one.
    if (asks)
        answers.append(pick(QColor(255, 0, 255)));
    const QList<SeenDialog> seen = run(bar, 2, action.constData(), answers);

    // The colour dialog and the error make two. Default Color shows the error alone.
    QCOMPARE(seen.size(), asks ? 2 : 1);
    const SeenDialog& error = seen.last();
    QCOMPARE(error.icon, QMessageBox::Critical);
    QVERIFY2(error.text.contains(QStringLiteral("pegrail.INI")), qPrintable(error.text));
    // Nothing is painted as if the colour had been stored.
    for (int b = 1; b <= 10; ++b)
        QCOMPARE(panelColor(bar, b), QColor(0, 128, 0));
    // The file is gone by now, so green and teal are what the bar still holds from its start, not
    // something it read again.
    QCOMPARE(tableColor(bar), QColor(0, 128, 128));
}

PEGRAIL_TEST_MAIN(TestColors)
#include "test_colors.moc"
