// SPDX-License-Identifier: MIT
// Under a language written right to left (Arabic, built in), the dialogs stand mirrored, sleep
// is mirrored across its bevel with its hide strip kept at the right edge, and a path quoted in
// a text stays whole. Under English nothing of it changes.
#include "commands/aboutdialog.h"
#include "common/visibletext.h"
#include "sleep/sleepwindow.h"
#include "support/testmain.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTranslator>

#include <memory>

namespace {

// The places that tell: About's OK button, sleep's Select button and its hide strip.
struct Places {
    QRect ok;
    QRect select;
    QRect hideStrip;
    QString quotedPath;
};

Places placesUnder(const QString& language)
{
    QTranslator translator;
    if (!language.isEmpty() && translator.load(QStringLiteral("pegrail_") + language, QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(&translator);
    Places places;
    {
        AboutDialog about;
        about.show();
        places.ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"))->geometry();
    }
    SleepWindow sleep;
    places.select = sleep.findChild<QWidget*>(QStringLiteral("Select_Pro"))->geometry();
    places.hideStrip = sleep.findChild<QWidget*>(QStringLiteral("Image5"))->geometry();
    places.quotedPath = Messages::quoted(QStringLiteral("/usr/bin/xterm"));
    QCoreApplication::removeTranslator(&translator);
    return places;
}

} // namespace

class TestRightToLeft : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arabicMirrorsTheDialogsAndKeepsTheEdge();
};

void TestRightToLeft::arabicMirrorsTheDialogsAndKeepsTheEdge()
{
    const Places english = placesUnder(QString());
    const Places arabic = placesUnder(QStringLiteral("ar"));
    QVERIFY(!QGuiApplication::isRightToLeft());

    QCOMPARE(english.ok, QRect(111, 180, 75, 25));
    QCOMPARE(arabic.ok, QRect(298 - 111 - 75, 180, 75, 25));
    // Mirrored across the bevel, from x 15 to 408.
    QCOMPARE(english.select, QRect(277, 28, 75, 25));
    QCOMPARE(arabic.select, QRect(15 + 408 - 277 - 75, 28, 75, 25));
    QCOMPARE(arabic.hideStrip, english.hideStrip);
    QCOMPARE(english.quotedPath, QStringLiteral("/usr/bin/xterm"));
    QCOMPARE(arabic.quotedPath, QChar(0x2068) + QStringLiteral("/usr/bin/xterm") + QChar(0x2069));
}

PEGRAIL_TEST_MAIN(TestRightToLeft)
#include "test_righttoleft.moc"
