// SPDX-License-Identifier: MIT
// The bar's three dialogs and its drawn pictures.
#include "art/artwork.h"
#include "bar/bar.h"
#include "commands/aboutdialog.h"
#include "commands/groupnamedialog.h"
#include "commands/helpdialog.h"
#include "common/hint.h"
#include "common/screenplace.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QAction>
#include <QBitmap>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

// Returns a text naming the label when it is not found, so the comparison fails with a readable
// message instead of following a null pointer.
QString labelText(const QWidget* dialog, const char* name)
{
    const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

} // namespace

// Opens the help, about and group name dialogs, with a driver acting as the user while each one is
// modal, and checks what they show, where they open and how they close. Whatever can be seen only
// while a dialog is open is copied into local variables by the answer and compared after the
// dialog has returned. The last tests look at the drawn pictures pixel by pixel.
class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpShowsTheMemo();
    void aboutShowsTheProduct();
    void groupNameDialog_data();
    void groupNameDialog();
    void fixedDialogsOpenCentredWithTheirFocus_data();
    void fixedDialogsOpenCentredWithTheirFocus();
    void hideCursorIsATwoColourBitmap();
    void picturesAreDrawn_data();
    void picturesAreDrawn();
};

void TestDialogs::helpShowsTheMemo()
{
    ShownBar shown;
    Bar& bar = shown.bar();

    QList<SeenDialog> seen;
    QList<QWidget*> dialogs;
    QStringList memo;
    bool readOnly = false;
    QString bannerHint;
    QSize size;
    // Used for both showings. The dialog pointers are collected, while the other values are
    // overwritten, so the checks below see those of the second showing.
    const auto look = [&](QWidget* dialog) {
        dialogs.append(dialog);
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(text);
        memo = text->toPlainText().split(QLatin1Char('\n'));
        readOnly = text->isReadOnly();
        bannerHint = hintOf(dialog->findChild<QWidget*>(QStringLiteral("Image1")));
        size = dialog->size();
        // Enter presses OK.
        QTest::keyClick(dialog, Qt::Key_Return);
    };
    // Twice, each with a driver of its own: the dialog is one object shown again.
    for (int i = 0; i < 2; ++i) {
        DialogDriver driver;
        driver.answer(look);
        BarDriver::runMenuCommand(bar, 1, "Help1");
        seen.append(driver.seen());
    }

    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.first().title, QStringLiteral("Help"));
    QCOMPARE(seen.first().objectName, QStringLiteral("OKBottomDlg"));
    QCOMPARE(dialogs.at(0), dialogs.at(1)); // one dialog for the run
    // The dialog still exists after closing and is only hidden, which is why the stored pointer
    // may be used here.
    QVERIFY(!dialogs.first()->isVisible());
    QCOMPARE(size, QSize(546, 443));
    QVERIFY(readOnly);
    QCOMPARE(bannerHint, QStringLiteral("Varnel Home Page"));

    // Fifteen sections: a heading, at least one line, an empty line; then seven blanks.
    const QStringList headings{"MENU:",
                               "BUTTON SETUP:",
                               "DELETE PROGRAMS:",
                               "BUTTON COLOR:",
                               "TABLE COLOR:",
                               "DEFAULT COLOR:",
                               "SINGLE BUTTON COLOR:",
                               "POSITION:",
                               "TO CHANGE A LIST POSITION:",
                               "GROUP ICON:",
                               "DELETE GROUP ICON:",
                               "ALWAYS ON TOP:",
                               "SHOW NORMAL:",
                               "SHOW/HIDE:",
                               "EXIT:"};
    // These lines hold one blank each and are not empty, so they cannot be taken for the empty
    // line that ends a section.
    QCOMPARE(memo.mid(memo.size() - 7), QStringList(7, QStringLiteral(" ")));
    QStringList found;
    int line = 0;
    // Each round starts on a heading and looks for the next empty line. With a heading at 0, text
    // at 1 and an empty line at 2, `end` is 2 and the next heading is at 3.
    while (line < memo.size() - 7) {
        found.append(memo.at(line));
        const int end = int(memo.indexOf(QString(), line));
        QVERIFY2(end > line + 1, qPrintable(memo.at(line)));
        line = end + 1;
    }
    // Compares the whole list, so a missing, additional or misplaced section fails.
    QCOMPARE(found, headings);
}

void TestDialogs::aboutShowsTheProduct()
{
    ShownBar shown;
    Bar& bar = shown.bar();

    DialogDriver driver;
    QStringList texts;
    QSize size;
    driver.answer([&](QWidget* dialog) {
        // The names are in the order of the expected texts further down. A label that is missing
        // adds its marker text, so the positions do not shift.
        for (const char* name : {"ProductName", "Label1", "Version", "Label2", "Comments"})
            texts.append(labelText(dialog, name));
        size = dialog->size();
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    BarDriver::runMenuCommand(bar, 1, "About1");

    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().first().title, QStringLiteral("About"));
    QCOMPARE(driver.seen().first().objectName, QStringLiteral("AboutBox"));
    // The outer parentheses are needed: the macro would otherwise take the commas inside the
    // braces as separators between its arguments.
    QCOMPARE(texts, (QStringList{"Product Name", "Pegrail 10/6", "Version", "1.1", "Comments"}));
    QCOMPARE(size, QSize(298, 213));
}

void TestDialogs::groupNameDialog_data()
{
    QTest::addColumn<int>("how"); // 0: Enter, 1: OK, 2: close box
    QTest::newRow("Enter") << 0;
    QTest::newRow("OK") << 1;
    QTest::newRow("close box") << 2;
}

void TestDialogs::groupNameDialog()
{
    QFETCH(int, how);
    // Created directly and not through a menu command, so the dialog is tested by itself and its
    // text can be read after it has closed.
    GroupNameDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("GroupDlg1"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Program Group Name"));
    QCOMPARE(dialog.size(), QSize(313, 181));
    QCOMPARE(labelText(&dialog, "Label1"), QStringLiteral("Enter the Program Group Name:"));
    QCOMPARE(labelText(&dialog, "Label2"), QStringLiteral("This will be the Hint for the Button."));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"));
    // Being the default button is what lets Enter in the edit field press OK, which the first row
    // relies on.
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));

    DialogDriver driver;
    QWidget* focused = nullptr;
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    driver.answer([&](QWidget* shown) {
        // Noted before anything is typed, so it is the focus the dialog opened with.
        focused = shown->focusWidget();
        QTest::keyClicks(edit, QStringLiteral("Tools"));
        if (how == 0)
            QTest::keyClick(edit, Qt::Key_Return);
        else if (how == 1)
            ok->click();
        else
            shown->close();
    });
    // Blocks until the answer above has closed the dialog in one of the three ways.
    dialog.exec();
    QCOMPARE(focused, edit);
    QVERIFY(!dialog.isVisible());
    // The text is kept in all three cases: the close box does not discard what was typed.
    QCOMPARE(dialog.text(), QStringLiteral("Tools"));
}

void TestDialogs::fixedDialogsOpenCentredWithTheirFocus_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus"); // the control that has the focus whenever it opens
    QTest::addColumn<QString>("other"); // where the user moves the focus before closing it
    QTest::newRow("About") << "About"
                           << "OKButton"
                           << "Memo1";
    QTest::newRow("Help") << "Help"
                          << "OKBtn"
                          << "Memo1";
    QTest::newRow("Program Group Name") << "Program Group Name"
                                        << "Edit1"
                                        << "OKBtn";
}

void TestDialogs::fixedDialogsOpenCentredWithTheirFocus()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    QFETCH(QString, other);
    std::unique_ptr<QDialog> shown;
    if (dialog == QStringLiteral("About"))
        shown = std::make_unique<AboutDialog>();
    else if (dialog == QStringLiteral("Help"))
        shown = std::make_unique<HelpDialog>();
    else
        shown = std::make_unique<GroupNameDialog>();
    // The rows use the window title to name the dialog, so one column both picks the class and
    // gives the expected title.
    QCOMPARE(shown->windowTitle(), dialog);
    // A title bar with a close box only.
    const Qt::WindowFlags flags = shown->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Moved away and left with the focus elsewhere, it opens centred with its focus again.
    QList<QPoint> places;
    QStringList focused;
    // The same object is shown twice. The first round leaves it moved and with the focus
    // elsewhere, and the second shows that opening it puts both right.
    for (int i = 0; i < 2; ++i) {
        DialogDriver driver;
        driver.answer([&](QWidget* open) {
            // Taken before the move below. If opening did not centre the dialog, the second round
            // would find it near 3, 4.
            places.append(open->geometry().topLeft());
            focused.append(open->focusWidget() ? open->focusWidget()->objectName() : QString());
            open->findChild<QWidget*>(other)->setFocus();
            // Shows that the focus really moved. Otherwise the second round could pass without
            // anything having been restored.
            focused.append(open->focusWidget() ? open->focusWidget()->objectName() : QString());
            open->move(3, 4);
            // The cast is sound because each of the three classes was stored above as a QDialog.
            static_cast<QDialog*>(open)->reject();
        });
        shown->exec();
    }
    // Computed after the showings from the dialog's actual size and screen, so no fixed
    // coordinates are needed.
    const QPoint centre = centredOnDesktop(shown->size(), shown->screen());
    QCOMPARE(places, (QList<QPoint>{centre, centre}));
    // Each round adds two names, the focus on opening and the one after the move. The third entry
    // is the one that shows the focus being restored.
    QCOMPARE(focused, (QStringList{focus, other, focus, other}));
}

void TestDialogs::hideCursorIsATwoColourBitmap()
{
    const QCursor cursor = Artwork::hideCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
    // In the one-bit format pixelIndex() gives 0 or 1, which the counting below depends on.
    const QImage bitmap = cursor.bitmap().toImage().convertToFormat(QImage::Format_Mono);
    const QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_Mono);
    QCOMPARE(bitmap.size(), QSize(32, 32));
    QCOMPARE(mask.size(), QSize(32, 32));
    // Black (bitmap and mask set) and white (mask only) both appear, in the arrow's half
    // and in the letters' half; the bottom rows are clear.
    const auto count = [&](int fromX, int toX, bool black) {
        // Counts the pixels in columns fromX up to but not including toX that are set in the mask
        // and have the wanted colour. Pixels clear in the mask are transparent and count as
        // neither black nor white.
        int n = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = fromX; x < toX; ++x)
                if (mask.pixelIndex(x, y) == 1 && (bitmap.pixelIndex(x, y) == 1) == black)
                    ++n;
        return n;
    };
    // Columns 0 to 11 hold the arrow and 12 to 31 the letters. The limits are only lower bounds,
    // so details of the drawing may change without breaking the test.
    QVERIFY(count(0, 12, true) > 20);
    QVERIFY(count(0, 12, false) > 10);
    QVERIFY(count(12, 32, true) > 20);
    QVERIFY(count(12, 32, false) > 20);
    for (int x = 0; x < 32; ++x)
        QCOMPARE(mask.pixelIndex(x, 31), 0);

    TempSettings temp;
    Bar bar(temp.settingsPath(), temp.programPath());
    // Checks that the bar really uses a drawn cursor. It is polled, so the cursor may also be set
    // a little after the bar is created.
    QTRY_COMPARE(bar.findChild<QWidget*>(QStringLiteral("Image13"))->cursor().shape(), Qt::BitmapCursor);
}

void TestDialogs::picturesAreDrawn_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    // The argument 2 is the scale, while the size in each row is the unscaled one.
    QTest::newRow("position icon") << Artwork::positionIcon(2) << QSize(16, 16);
    QTest::newRow("exit icon") << Artwork::exitIcon(2) << QSize(16, 16);
    QTest::newRow("banner") << Artwork::banner(2) << QSize(203, 33);
    QTest::newRow("small decoration") << Artwork::decorationSmall(2) << QSize(63, 29);
    QTest::newRow("large decoration") << Artwork::decorationLarge(2) << QSize(60, 35);
    QTest::newRow("about picture") << Artwork::aboutPicture(2) << QSize(65, 57);
}

void TestDialogs::picturesAreDrawn()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    // The pixmap has to carry its scale: an icon of 16 by 16 is held in 32 by 32 pixels but still
    // reports 16 by 16 as its size independent of the device.
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    QCOMPARE(picture.size(), size * 2);
    const QImage image = picture.toImage();
    // Counts the pixels that are not fully transparent, over the scaled image.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++inked;
    // More than a tenth must be drawn, so an empty or nearly empty picture fails. An icon has 32
    // times 32, or 1024 pixels, a tenth of which rounds down to 102, so it needs at least 103.
    QVERIFY2(inked > image.width() * image.height() / 10, qPrintable(QString::number(inked)));
}

PEGRAIL_TEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
