// SPDX-License-Identifier: MIT
// File names as text and back: every byte kept, valid UTF-8 as Qt converts it.
#include "common/filenames.h"
#include "support/testmain.h"

#include <QTest>

// Turns byte strings into text with fileNameText and back with fileNameBytes, and demands the same
// bytes again, whether or not they are valid UTF-8. The rows pair the bytes with that validity,
// and valid ones must also match Qt's own conversion.
class TestFileNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bytesRoundTrip_data();
    void bytesRoundTrip();
};

void TestFileNames::bytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << QByteArray("/opt/tool.sh") << true;
    QTest::newRow("UTF-8") << QByteArray("/tmp/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") << true;
    QTest::newRow("Latin-1") << QByteArray("/tmp/caf\xe9") << false;
    QTest::newRow("cut sequence at the end") << QByteArray("a\xe2\x82") << false;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << false;
    // 0xED 0xA0 0x80 would decode to U+D800, half of a UTF-16 pair, which UTF-8 forbids.
    QTest::newRow("encoded surrogate") << QByteArray("a\xed\xa0\x80z") << false;
    QTest::newRow("beyond Unicode") << QByteArray("\xf4\x90\x80\x80") << false;
    // The 128 bytes from 0x80 to 0xFF, with a slash after each so that no two neighbours can join
    // into a valid sequence.
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        for (int b = 0x80; b <= 0xFF; ++b)
            all.append(char(b)).append('/');
        return all;
    }() << false;
}

void TestFileNames::bytesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString text = fileNameText(bytes);
    QCOMPARE(fileNameBytes(text), bytes);
    if (utf8)
        QCOMPARE(text, QString::fromUtf8(bytes));
    // Text that came from the user converts as UTF-8.
    QCOMPARE(fileNameBytes(QStringLiteral("caf\u00e9 \U0001F600")), QStringLiteral("caf\u00e9 \U0001F600").toUtf8());
}

PEGRAIL_TEST_MAIN(TestFileNames)
#include "test_filenames.moc"
