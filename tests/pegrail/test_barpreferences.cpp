// SPDX-License-Identifier: MIT
// The bar's colours, stacking and saved place over a real settings file: which stored values
// count, and what the commands write.
#include "settings/barpreferences.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QSignalSpy>

class TestBarPreferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colorsOfMoreThanTwoCharactersCount();
    void colorCommandsWrite();
    void staysOnTop_data();
    void staysOnTop();
    void savedPlace_data();
    void savedPlace();
    void savePlaceWritesTopThenLeft();
};

// A stored colour counts from three characters on. "12" and "ab" have two, so the buttons' colour
// and single colour 4 must stay as a default StoredColors has them.
void TestBarPreferences::colorsOfMoreThanTwoCharactersCount()
{
    TempSettings temp;
    temp.setContent("[COLOR]\nButtons=12\nTable=$00FF8040\n[SINGLE_COLOR]\n3=clLime\n4=ab\n10=pink\n");
    SettingsModel file(temp.settingsPath());
    StoredColors expected;
    expected.table = QStringLiteral("$00FF8040");
    // The keys count from 1 and the list from 0, so key 3 lands at index 2 and key 10 at index 9.
    expected.single[2] = QStringLiteral("clLime");
    // Not a colour, but three characters and more: the reader decides by length alone.
    expected.single[9] = QStringLiteral("pink");
    QCOMPARE(BarPreferences(file).colors(), expected);
}

// Runs three commands in a row and compares the whole file at the end, so a key written in the
// wrong place or order fails as well as a wrong value.
void TestBarPreferences::colorCommandsWrite()
{
    TempSettings temp;
    temp.setContent("[COLOR]\nButtons=\nTable=\n[SINGLE_COLOR]\n1=clRed\n10=clLime\n");
    SettingsModel file(temp.settingsPath());
    const BarPreferences preferences(file);
    // Each command is told once, when all it writes stands in the file.
    file.start();
    // The spy is made after start(), so it counts only what the commands cause.
    QSignalSpy told(&file, &SettingsModel::colorsChanged);
    // This command writes eleven keys, the common colour and an empty value for each of the ten
    // single colours, yet must be told once.
    preferences.setAllButtonsColor(rgbColor(0, 0, 128));
    QCOMPARE(told.size(), 1);
    // A colour without a name is written as hexadecimal with blue first: red 64 is 40, green 128
    // is 80 and blue 255 is FF, which gives $00FF8040.
    preferences.setSingleColor(7, rgbColor(64, 128, 255));
    preferences.setTableColor(ButtonFaceColor);
    QCOMPARE(told.size(), 3);
    // Keys 1 and 10 were in the file and keep their places, emptied. Keys 2 to 9 were missing and
    // are added below them in ascending order, so 10 stands before 2.
    QByteArray singles = "[SINGLE_COLOR]\n1=\n10=\n";
    for (int b = 2; b <= 9; ++b)
        singles += QByteArray::number(b) + (b == 7 ? "=$00FF8040\n" : "=\n");
    QCOMPARE(temp.content(), "[COLOR]\nButtons=clNavy\nTable=clBtnFace\n" + singles);
}

// Only the length decides: three characters or more mean on top, so even "OFF" does. The "OFF" row
// also shows that section and key names match in either letter case.
void TestBarPreferences::staysOnTop_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("YES") << QByteArray("[FORM_STYLE]\nStayOnTop=YES\n") << true;
    QTest::newRow("any three characters") << QByteArray("[form_style]\nstayontop=OFF\n") << true;
    QTest::newRow("yes") << QByteArray("[FORM_STYLE]\nStayOnTop=yes\n") << true;
    QTest::newRow("two characters") << QByteArray("[FORM_STYLE]\nStayOnTop=NO\n") << false;
    QTest::newRow("empty") << QByteArray("[FORM_STYLE]\nStayOnTop=\n") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestBarPreferences::staysOnTop()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, onTop);
    TempSettings temp;
    temp.setContent(settings);
    SettingsModel file(temp.settingsPath());
    const BarPreferences preferences(file);
    QCOMPARE(preferences.staysOnTop(), onTop);
    // What the commands write reads back as what they chose.
    preferences.setStaysOnTop(!onTop);
    QCOMPARE(preferences.staysOnTop(), !onTop);
}

// Each coordinate is read by itself, so a missing or unreadable one must not spoil the other. A
// key that is missing and a key with an empty value both count as not saved.
void TestBarPreferences::savedPlace_data()
{
    QTest::addColumn<QByteArray>("pos");
    QTest::addColumn<QString>("top"); // "-": not saved; "!<problem>": not a number
    QTest::addColumn<QString>("left");
    QTest::newRow("seeded") << QByteArray("Top=250\nLeft=140\n") << "250"
                            << "140";
    QTest::newRow("negative") << QByteArray("Top=-5\nLeft=-287\n") << "-5"
                              << "-287";
    QTest::newRow("only Top") << QByteArray("Top=300\n") << "300"
                              << "-";
    QTest::newRow("empty Left") << QByteArray("Top=300\nLeft=\n") << "300"
                                << "-";
    // Ten digits are stored and nine are read: "0000001000" becomes "000000100", which is 100 and
    // not 1000.
    QTest::newRow("cut to nine characters") << QByteArray("Top=0000001000\nLeft=5\n") << "100"
                                            << "5";
    // A value that is no number still counts as saved; it has a problem text in place of a value.
    QTest::newRow("not a number") << QByteArray("Top=abc\nLeft=40\n") << "!'abc' is not a valid integer value"
                                  << "40";
    // Nine nines are the largest number that nine characters can hold. It fits an int and is
    // handed on as it stands, with no limit applied at this stage.
    QTest::newRow("too large") << QByteArray("Top=1\nLeft=999999999\n") << "1"
                               << "999999999";
}

void TestBarPreferences::savedPlace()
{
    QFETCH(QByteArray, pos);
    QFETCH(QString, top);
    QFETCH(QString, left);
    TempSettings temp;
    temp.setContent("[POS]\n" + pos);
    SettingsModel file(temp.settingsPath());
    const SavedPlace place = BarPreferences(file).savedPlace();
    // Tells three outcomes apart: not saved, saved but unreadable, and saved with a number. A
    // failing check returns only from this lambda, so the second coordinate is still checked after
    // the first one fails.
    const auto check = [](const SavedCoordinate& coordinate, const QString& expected) {
        if (expected == QLatin1String("-")) {
            QVERIFY(!coordinate.saved);
            QVERIFY(!coordinate.value);
        } else if (expected.startsWith(QLatin1Char('!'))) {
            QVERIFY(coordinate.saved);
            QVERIFY(!coordinate.value);
            QCOMPARE(coordinate.problem, expected.mid(1));
        } else {
            QVERIFY(coordinate.saved);
            QCOMPARE(coordinate.value, std::optional<int>(expected.toInt()));
            QVERIFY(coordinate.problem.isEmpty());
        }
    };
    check(place.top, top);
    check(place.left, left);
}

// QPoint takes x before y, so -287 is Left and 77 is Top, while the file gets Top first. Comparing
// the whole content pins that order.
void TestBarPreferences::savePlaceWritesTopThenLeft()
{
    TempSettings temp;
    SettingsModel file(temp.settingsPath());
    BarPreferences(file).savePlace(QPoint(-287, 77));
    QCOMPARE(temp.content(), QByteArray("[POS]\nTop=77\nLeft=-287\n"));
}

PEGRAIL_TEST_MAIN(TestBarPreferences)
#include "test_barpreferences.moc"
