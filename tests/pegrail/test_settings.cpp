// SPDX-License-Identifier: MIT
// The settings file: its path beside the program, and the first-start seeding.
#include "settings.h"
#include "tempsettings.h"
#include "testmain.h"

#include <QFile>

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathBesideProgram_data();
    void pathBesideProgram();
    void seedsTheFixtureByteForByte();
    void seedingLeavesAnExistingFileAlone();
    void seedingReportsAFileThatCannotBeCreated();
};

void TestSettings::pathBesideProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("settings");
    QTest::newRow("no extension") << "/opt/bar/pegrail" << "/opt/bar/pegrail.INI";
    QTest::newRow("extension replaced") << "/opt/bar/pegrail.bin" << "/opt/bar/pegrail.INI";
    QTest::newRow("dot in folder only") << "/opt/v1.2/pegrail" << "/opt/v1.2/pegrail.INI";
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
    SettingsFile(temp.settingsPath()).seed();
    QCOMPARE(temp.content(), fixture.readAll());
    QCOMPARE(HelpText.size(), 145);
}

void TestSettings::seedingLeavesAnExistingFileAlone()
{
    TempSettings temp;
    temp.setContent("");
    SettingsFile(temp.settingsPath()).seed();
    QCOMPARE(temp.content(), QByteArray());
}

void TestSettings::seedingReportsAFileThatCannotBeCreated()
{
    TempSettings temp;
    const SettingsFile settings(temp.folder() + QStringLiteral("/missing folder/pegrail.INI"));
    QVERIFY_THROWS_EXCEPTION(Profile::WriteError, settings.seed());
}

PEGRAIL_TEST_MAIN(TestSettings)
#include "test_settings.moc"
