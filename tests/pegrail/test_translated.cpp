// SPDX-License-Identifier: MIT
// Every text the bar shows or says goes through translation: run under a pseudo-translation
// that puts every translated text in brackets, the bar, its menu, its program list, its dialogs
// and its messages show no English word outside brackets.
#include "bar/bar.h"
#include "bar/barbutton.h"
#include "support/bardriver.h"
#include "support/dialogdriver.h"
#include "support/pseudotranslation.h"
#include "support/shownbar.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QWindow>

using namespace BarDriver;

namespace {

// Keeps what a dialog showed, then closes it (a file dialog by choosing the file, if given).
DialogDriver::Answer readAndClose(QStringList& texts, const QString& file = {})
{
    return [&texts, file](QWidget* dialog) {
        texts += PseudoTranslation::textsOf(dialog);
        if (auto* files = qobject_cast<QFileDialog*>(dialog); files && !file.isEmpty()) {
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            static_cast<QDialog*>(files)->accept();
            return;
        }
        static_cast<QDialog*>(dialog)->reject();
    };
}

} // namespace

class TestTranslated : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTextOfTheBarIsTranslated();
};

void TestTranslated::initTestCase()
{
    QVERIFY2(PseudoTranslation::install(QStringLiteral(PSEUDO_QM)), PSEUDO_QM);
    // The accessible names are asked of the bridge as a screen reader would.
    QAccessible::setActive(true);
}

void TestTranslated::everyTextOfTheBarIsTranslated()
{
    ShownBar shown(ShownBar::ShowLater);
    const TempSettings& temp = shown.temp;
    const QString tool = temp.writeScript(QStringLiteral("tool.sh"), "#!/bin/sh\n");
    const QString picture = temp.filePath(QStringLiteral("group.png"));
    writePicture(picture, QSize(16, 16), Qt::red);
    shown.show("[BUTTON_1]\n1=" + QFile::encodeName(tool) + "\n[ICON]\n2=" + QFile::encodeName(picture)
               + "\n[HINT]\n2=Tools\n[POS]\nTop=100\nLeft=100\n");
    Bar& bar = shown.bar();
    // The hide strip's hint shows once the mouse has been over it.
    QTest::mouseMove(control(bar, QStringLiteral("Image13")), QPoint(2, 10));

    QMenu* shownMenu = openMenu(bar, 1);
    shownMenu->hide();
    QStringList texts = PseudoTranslation::textsOf(&bar) + PseudoTranslation::textsOf(shownMenu);
    DialogDriver driver;
    const auto seen = [&] {
        for (const SeenDialog& dialog : driver.seen())
            texts << dialog.objectName + QStringLiteral(": ") + dialog.title
                  << dialog.objectName + QStringLiteral(": ") + dialog.text;
        driver.clear();
    };

    // The program list and its question.
    runMenuCommand(bar, 1, "DeletePrograms1");
    auto* list = bar.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    texts += PseudoTranslation::textsOf(list);
    driver.press(QMessageBox::No);
    list->setCurrentRow(2);
    Q_EMIT list->itemClicked(list->item(2));
    list->setCurrentRow(0);
    Q_EMIT list->itemClicked(list->item(0));
    seen();

    // The dialogs: Help, About, the group icon's picture dialog and name dialog, the colour
    // dialog is Qt's own.
    for (const char* command : {"Help1", "About1"}) {
        driver.answer(readAndClose(texts));
        runMenuCommand(bar, 3, command);
        QTRY_COMPARE(driver.seen().size(), 1);
        seen();
    }
    driver.answer(readAndClose(texts, picture));
    driver.answer(readAndClose(texts));
    runMenuCommand(bar, 3, "GroupIcon1");
    QTRY_COMPARE(driver.seen().size(), 2);
    seen();
    driver.press(QMessageBox::No);
    runMenuCommand(bar, 3, "DeleteGroupIcon1");
    seen();

    // A file put on a button by the keyboard, and what it says; a picture that cannot be
    // loaded, and what that says.
    bar.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bar));
    BarDriver::button(bar, 4)->setFocus();
    driver.answer(readAndClose(texts, tool));
    QTest::keyClick(bar.windowHandle(), Qt::Key_Insert);
    QTRY_COMPARE(driver.seen().size(), 2);
    seen();
    const QString notAPicture = temp.writeScript(QStringLiteral("broken.png"), "no picture");
    driver.answer(readAndClose(texts, notAPicture));
    runMenuCommand(bar, 5, "GroupIcon1");
    QTRY_COMPARE(driver.seen().size(), 2);
    seen();
    // The buttons' spoken names and hints after all this, and the window's description.
    QVERIFY(!bar.accessibleDescription().isEmpty());
    texts += PseudoTranslation::textsOf(&bar);

    // What is no text of the program: paths and names, and the names of picture formats.
    QStringList values{tool,
                       picture,
                       notAPicture,
                       temp.folder(),
                       QStringLiteral("tool.sh"),
                       QStringLiteral("pegrail"),
                       QStringLiteral("Tools")};
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        values.append(QString::fromLatin1(format).toUpper());
    const QStringList untranslated = PseudoTranslation::untranslatedTexts(texts, values);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY(texts.size() > 60);
}

PEGRAIL_TEST_MAIN(TestTranslated)
#include "test_translated.moc"
