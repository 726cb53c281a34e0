// SPDX-License-Identifier: MIT
// Colour text and the integer text it rests on.
#include "common/integertext.h"
#include "settings/colortext.h"
#include "support/testmain.h"

#include <QPalette>

// Checks the conversion between stored colours and their text in both directions, the parsing of
// integers beneath it, and the step from a stored colour to one that can be painted. Most tests
// are tables: a slot ending in _data supplies the rows and the slot of the same name runs once for
// each. A stored colour is a 32-bit number with red in the lowest byte, and system colours have
// the top bit set. Text that cannot be converted raises ConversionError, whose message quotes the
// input.
class TestColorText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writes_data();
    void writes();
    void reads_data();
    void reads();
    void roundTripsEveryName();
    void refuses_data();
    void refuses();
    void integers_data();
    void integers();
    void paintsSystemColoursFromThePalette();
};

void TestColorText::writes_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("named RGB") << quint32(rgbColor(255, 0, 0)) << "clRed";
    QTest::newRow("white") << quint32(rgbColor(255, 255, 255)) << "clWhite";
    // Red 64 is 40 in the lowest byte, green 128 is 80 and blue 255 is FF, so the number is
    // 00FF8040.
    QTest::newRow("other RGB, blue first") << quint32(rgbColor(64, 128, 255)) << "$00FF8040";
    QTest::newRow("button face") << quint32(ButtonFaceColor) << "clBtnFace";
    QTest::newRow("none") << quint32(NoColor) << "clNone";
    // An index without a name falls back to a dollar sign and eight hex digits, so it can still be
    // written.
    QTest::newRow("unnamed system index") << quint32(0x80000019) << "$80000019";
}

void TestColorText::writes()
{
    QFETCH(quint32, color);
    QFETCH(QString, text);
    QCOMPARE(colorText(color), text);
}

void TestColorText::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("color");
    QTest::newRow("any case") << "CLRED" << quint32(rgbColor(255, 0, 0));
    QTest::newRow("hex") << "$00FF8040" << quint32(rgbColor(64, 128, 255));
    // Short hex is filled up with zeros on the left: ff becomes 000000FF, which is pure red
    // because red is the lowest byte.
    QTest::newRow("short hex") << "$ff" << quint32(rgbColor(255, 0, 0));
    QTest::newRow("decimal") << "255" << quint32(rgbColor(255, 0, 0));
    // The same 32 bits read as signed: -2147483633 plus 4294967296 is 2147483663, or 8000000F in
    // hex.
    QTest::newRow("negative decimal") << "-2147483633" << quint32(ButtonFaceColor);
    QTest::newRow("system name") << "clbtnface" << quint32(ButtonFaceColor);
}

void TestColorText::reads()
{
    QFETCH(QString, text);
    QFETCH(quint32, color);
    QCOMPARE(colorFromText(text), color);
}

void TestColorText::roundTripsEveryName()
{
    // The list mixes plain colours, system indexes, the value for no colour and a colour without a
    // name. The last, 1, 2, 3, has to survive as hex.
    for (StoredColor c : {rgbColor(0, 0, 0), rgbColor(128, 0, 0), rgbColor(192, 192, 192), rgbColor(0, 255, 255),
                          StoredColor(0x80000000), StoredColor(0x80000018), NoColor, rgbColor(1, 2, 3)})
        QCOMPARE(colorFromText(colorText(c)), c);
}

// Each message quotes the input with its control characters escaped. The NUL row passes the length
// 10 (five for clRed, one for the NUL, four for junk), since without it the string would end at
// the NUL and be the valid name clRed.
void TestColorText::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("word") << "pink"
                          << "'pink' is not a valid integer value";
    QTest::newRow("bad hex") << "$GG"
                             << "'$GG' is not a valid integer value";
    QTest::newRow("bare dollar") << "$"
                                 << "'$' is not a valid integer value";
    // Nine hex digits do not fit into 32 bits, and the text is refused rather than cut down.
    QTest::newRow("too long hex") << "$123456789"
                                  << "'$123456789' is not a valid integer value";
    // A NUL byte would cut the message and blame the name before it.
    QTest::newRow("NUL inside") << QString::fromUtf8("clRed\0junk", 10)
                                << "'clRed\\0junk' is not a valid integer value";
    // A carriage return has the short escape \r. The escape character has none here and appears as
    // \x with two upper-case hex digits.
    QTest::newRow("control characters") << "1\r\x1b"
                                        << "'1\\r\\x1B' is not a valid integer value";
}

void TestColorText::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        colorFromText(text);
        // Reached only if the call above did not throw, so accepted text fails the test.
        QFAIL("no error");
    } catch (const ConversionError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void TestColorText::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "250" << true << 250;
    QTest::newRow("negative") << "-287" << true << -287;
    QTest::newRow("plus") << "+5" << true << 5;
    // Written as a subtraction because 2147483648 alone does not fit an int, and the minus sign is
    // applied only after the number has been read.
    QTest::newRow("min") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    // One above the largest int must be refused, not wrapped round to a negative number. The 0 in
    // this row and the refused ones below is a filler that is not compared.
    QTest::newRow("overflow") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("words") << "abc" << false << 0;
    // Blanks are not trimmed, so text with one at the end is refused.
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
}

void TestColorText::integers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // Valid rows end here. The rest of the function is for text that has to throw.
    if (valid) {
        QCOMPARE(integerFromText(text), value);
        return;
    }
    try {
        integerFromText(text);
        QFAIL("no error");
    } catch (const ConversionError& error) {
        // None of the refused rows holds a control character, so the input appears in the message
        // unchanged. For empty text that leaves just the two quotes.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void TestColorText::paintsSystemColoursFromThePalette()
{
    QPalette palette;
    // A button colour no ordinary style would use, so a match shows that the palette passed in was
    // asked and not the application's.
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    QCOMPARE(paintColor(ButtonFaceColor, palette), QColor(1, 2, 3));
    // A plain RGB colour is painted as it is and does not depend on the palette.
    QCOMPARE(paintColor(rgbColor(64, 128, 255), palette), QColor(64, 128, 255));
}

PEGRAIL_TEST_MAIN(TestColorText)
#include "test_colortext.moc"
