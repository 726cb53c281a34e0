// The INI engine: where writes put keys and sections, what reads return, and that the file
// survives concurrent writers and a killed one.
#include "profile.h"
#include "tempsettings.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

class TestProfile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesWrites_data();
    void placesWrites();
    void readsValues_data();
    void readsValues();
    void writesThroughTheFile();
    void refusesLineFeed();
    void reportsFolderThatCannotBeWritten();
    void keepsPermissionsAndReplacesSymlinkTarget();
    void concurrentWritersLoseNothing();
    void killedWriterNeverTearsTheFile();
};

void TestProfile::placesWrites_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new file") << QByteArray() << QByteArray("POS") << QByteArray("Top") << QByteArray("250")
                              << QByteArray("[POS]\nTop=250\n");
    QTest::newRow("replace in place, neighbours untouched")
        << QByteArray("[A]\nx=1\n;note\nTop=9\nz=3\n") << QByteArray("A") << QByteArray("Top") << QByteArray("10")
        << QByteArray("[A]\nx=1\n;note\nTop=10\nz=3\n");
    QTest::newRow("replace keeps the file's spelling and case-insensitive match")
        << QByteArray("[pos]\n  TOP = 5\n") << QByteArray("POS") << QByteArray("Top") << QByteArray("7")
        << QByteArray("[pos]\n  TOP=7\n");
    QTest::newRow("new key after last non-blank line of its section")
        << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << QByteArray("A") << QByteArray("k") << QByteArray("v")
        << QByteArray("[A]\nx=1\nk=v\n\n[B]\ny=2\n");
    QTest::newRow("new key in last section lacking final line end")
        << QByteArray("[A]\nx=1") << QByteArray("A") << QByteArray("k") << QByteArray("v")
        << QByteArray("[A]\nx=1\nk=v\n");
    QTest::newRow("new section at the end, no blank line")
        << QByteArray("[A]\nx=1") << QByteArray("B") << QByteArray("k") << QByteArray("")
        << QByteArray("[A]\nx=1\n[B]\nk=\n");
    QTest::newRow("CRLF file keeps CRLF")
        << QByteArray("[A]\r\nx=1\r\n") << QByteArray("A") << QByteArray("y") << QByteArray("2")
        << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
    QTest::newRow("CRLF line replaced keeps its line end")
        << QByteArray("[A]\r\nx=1\r\ny=2\r\n") << QByteArray("a") << QByteArray("X") << QByteArray("")
        << QByteArray("[A]\r\nx=\r\ny=2\r\n");
    QTest::newRow("first of duplicate sections and keys")
        << QByteArray("[A]\nx=1\nx=2\n[A]\nx=3\n") << QByteArray("A") << QByteArray("x") << QByteArray("9")
        << QByteArray("[A]\nx=9\nx=2\n[A]\nx=3\n");
    QTest::newRow("section names with blanks")
        << QByteArray("[ A ]\nx=1\n") << QByteArray("A") << QByteArray("y") << QByteArray("2")
        << QByteArray("[ A ]\nx=1\ny=2\n");
    QTest::newRow("other lines byte for byte")
        << QByteArray("garbage line\n\t\n[A]\nno equals here\n#x=1\n") << QByteArray("A") << QByteArray("x")
        << QByteArray("1") << QByteArray("garbage line\n\t\n[A]\nno equals here\n#x=1\nx=1\n");
    QTest::newRow("value with a carriage return")
        << QByteArray() << QByteArray("HELP") << QByteArray("Help") << QByteArray("t\r\r")
        << QByteArray("[HELP]\nHelp=t\r\r\n");
}

void TestProfile::placesWrites()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    QCOMPARE(Profile::withValue(before, section, key, value), after);

    // The same through a real file.
    TempSettings temp;
    if (!before.isNull())
        temp.setContent(before);
    Profile::write(temp.settingsPath(), section, key, value);
    QCOMPARE(temp.content(), after);
}

void TestProfile::readsValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("plain") << QByteArray("[POS]\nTop=250\n") << QByteArray("POS") << QByteArray("Top") << 10
                           << QByteArray("250");
    QTest::newRow("case and blanks") << QByteArray("[ pos ]\n  tOp  =  -5  \n") << QByteArray("POS")
                                     << QByteArray("Top") << 10 << QByteArray("-5");
    QTest::newRow("double quotes") << QByteArray("[A]\nk=\"a b\"\n") << QByteArray("A") << QByteArray("k") << 0
                                   << QByteArray("a b");
    QTest::newRow("single quotes") << QByteArray("[A]\nk='x'\n") << QByteArray("A") << QByteArray("k") << 0
                                   << QByteArray("x");
    QTest::newRow("unmatched quotes stay") << QByteArray("[A]\nk=\"x'\n") << QByteArray("A") << QByteArray("k")
                                           << 0 << QByteArray("\"x'");
    QTest::newRow("value after first equals") << QByteArray("[A]\nk=a=b\n") << QByteArray("A") << QByteArray("k")
                                              << 0 << QByteArray("a=b");
    QTest::newRow("capacity cut") << QByteArray("[POS]\nTop=1234567890\n") << QByteArray("POS")
                                  << QByteArray("Top") << 10 << QByteArray("123456789");
    QTest::newRow("cut never splits a character")
        << QByteArray("[A]\nk=abcdefgh\xc3\xa9\n") << QByteArray("A") << QByteArray("k") << 10
        << QByteArray("abcdefgh");
    QTest::newRow("whole value") << QByteArray("[A]\nk=" + QByteArray(300, 'x') + "\n") << QByteArray("A")
                                 << QByteArray("k") << 0 << QByteArray(300, 'x');
    QTest::newRow("CRLF") << QByteArray("[A]\r\nk=v\r\n") << QByteArray("A") << QByteArray("k") << 0
                          << QByteArray("v");
    QTest::newRow("key in another section") << QByteArray("[A]\nx=1\n[B]\nk=2\n") << QByteArray("A")
                                            << QByteArray("k") << 0 << QByteArray();
    QTest::newRow("missing section") << QByteArray("[A]\nk=1\n") << QByteArray("Z") << QByteArray("k") << 0
                                     << QByteArray();
    QTest::newRow("first duplicate") << QByteArray("[A]\nk=1\nk=2\n[A]\nk=3\n") << QByteArray("A")
                                     << QByteArray("k") << 0 << QByteArray("1");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("A") << QByteArray("k") << 0 << QByteArray();
}

void TestProfile::readsValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(int, capacity);
    QFETCH(QByteArray, value);
    QCOMPARE(Profile::valueIn(content, section, key, capacity), value);

    TempSettings temp;
    temp.setContent(content);
    QCOMPARE(Profile::read(temp.settingsPath(), section, key, capacity), value);
}

void TestProfile::writesThroughTheFile()
{
    // Each read sees the file as it is now: a change made by another program counts.
    TempSettings temp;
    QCOMPARE(Profile::read(temp.settingsPath(), "A", "k", 0), QByteArray());
    Profile::write(temp.settingsPath(), "A", "k", "one");
    QCOMPARE(Profile::read(temp.settingsPath(), "A", "k", 0), QByteArray("one"));
    temp.setContent("[A]\nk=edited by hand\n");
    QCOMPARE(Profile::read(temp.settingsPath(), "a", "K", 0), QByteArray("edited by hand"));
}

void TestProfile::refusesLineFeed()
{
    TempSettings temp;
    temp.setContent("[A]\nk=1\n");
    QVERIFY_THROWS_EXCEPTION(Profile::WriteError, Profile::write(temp.settingsPath(), "A", "k", "a\nb=c"));
    QCOMPARE(temp.content(), QByteArray("[A]\nk=1\n"));
}

void TestProfile::reportsFolderThatCannotBeWritten()
{
    // Root writes into read-only folders, so make the folder impossible instead: a path under
    // a regular file, and a folder that vanished.
    TempSettings temp;
    temp.setContent("x");
    const QString underFile = temp.settingsPath() + QStringLiteral("/pegrail.INI");
    try {
        Profile::write(underFile, "A", "k", "v");
        QFAIL("the write did not fail");
    } catch (const Profile::WriteError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(underFile), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Not a directory")), qPrintable(message));
    }
    QVERIFY_THROWS_EXCEPTION(Profile::WriteError,
                             Profile::write(temp.folder() + QStringLiteral("/gone/pegrail.INI"), "A", "k", "v"));
}

void TestProfile::keepsPermissionsAndReplacesSymlinkTarget()
{
    TempSettings temp;
    const QString real = temp.filePath(QStringLiteral("real.INI"));
    QFile file(real);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[A]\nk=1\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY(QFile::link(real, temp.settingsPath()));

    Profile::write(temp.settingsPath(), "A", "k", "2");
    QVERIFY(QFileInfo(temp.settingsPath()).isSymLink());
    QCOMPARE(Profile::read(real, "A", "k", 0), QByteArray("2"));
    QCOMPARE(QFile(real).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    QCOMPARE(QDir(temp.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

static QString writerProgram()
{
    // Built into the same folder as the tests.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/profile_writer");
}

void TestProfile::concurrentWritersLoseNothing()
{
    TempSettings temp;
    constexpr int Count = 150;
    QProcess first, second;
    first.start(writerProgram(), {temp.settingsPath(), QStringLiteral("A"), QString::number(Count)});
    second.start(writerProgram(), {temp.settingsPath(), QStringLiteral("B"), QString::number(Count)});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    for (const char* section : {"A", "B"})
        for (int i = 1; i <= Count; ++i)
            QCOMPARE(Profile::read(temp.settingsPath(), section, QByteArray::number(i), 0), QByteArray::number(i));
}

void TestProfile::killedWriterNeverTearsTheFile()
{
    TempSettings temp;
    temp.setContent("[KEEP]\nsentinel=intact\n");
    for (int round = 0; round < 15; ++round) {
        QProcess writer;
        writer.start(writerProgram(), {temp.settingsPath(), QStringLiteral("W"), QStringLiteral("100000")});
        QVERIFY(writer.waitForStarted());
        QTest::qWait(20 + round * 7);
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        const QByteArray content = temp.content();
        QVERIFY(content.startsWith("[KEEP]\nsentinel=intact\n"));
        QVERIFY(content.endsWith('\n'));
        // Every W key that stands there is whole.
        for (const QByteArray& line : content.split('\n'))
            if (!line.isEmpty() && !line.startsWith('['))
                QVERIFY2(line.contains('='), line.constData());
    }
}

PEGRAIL_TEST_MAIN(TestProfile)
#include "test_profile.moc"
