// SPDX-License-Identifier: MIT
// Every text sleep shows or says goes through translation: run under a pseudo-translation that
// puts every translated text in brackets, the window, its program dialog and its messages show
// no English word outside brackets.
#include "sleep/sleepwindow.h"
#include "support/dialogdriver.h"
#include "support/pseudotranslation.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TestTranslated : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextOfSleepIsTranslated();
};

void TestTranslated::everyTextOfSleepIsTranslated()
{
    QVERIFY2(PseudoTranslation::install(QStringLiteral(PSEUDO_QM)), PSEUDO_QM);
    QAccessible::setActive(true);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    SleepWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList texts = PseudoTranslation::textsOf(&window);

    DialogDriver driver;
    const auto click = [&](const char* name) { window.findChild<QPushButton*>(QLatin1String(name))->click(); };
    auto* time = window.findChild<QLineEdit*>(QStringLiteral("Sleep_Time"));
    // Every message: no program, no time, not a number, out of range, help, the close question;
    // and the program dialog, read before a program is chosen there.
    click("Put");
    driver.answer([&](QWidget* dialog) {
        texts += PseudoTranslation::textsOf(dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("/bin/true"));
        static_cast<QDialog*>(dialog)->accept();
    });
    click("Select_Pro");
    click("Put");
    for (const char* minutes : {"soon", "-5"}) {
        time->setText(QString::fromLatin1(minutes));
        click("Put");
    }
    click("BitBtn2");
    driver.press(QMessageBox::No);
    click("BitBtn1");
    QTRY_COMPARE(driver.seen().size(), 7);
    for (const SeenDialog& dialog : driver.seen())
        texts << dialog.objectName + QStringLiteral(": ") + dialog.title
              << dialog.objectName + QStringLiteral(": ") + dialog.text;

    const QStringList values{QStringLiteral("sleep"), QStringLiteral("soon")};
    const QStringList untranslated = PseudoTranslation::untranslatedTexts(texts, values);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY(texts.size() > 20);
}

PEGRAIL_TEST_MAIN(TestTranslated)
#include "test_translated.moc"
