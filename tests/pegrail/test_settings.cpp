// SPDX-License-Identifier: MIT
// The settings file: its path beside the program, the first-start seeding, and one reading of
// it for many values.
#include "settings.h"
#include "tempsettings.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

// Runs settingsPathFor and SettingsFile on real files and compares what lies on disk afterwards.
// Each seeding or reading test has a TempSettings of its own, so no content passes from one test
// to the next. The reading tests swap the file behind an open OneReading, which tells values held
// in memory from values fetched again.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathBesideProgram_data();
    void pathBesideProgram();
    void seedsTheFixtureByteForByte();
    void seedingLeavesAnExistingFileAlone();
    void seedingReportsAFileThatCannotBeCreated();
    void oneReadingServesItsReadsUntilAWrite();
    void oneReadingOfAFileThatCannotBeRead();
};

void TestSettings::pathBesideProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("settings");
    QTest::newRow("no extension") << "/opt/bar/pegrail" << "/opt/bar/pegrail.INI";
    QTest::newRow("extension replaced") << "/opt/bar/pegrail.bin" << "/opt/bar/pegrail.INI";
    // Only a dot in the last path part starts an extension. Cutting at the last dot of the whole
    // path would give "/opt/v1.INI" here.
    QTest::newRow("dot in folder only") << "/opt/v1.2/pegrail" << "/opt/v1.2/pegrail.INI";
    // The folder has 205 characters, so the expected settings path has 217.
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

void TestSettings::oneReadingServesItsReadsUntilAWrite()
{
    TempSettings temp;
    temp.setContent("[POS]\nTop=1\nLeft=2\n");
    const SettingsFile settings(temp.settingsPath());
    {
        const SettingsFile::OneReading reading(settings);
        QVERIFY(reading.problem().isEmpty());
        // A change behind the reading is not seen by it: its values agree with each other.
        temp.setContent("[POS]\nTop=10\nLeft=20\n");
        QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("1"));
        QCOMPARE(settings.read(Section::Pos, Key::Left, Capacity::Pos), QStringLiteral("2"));
        // A copy reads the file itself.
        const SettingsFile copy = settings;
        QCOMPARE(copy.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("10"));
        // After a write of its own, every read sees the file again.
        settings.write(Section::Pos, Key::Left, QByteArrayLiteral("30"));
        // Top=10 shows that the write started from the file as it is now. Starting from the held
        // reading would have put Top=1 back.
        QCOMPARE(temp.content(), QByteArrayLiteral("[POS]\nTop=10\nLeft=30\n"));
        QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("10"));
    }
    // The reading object is gone here, so a change made by others is seen without any write
    // through settings.
    temp.setContent("[POS]\nTop=11\n");
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QStringLiteral("11"));
}

void TestSettings::oneReadingOfAFileThatCannotBeRead()
{
    TempSettings temp;
    // A folder at the settings path cannot be read as a file, even by root, which file permissions
    // would not ensure.
    QVERIFY(QDir().mkpath(temp.settingsPath()));
    const SettingsFile settings(temp.settingsPath());
    const SettingsFile::OneReading reading(settings);
    // Said as a first look reports it; every value reads as empty.
    QCOMPARE(reading.problem(), Profile::problemWith(temp.settingsPath()));
    QVERIFY(!reading.problem().isEmpty());
    QCOMPARE(settings.read(Section::Pos, Key::Top, Capacity::Pos), QString());
}

PEGRAIL_TEST_MAIN(TestSettings)
#include "test_settings.moc"
