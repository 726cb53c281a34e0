// SPDX-License-Identifier: MIT
// The message boxes fit the screen, whatever they quote: a path too long for a line wraps, and
// one too long for the box shows its start and its end.
#include "common/messages.h"
#include "support/dialogdriver.h"
#include "support/testmain.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>

class TestMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longPathFitsTheScreen_data();
    void longPathFitsTheScreen();
};

namespace {

// A path of the given length, its folders words of the same letter, its end unlike its start.
QString pathOfLength(qsizetype length)
{
    QString path = QStringLiteral("/start-of-it");
    for (char letter = 'a'; path.size() < length; letter = letter == 'z' ? 'a' : char(letter + 1))
        path += QLatin1Char('/') + QString(60, QLatin1Char(letter));
    path.truncate(length - 10);
    return path + QStringLiteral("/end-of-it");
}

struct Shown {
    QRect box;
    QRect screen;
    QString text; // as the label shows it, without its invisible break points
    bool cut = false; // a line wider than the label, or more lines than it is high
};

} // namespace

void TestMessages::longPathFitsTheScreen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("whole"); // shown whole, wrapped; else its middle is left out
    QTest::newRow("a line's worth") << pathOfLength(100) << true;
    QTest::newRow("a few lines' worth") << pathOfLength(280) << true;
    // No folder on the screen is so long: the path as "The path is too long." quotes it.
    QTest::newRow("ten thousand characters") << pathOfLength(10000) << false;
    QTest::newRow("one word of ten thousand")
        << QStringLiteral("/start-of-it") + QString(9980, QLatin1Char('x')) + QStringLiteral("end-of-it") << false;
}

void TestMessages::longPathFitsTheScreen()
{
    QFETCH(QString, path);
    QFETCH(bool, whole);
    const QString text = QStringLiteral("Cannot open \"%1\": The path is too long").arg(path);
    for (int kind = 0; kind < 3; ++kind) {
        DialogDriver driver;
        Shown shown;
        driver.answer([&shown](QWidget* dialog) {
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown.box = dialog->frameGeometry();
            shown.screen = dialog->screen()->availableGeometry();
            shown.text = label->text().remove(QChar(0x200B));
            const QRect room = label->contentsRect();
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap,
                                                                   label->text());
            shown.cut = needed.width() > room.width() || needed.height() > room.height();
            static_cast<QMessageBox*>(dialog)->accept();
        });
        if (kind == 0)
            Messages::showError(text);
        else if (kind == 1)
            Messages::showMessage(text);
        else
            Messages::askYesNo(text, QStringLiteral("Question"));
        QCOMPARE(driver.seen().size(), 1);
        QVERIFY2(shown.screen.contains(shown.box),
                 qPrintable(QStringLiteral("box %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(shown.box.x())
                                .arg(shown.box.y())
                                .arg(shown.box.width())
                                .arg(shown.box.height())
                                .arg(shown.screen.width())
                                .arg(shown.screen.height())));
        QVERIFY(!shown.cut);
        QVERIFY2(shown.text.startsWith(QStringLiteral("Cannot open \"/start-of-it")), qPrintable(shown.text.left(80)));
        QVERIFY2(shown.text.contains(path.right(30) + QStringLiteral("\": The path is too long")),
                 qPrintable(shown.text.right(80)));
        QCOMPARE(shown.text.contains(path), whole);
        // What the driver read is what the box shows.
        QCOMPARE(driver.seen().first().text, shown.text);
    }
}

PEGRAIL_TEST_MAIN(TestMessages)
#include "test_messages.moc"
