// SPDX-License-Identifier: MIT
// The settings file: its path beside the program, the first-start seeding, and one reading of
// it for an event.
#include "settings/settings.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathBesideProgram_data();
    void pathBesideProgram();
    void seedsTheFixtureByteForByte();
    void seedingLeavesAnExistingFileAlone();
    void seedingReportsAFileThatCannotBeCreated();
    void aHeldFileAnswersFromOneReading();
    void aHeldFileThatCannotBeRead();
    void aHeldFileTooLargeIsRefused();
};

void TestSettings::pathBesideProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("settings");
    QTest::newRow("no extension") << "/opt/bar/pegrail"
                                  << "/opt/bar/pegrail.INI";
    QTest::newRow("extension replaced") << "/opt/bar/pegrail.bin"
                                        << "/opt/bar/pegrail.INI";
    QTest::newRow("dot in folder only") << "/opt/v1.2/pegrail"
                                        << "/opt/v1.2/pegrail.INI";
    const QString longFolder = QStringLiteral("/tmp/") + QString(200, QLatin1Char('d'));
    QTest::newRow("long path is never cut") << longFolder + "/pegrail" << longFolder + "/pegrail.INI";
}

void TestSettings::pathBesideProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, settings);
    QCOMPARE(settingsPathFor(program), settings);
}

void TestSettings::seedsTheFixtureByteForByte()
{
    QFile fixture(QStringLiteral(FIXTURES_DIR "/seeded.INI"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    TempSettings temp;
    // seed() leaves an existing file alone, so the comparison holds only because nothing lies at
    // this path yet.
    SettingsFile(temp.settingsPath()).seed();
    QCOMPARE(temp.content(), fixture.readAll());
    QCOMPARE(HelpText.size(), 145);
}

void TestSettings::seedingLeavesAnExistingFileAlone()
{
    TempSettings temp;
    // An empty file counts as existing, so it must not be filled with the first-start content.
    temp.setContent("");
    SettingsFile(temp.settingsPath()).seed();
    QCOMPARE(temp.content(), QByteArray());
}

void TestSettings::seedingReportsAFileThatCannotBeCreated()
{
    TempSettings temp;
    // The folder is never made. Constructing the object must not throw, since only the call of
    // seed() stands inside the check.
    const SettingsFile settings(temp.folder() + QStringLiteral("/missing folder/pegrail.INI"));
    QVERIFY_THROWS_EXCEPTION(Profile::WriteError, settings.seed());
}

void TestSettings::aHeldFileAnswersFromOneReading()
{
    TempSettings temp;
    temp.setContent("[POS]\nTop=1\nLeft=2\n");
    const SettingsFile settings(temp.settingsPath());
    settings.hold();
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("1"));
    // A change behind the reading is not seen by it: its values agree with each other.
    temp.setContent("[POS]\nTop=10\nLeft=20\n");
    QCOMPARE(settings.read(Section::Pos, Key::Left, Capacity::Pos), QStringLiteral("2"));
    // A write goes to the file as it is now, and the reads after it see what it wrote.
    settings.write(Section::Pos, Key::Left, QByteArrayLiteral("30"));
    QCOMPARE(temp.content(), QByteArrayLiteral("[POS]\nTop=10\nLeft=30\n"));
    temp.setContent("[POS]\nTop=11\n");
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("10"));
    // Held again, for another event: read anew.
    settings.hold();
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("11"));
    temp.setContent("[POS]\nTop=12\n");
    settings.release();
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("12"));
}

void TestSettings::aHeldFileThatCannotBeRead()
{
    TempSettings temp;
    QVERIFY(QDir().mkpath(temp.settingsPath()));
    const SettingsFile settings(temp.settingsPath());
    settings.hold();
    // Said as a first look reports it; every value reads as empty.
    QCOMPARE(settings.heldProblem(), Profile::problemWith(temp.settingsPath()));
    QVERIFY(!settings.heldProblem().isEmpty());
    QVERIFY(!settings.isRefused());
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QString());
}

void TestSettings::aHeldFileTooLargeIsRefused()
{
    TempSettings temp;
    temp.setContent("[POS]\nTop=1\n");
    // 200 MB of nothing: a sparse file, which no write may fill.
    const qint64 size = 200'000'000;
    QVERIFY(QFile::resize(temp.settingsPath(), size));
    const SettingsFile settings(temp.settingsPath());
    settings.hold();
    QVERIFY(settings.isRefused());
    try {
        settings.read(Section::Pos, Key::Top, Capacity::Pos);
        QFAIL("a file too large was read");
    } catch (const ReadError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(temp.settingsPath()) && message.contains(QStringLiteral("it is 190.73 MiB"))
                     && message.contains(QStringLiteral("4 MiB at most")),
                 qPrintable(message));
    }
    QVERIFY_THROWS_EXCEPTION(Profile::WriteError, settings.write(Section::Pos, Key::Top, QByteArrayLiteral("2")));
    QCOMPARE(QFileInfo(temp.settingsPath()).size(), size);
    // At the end of the event the file is read as ever, and refused there too.
    settings.release();
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QString());
}

PEGRAIL_TEST_MAIN(TestSettings)
#include "test_settings.moc"
