// SPDX-License-Identifier: MIT
// The INI engine: where writes put keys and sections, what reads return, that every storable
// value comes back whole, which files it refuses, and that the file survives concurrent writers
// and a killed one.
#include "ini/profile.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Checks the INI engine at two levels: Profile::withValue and Profile::valueIn work on bytes in
// memory, while Profile::write and Profile::read go through a settings file in a temporary folder.
// A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once per
// row, which takes its columns with QFETCH. Every test slot makes its own TempSettings, so no row
// depends on what another left behind. Refused writes are expected as Profile::WriteError, whose
// text is checked as well in most cases. Tests that need a second process start the profile_writer
// program and judge it by its exit code, its output and the file it leaves.
class TestProfile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesWrites_data();
    void placesWrites();
    void readsValues_data();
    void readsValues();
    void writesThroughTheFile();
    void everyStorableValueRoundTrips_data();
    void everyStorableValueRoundTrips();
    void writingTheStoredValueWritesNothing();
    void onlyRegularFilesAreReadOrReplaced_data();
    void onlyRegularFilesAreReadOrReplaced();
    void readOnlyFileIsNotReplaced();
    void heldLockEndsTheWaitWithAnError();
    void staleTemporaryFilesAreRemoved_data();
    void staleTemporaryFilesAreRemoved();
    void refusesLineFeed();
    void reportsFolderThatCannotBeWritten();
    void goneFolderIsNamed_data();
    void goneFolderIsNamed();
    void readOnlyFileSystemIsNamed_data();
    void readOnlyFileSystemIsNamed();
    void keepsPermissionsAndReplacesSymlinkTarget();
    void rootKeepsOwnerAndGroup_data();
    void rootKeepsOwnerAndGroup();
    void concurrentWritersLoseNothing_data();
    void concurrentWritersLoseNothing();
    void killedWriterNeverTearsTheFile();
};

// A row gives the file's bytes before a write, the section, key and value written, and the bytes
// expected after it. The whole file is compared, so a change to a line the write had no business
// with fails the row too.
void TestProfile::placesWrites_data()
{
    // The values streamed into a row must follow the order and the types of these columns, and
    // placesWrites fetches them by the same names and types.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("after");

    // The null QByteArray means that there is no file at all: placesWrites sets no content for it.
    // A file made from nothing gets LF line ends.
    QTest::newRow("new file") << QByteArray() << QByteArray("POS") << QByteArray("Top") << QByteArray("250")
                              << QByteArray("[POS]\nTop=250\n");
    QTest::newRow("replace in place, neighbours untouched")
        << QByteArray("[A]\nx=1\n;note\nTop=9\nz=3\n") << QByteArray("A") << QByteArray("Top") << QByteArray("10")
        << QByteArray("[A]\nx=1\n;note\nTop=10\nz=3\n");
    // The indent and the spelling TOP stay, but the blanks around the equals sign go: "  TOP = 5"
    // becomes "  TOP=7".
    QTest::newRow("replace keeps the file's spelling and case-insensitive match")
        << QByteArray("[pos]\n  TOP = 5\n") << QByteArray("POS") << QByteArray("Top") << QByteArray("7")
        << QByteArray("[pos]\n  TOP=7\n");
    // The blank line before [B] stays a separator: k=v goes above it, straight after x=1.
    QTest::newRow("new key after last non-blank line of its section")
        << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << QByteArray("A") << QByteArray("k") << QByteArray("v")
        << QByteArray("[A]\nx=1\nk=v\n\n[B]\ny=2\n");
    // x=1 must get its missing line end first, or the new key would run on as "x=1k=v".
    QTest::newRow("new key in last section lacking final line end")
        << QByteArray("[A]\nx=1") << QByteArray("A") << QByteArray("k") << QByteArray("v")
        << QByteArray("[A]\nx=1\nk=v\n");
    // An empty value is stored as "k=", a line of its own, and does not remove the key.
    QTest::newRow("new section at the end, no blank line")
        << QByteArray("[A]\nx=1") << QByteArray("B") << QByteArray("k") << QByteArray("")
        << QByteArray("[A]\nx=1\n[B]\nk=\n");
    QTest::newRow("CRLF file keeps CRLF") << QByteArray("[A]\r\nx=1\r\n") << QByteArray("A") << QByteArray("y")
                                          << QByteArray("2") << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
    // The request says "a" and "X" where the file says [A] and x; only the value is emptied, and
    // the CR before the LF stays.
    QTest::newRow("CRLF line replaced keeps its line end")
        << QByteArray("[A]\r\nx=1\r\ny=2\r\n") << QByteArray("a") << QByteArray("X") << QByteArray("")
        << QByteArray("[A]\r\nx=\r\ny=2\r\n");
    // Reads take the first duplicate as well, so a write to any later one would not be seen by the
    // next read.
    QTest::newRow("first of duplicate sections and keys")
        << QByteArray("[A]\nx=1\nx=2\n[A]\nx=3\n") << QByteArray("A") << QByteArray("x") << QByteArray("9")
        << QByteArray("[A]\nx=9\nx=2\n[A]\nx=3\n");
    QTest::newRow("section names with blanks") << QByteArray("[ A ]\nx=1\n") << QByteArray("A") << QByteArray("y")
                                               << QByteArray("2") << QByteArray("[ A ]\nx=1\ny=2\n");
    // "#x=1" is not the key x, so a new line is added below it instead of that line being
    // replaced.
    QTest::newRow("other lines byte for byte")
        << QByteArray("garbage line\n\t\n[A]\nno equals here\n#x=1\n") << QByteArray("A") << QByteArray("x")
        << QByteArray("1") << QByteArray("garbage line\n\t\n[A]\nno equals here\n#x=1\nx=1\n");
    // Reading takes carriage returns before the line feed as part of the line end, so without the
    // quotes "t\r\r" would come back as "t".
    QTest::newRow("value ending in carriage returns is quoted")
        << QByteArray() << QByteArray("HELP") << QByteArray("Help") << QByteArray("t\r\r")
        << QByteArray("[HELP]\nHelp=\"t\r\r\"\n");
    // Reading trims the blanks around an unquoted value; the quotes are what keeps the last one.
    QTest::newRow("value with a trailing blank is quoted")
        << QByteArray("[B]\n1=\n") << QByteArray("B") << QByteArray("1") << QByteArray("tool.sh ")
        << QByteArray("[B]\n1=\"tool.sh \"\n");
    // A rewritten line would read "Top=250"; the blanks that are still there show that the line
    // was left alone.
    QTest::newRow("the stored value leaves the line as it is")
        << QByteArray("[POS]\nTop = 250\n") << QByteArray("pos") << QByteArray("top") << QByteArray("250")
        << QByteArray("[POS]\nTop = 250\n");
    // Both carriage returns belong to the line end, not to the old value, so they outlive the
    // replacement.
    QTest::newRow("a run of carriage returns stays the line end")
        << QByteArray("[A]\r\nk=old\r\r\n") << QByteArray("A") << QByteArray("k") << QByteArray("new")
        << QByteArray("[A]\r\nk=new\r\r\n");
    // The bare CR gets only the LF it lacks. No line here ended in CRLF before the write, so the
    // new line ends in LF alone.
    QTest::newRow("last line ending in a bare CR keeps its bytes")
        << QByteArray("[A]\nx=1\r") << QByteArray("A") << QByteArray("y") << QByteArray("2")
        << QByteArray("[A]\nx=1\r\ny=2\n");
    // Unlike the row above, the first line ends in CRLF, so the new section and key do too.
    QTest::newRow("last line of a CRLF file lacking its LF is completed")
        << QByteArray("[A]\r\nx=1\r") << QByteArray("B") << QByteArray("y") << QByteArray("2")
        << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    // "[note to self" has no closing bracket, so BUTTON_1 goes on past it and its key 2 is found
    // and replaced. Were it taken for a section, a second key 2 would be added above it.
    QTest::newRow("an unclosed bracket opens no section")
        << QByteArray("[BUTTON_1]\n1=a\n[note to self\n2=b\n") << QByteArray("BUTTON_1") << QByteArray("2")
        << QByteArray("c") << QByteArray("[BUTTON_1]\n1=a\n[note to self\n2=c\n");
    // If the mark were taken as part of the first line, that line would not begin with a bracket,
    // [POS] would not be found, and a second one would be added at the end.
    QTest::newRow("UTF-8 byte-order mark is kept and skipped")
        << QByteArray("\xEF\xBB\xBF[POS]\nTop=1\n") << QByteArray("POS") << QByteArray("Top") << QByteArray("2")
        << QByteArray("\xEF\xBB\xBF[POS]\nTop=2\n");
    // The mark is not a line, so no line end is put between it and the new section.
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QByteArray("POS") << QByteArray("Top")
                                           << QByteArray("2") << QByteArray("\xEF\xBB\xBF[POS]\nTop=2\n");
}

void TestProfile::placesWrites()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, after);
    // First the bytes alone, so that a failure here points to the placing rules and not to the
    // file handling tested below.
    QCOMPARE(Profile::withValue(before, section, key, value), after);

    // The same through a real file.
    TempSettings temp;
    // isNull, not isEmpty: a null "before" leaves the file missing, while an empty but non-null
    // one would make an empty file.
    if (!before.isNull())
        temp.setContent(before);
    Profile::write(temp.settingsPath(), section, key, value);
    QCOMPARE(temp.content(), after);
}

// The capacity counts one byte more than the value may fill: 10 lets 9 bytes through, and 0
// returns the value whole. A null QByteArray stands for "nothing found"; QCOMPARE takes it as
// equal to an empty one.
void TestProfile::readsValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("plain") << QByteArray("[POS]\nTop=250\n") << QByteArray("POS") << QByteArray("Top") << 10
                           << QByteArray("250");
    // Blanks are trimmed in three places: inside the brackets, around the key and around the
    // value. Names match whatever their case.
    QTest::newRow("case and blanks") << QByteArray("[ pos ]\n  tOp  =  -5  \n") << QByteArray("POS")
                                     << QByteArray("Top") << 10 << QByteArray("-5");
    QTest::newRow("double quotes") << QByteArray("[A]\nk=\"a b\"\n") << QByteArray("A") << QByteArray("k") << 0
                                   << QByteArray("a b");
    QTest::newRow("single quotes") << QByteArray("[A]\nk='x'\n") << QByteArray("A") << QByteArray("k") << 0
                                   << QByteArray("x");
    // Quotes are stripped only as a pair of the same kind; here a double quote opens and a single
    // one closes, so both are part of the value.
    QTest::newRow("unmatched quotes stay")
        << QByteArray("[A]\nk=\"x'\n") << QByteArray("A") << QByteArray("k") << 0 << QByteArray("\"x'");
    QTest::newRow("value after first equals")
        << QByteArray("[A]\nk=a=b\n") << QByteArray("A") << QByteArray("k") << 0 << QByteArray("a=b");
    // Ten digits with a capacity of 10: nine are returned and the 0 is dropped.
    QTest::newRow("capacity cut") << QByteArray("[POS]\nTop=1234567890\n") << QByteArray("POS") << QByteArray("Top")
                                  << 10 << QByteArray("123456789");
    // Eight letters and a character of two bytes make 10 bytes. The limit of 9 falls between those
    // two bytes, so the whole character goes and 8 bytes are left.
    QTest::newRow("cut never splits a character") << QByteArray("[A]\nk=abcdefgh\xc3\xa9\n") << QByteArray("A")
                                                  << QByteArray("k") << 10 << QByteArray("abcdefgh");
    // Seven letters and a character of three bytes: the limit of 9 would keep two of its three
    // bytes, so all three are dropped.
    QTest::newRow("cut drops the one character that does not fit")
        << QByteArray("[A]\nk=abcdefg\xe2\x82\xac\n") << QByteArray("A") << QByteArray("k") << 10
        << QByteArray("abcdefg");
    // Seven letters and two bytes make exactly 9, so the character is whole at the cut and stays;
    // only "xyz" is lost.
    QTest::newRow("cut keeps a character that ends where the cut is")
        << QByteArray("[A]\nk=abcdefg\xc3\xa9xyz\n") << QByteArray("A") << QByteArray("k") << 10
        << QByteArray("abcdefg\xc3\xa9");
    // Bytes that are not UTF-8 (a Latin-1 hint) are characters of one byte each.
    QTest::newRow("cut keeps bytes that are not UTF-8")
        << QByteArray("[HINT]\n1=Tools " + QByteArray(90, '\xb7') + "\n") << QByteArray("HINT") << QByteArray("1") << 80
        << QByteArray("Tools " + QByteArray(73, '\xb7'));
    // \xc3 announces a second byte, but a "z" follows, so it counts as a character of one byte. It
    // is the ninth byte and fits.
    QTest::newRow("cut keeps a lead byte whose character is broken")
        << QByteArray("[A]\nk=abcdefgh\xc3zz\n") << QByteArray("A") << QByteArray("k") << 10
        << QByteArray("abcdefgh\xc3");
    QTest::newRow("whole value") << QByteArray("[A]\nk=" + QByteArray(300, 'x') + "\n") << QByteArray("A")
                                 << QByteArray("k") << 0 << QByteArray(300, 'x');
    QTest::newRow("CRLF") << QByteArray("[A]\r\nk=v\r\n") << QByteArray("A") << QByteArray("k") << 0 << QByteArray("v");
    // The search ends where the next section starts, so the k of [B] is not returned for [A].
    QTest::newRow("key in another section")
        << QByteArray("[A]\nx=1\n[B]\nk=2\n") << QByteArray("A") << QByteArray("k") << 0 << QByteArray();
    QTest::newRow("missing section") << QByteArray("[A]\nk=1\n") << QByteArray("Z") << QByteArray("k") << 0
                                     << QByteArray();
    QTest::newRow("first duplicate") << QByteArray("[A]\nk=1\nk=2\n[A]\nk=3\n") << QByteArray("A") << QByteArray("k")
                                     << 0 << QByteArray("1");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("A") << QByteArray("k") << 0 << QByteArray();
    // The reading side of the rule that makes a write quote values ending in carriage returns.
    QTest::newRow("carriage returns before the line feed")
        << QByteArray("[A]\nk=val\r\r\n") << QByteArray("A") << QByteArray("k") << 0 << QByteArray("val");
    QTest::newRow("carriage return inside a value")
        << QByteArray("[A]\nk=a\rb\n") << QByteArray("A") << QByteArray("k") << 0 << QByteArray("a\rb");
    QTest::newRow("byte-order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[POS]\r\nTop=7\r\n") << QByteArray("POS") << QByteArray("Top") << 10
        << QByteArray("7");
    QTest::newRow("unclosed bracket hides nothing")
        << QByteArray("[BUTTON_1]\n[note to self\n3=x\n") << QByteArray("BUTTON_1") << QByteArray("3") << 0
        << QByteArray("x");
    // The text holds NUL bytes, so its length must be given: two bytes of byte-order mark and
    // eight characters of two bytes make 18. Without it the literal would end at the first NUL.
    QTest::newRow("UTF-16 is not read") << QByteArray("\xFF\xFE[\0A\0]\0\n\0k\0=\0v\0\n\0", 18) << QByteArray("A")
                                        << QByteArray("k") << 0 << QByteArray();
}

// Values that a plain "key=value" line would change on reading: outer blanks are trimmed, final
// carriage returns count as line end, and one matching pair of quotes is stripped.
void TestProfile::everyStorableValueRoundTrips_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("plain") << QByteArray("/opt/tool.sh");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("trailing space") << QByteArray("tool.sh ");
    QTest::newRow("leading tab") << QByteArray("\tx");
    QTest::newRow("only blanks") << QByteArray(" \t ");
    QTest::newRow("trailing CR") << QByteArray("x\r");
    QTest::newRow("only CRs") << QByteArray("\r\r");
    QTest::newRow("inner CR") << QByteArray("Right Click\rOr Drag");
    // Stored bare, this value would lose its own quotes on reading.
    QTest::newRow("own double quotes") << QByteArray("\"quoted\"");
    QTest::newRow("own single quotes") << QByteArray("'x'");
    QTest::newRow("two quotes") << QByteArray("\"\"");
    // A single quote character is both the first and the last byte of the value, and must not be
    // taken for a pair.
    QTest::newRow("one quote") << QByteArray("\"");
    QTest::newRow("mixed quotes") << QByteArray("\"x'");
    QTest::newRow("quotes and blanks") << QByteArray(" \"x\" ");
    QTest::newRow("equals and brackets") << QByteArray("[a]=b");
    // The length of 3 keeps the bytes after the NUL, where the literal alone would give only "a".
    QTest::newRow("NUL byte") << QByteArray("a\0b", 3);
    QTest::newRow("Latin-1 bytes") << QByteArray("/tmp/caf\xe9");
}

void TestProfile::everyStorableValueRoundTrips()
{
    // Whether the key is new or replaced, and whatever the neighbours are, the value written is
    // the value read, and the other lines stay byte for byte.
    QFETCH(QByteArray, value);
    // The three starting points are a file with nothing in it, a CRLF file where k is replaced,
    // and an LF file where k is added after a line lacking its line end.
    for (const QByteArray& before : {QByteArray(), QByteArray("[S]\r\nk=old\r\nz=1\r\n"), QByteArray("[S]\nz=1")}) {
        const QByteArray after = Profile::withValue(before, "S", "k", value);
        QCOMPARE(Profile::valueIn(after, "S", "k", Profile::Whole), value);
        // The neighbour z must survive the new value next to it; the first starting point has no z
        // to check.
        if (before.contains("z=1"))
            QCOMPARE(Profile::valueIn(after, "S", "z", Profile::Whole), QByteArray("1"));
    }
    TempSettings temp;
    Profile::write(temp.settingsPath(), "BUTTON_1", "1", value);
    QCOMPARE(Profile::read(temp.settingsPath(), "BUTTON_1", "1", Profile::Whole), value);
}

void TestProfile::writingTheStoredValueWritesNothing()
{
    TempSettings temp;
    temp.setContent("[POS]\nTop = 250\n");
    // A write puts a new file in place of the old one, which shows as another inode number. The
    // same number before and after means that no replacement took place, which equal content alone
    // would not prove.
    const auto inode = [&] {
        struct stat info { };
        ::stat(QFile::encodeName(temp.settingsPath()).constData(), &info);
        return info.st_ino;
    };
    const ino_t before = inode();
    Profile::write(temp.settingsPath(), "POS", "Top", "250");
    QCOMPARE(inode(), before);
    QCOMPARE(temp.content(), QByteArray("[POS]\nTop = 250\n"));
}

// "reason" is the part of the wording that both problemWith and the write's error must contain.
void TestProfile::onlyRegularFilesAreReadOrReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << "fifo"
                          << "it is not a regular file";
    QTest::newRow("link to a pipe") << "link"
                                    << "it is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("UTF-16 text") << "utf16"
                                 << "UTF-16";
}

void TestProfile::onlyRegularFilesAreReadOrReplaced()
{
    // A pipe would block every open, a device would be read without end or replaced by the
    // rename: neither is read, and a write leaves it as it is.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TempSettings temp;
    const QByteArray path = QFile::encodeName(temp.settingsPath());
    // Ten bytes, given as a length because of the NULs: the byte-order mark and four characters of
    // two bytes.
    const QByteArray utf16("\xFF\xFE[\0A\0]\0\n\0", 10);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    // The settings path is only a link here; the pipe lies beside it. The engine has to judge what
    // the link leads to, not the link.
    if (kind == QLatin1String("link")) {
        const QByteArray fifo = QFile::encodeName(temp.filePath(QStringLiteral("pipe")));
        QCOMPARE(::mkfifo(fifo.constData(), 0644), 0);
        QVERIFY(QFile::link(temp.filePath(QStringLiteral("pipe")), temp.settingsPath()));
    }
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(temp.settingsPath()));
    if (kind == QLatin1String("utf16"))
        temp.setContent(utf16);

    // A read reports no error by itself: it returns nothing, and problemWith is what tells the
    // reason.
    QCOMPARE(Profile::read(temp.settingsPath(), "A", "k", 0), QByteArray());
    QVERIFY2(Profile::problemWith(temp.settingsPath()).contains(reason),
             qPrintable(Profile::problemWith(temp.settingsPath())));
    // QFAIL is reached only if the write returns. The catch takes WriteError alone, so an
    // exception of another type fails the test as well.
    try {
        Profile::write(temp.settingsPath(), "A", "k", "v");
        QFAIL("the write did not fail");
    } catch (const Profile::WriteError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(temp.settingsPath()) && message.contains(reason), qPrintable(message));
    }
    // QFileInfo follows links, so for the link, too, the last check is about the pipe: still there
    // and still not a regular file.
    const QFileInfo after(temp.settingsPath());
    if (kind == QLatin1String("folder"))
        QVERIFY(after.isDir());
    else if (kind == QLatin1String("utf16"))
        QCOMPARE(temp.content(), utf16);
    else
        QVERIFY(!after.isFile() && after.exists());
    // A missing file is no problem to report, since the first write makes it.
    QVERIFY(Profile::problemWith(temp.filePath(QStringLiteral("missing.INI"))).isEmpty());
}

// Replacing a file by a rename needs write permission on its folder, not on the file, so the
// system would let it through. The refusal has to come from the engine.
void TestProfile::readOnlyFileIsNotReplaced()
{
    TempSettings temp;
    temp.setContent("[A]\nk=1\n");
    QVERIFY(QFile::setPermissions(temp.settingsPath(),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    try {
        Profile::write(temp.settingsPath(), "A", "k", "2");
        QFAIL("the write did not fail");
    } catch (const Profile::WriteError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("read-only")), error.what());
    }
    // The refused write must leave the old value, and the write after it repeats exactly that
    // value, so it has nothing to replace.
    QCOMPARE(temp.content(), QByteArray("[A]\nk=1\n"));
    // Writing what is there already asks nothing of the file.
    Profile::write(temp.settingsPath(), "A", "k", "1");
}

void TestProfile::heldLockEndsTheWaitWithAnError()
{
    // flock locks belong to an open file description, so a second one in this process stands
    // for another program holding the folder.
    TempSettings temp;
    temp.setContent("[A]\nk=1\n");
    const int holder = ::open(QFile::encodeName(temp.folder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX), 0);
    // Writing what is there already needs no lock: it says nothing.
    Profile::write(temp.settingsPath(), "A", "k", "1");
    // A changed value needs the lock. The wait for it has to end by itself, because the holder
    // lets go only after the write has come back.
    try {
        Profile::write(temp.settingsPath(), "A", "k", "2");
        ::close(holder);
        // QFAIL leaves the slot at once, so the holder is closed before it.
        QFAIL("the write did not fail");
    } catch (const Profile::WriteError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("another program holds the settings file")),
                 error.what());
    }
    ::close(holder);
    // Giving up on the lock must leave the file as it was. Closing the holder's descriptor
    // released the lock, so the same write now goes through.
    QCOMPARE(temp.content(), QByteArray("[A]\nk=1\n"));
    Profile::write(temp.settingsPath(), "A", "k", "2");
    QCOMPARE(temp.content(), QByteArray("[A]\nk=2\n"));
}

// A temporary is named by a dot, the settings file's name, ".~pegrail-write-" and six letters or
// digits. Each row kept differs in one point: no marker, another file's name, text after the six,
// or being a folder.
void TestProfile::staleTemporaryFilesAreRemoved_data()
{
    QTest::addColumn<QString>("name"); // ending in "/": a folder
    QTest::addColumn<bool>("removed");
    QTest::newRow("a killed write's temporary") << ".pegrail.INI.~pegrail-write-a1B2c3" << true;
    QTest::newRow("the user's backup") << ".pegrail.INI.backup" << false;
    QTest::newRow("six letters and digits of the user's own") << ".pegrail.INI.a1B2c3" << false;
    QTest::newRow("another file's temporary") << ".other.INI.~pegrail-write-a1B2c3" << false;
    QTest::newRow("a temporary's name and more") << ".pegrail.INI.~pegrail-write-a1B2c3.txt" << false;
    QTest::newRow("a folder of a temporary's name") << ".pegrail.INI.~pegrail-write-a1B2c3/" << false;
}

void TestProfile::staleTemporaryFilesAreRemoved()
{
    // Only files that the engine names itself, in a way no person would name one, are removed.
    QFETCH(QString, name);
    QFETCH(bool, removed);
    TempSettings temp;
    temp.setContent("[A]\nk=1\n");
    // The slash at the end of a name only tells the test to make a folder instead of a file.
    if (name.endsWith(QLatin1Char('/')))
        QVERIFY(QDir(temp.folder()).mkdir(name));
    else
        writeFile(temp.filePath(name), "[A]\nk=");
    // The value differs from the stored one, so this write really replaces the file; one that
    // changes nothing would not be a fair trial of the clean-up.
    Profile::write(temp.settingsPath(), "A", "k", "2");
    QCOMPARE(QFileInfo::exists(temp.filePath(name)), !removed);
}

void TestProfile::readsValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(int, capacity);
    QFETCH(QByteArray, value);
    // The parser alone first, then the same bytes through a file: both ways must give the same
    // value, cut by the same capacity.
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
    // The edit made behind the engine's back is seen at once, so no earlier content may be kept
    // between reads. The other case of "a" and "K" must not matter either.
    QCOMPARE(Profile::read(temp.settingsPath(), "a", "K", 0), QByteArray("edited by hand"));
}

void TestProfile::refusesLineFeed()
{
    TempSettings temp;
    temp.setContent("[A]\nk=1\n");
    // Written as it is, this value would end at "a" and leave "b=c" as a key of its own. It is
    // refused whole, not cut or altered, and the file stays as it was.
    QVERIFY_THROWS_EXCEPTION(Profile::WriteError, Profile::write(temp.settingsPath(), "A", "k", "a\nb=c"));
    QCOMPARE(temp.content(), QByteArray("[A]\nk=1\n"));
}

void TestProfile::reportsFolderThatCannotBeWritten()
{
    // Root writes into read-only folders, so make the folder impossible instead: a path under
    // a regular file, and a folder that vanished.
    TempSettings temp;
    temp.setContent("x");
    // A regular file stands where the path needs a folder, so the system answers "Not a
    // directory", to root as well.
    const QString underFile = temp.settingsPath() + QStringLiteral("/pegrail.INI");
    try {
        Profile::write(underFile, "A", "k", "v");
        QFAIL("the write did not fail");
    } catch (const Profile::WriteError& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(underFile), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Not a directory")), qPrintable(message));
    }
    // Only the failure counts here; the wording for a folder that is gone is checked in
    // goneFolderIsNamed.
    QVERIFY_THROWS_EXCEPTION(Profile::WriteError,
                             Profile::write(temp.folder() + QStringLiteral("/gone/pegrail.INI"), "A", "k", "v"));

    // The path the message quotes shows its control characters as escapes.
    writeFile(temp.filePath(QStringLiteral("esc\x1b[2J")), "x");
    try {
        Profile::write(temp.filePath(QStringLiteral("esc\x1b[2J/pegrail.INI")), "A", "k", "v");
        QFAIL("the write did not fail");
    } catch (const Profile::WriteError& error) {
        // The escape byte in the folder's name appears as the four characters \x1B, so printing
        // the message on a terminal cannot trigger a control sequence. The whole text is compared
        // to catch a raw byte left anywhere.
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Cannot write the settings file \"%1/esc\\x1B[2J/pegrail.INI\": "
                                "Not a directory")
                     .arg(temp.folder()));
    }
}

// The writer takes a settings path, a section and a count, and writes the keys 1, 2, 3 and so on,
// each with its own number as value. It ends with 0 on success, or with 1 and the error's text on
// standard error.
static QString writerProgram()
{
    // Built into the same folder as the tests.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/profile_writer");
}

// The folder of the settings file moved or deleted while the bar runs: every write fails, and
// the message says why in words, not as the system's "No such file or directory".
void TestProfile::goneFolderIsNamed_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("deleted") << false;
    QTest::newRow("renamed") << true;
}

// Renamed or deleted, the path leads nowhere, and the message is the same. The write must not make
// the folder anew, which would leave a second settings file beside the one moved away.
void TestProfile::goneFolderIsNamed()
{
    QFETCH(bool, renamed);
    TempSettings temp;
    const QString folder = temp.filePath(QStringLiteral("settings"));
    const QString path = folder + QStringLiteral("/pegrail.INI");
    writeFile(path, "[A]\nk=1\n");
    if (renamed) {
        QVERIFY(QDir().rename(folder, temp.filePath(QStringLiteral("elsewhere"))));
    } else {
        QVERIFY(QDir(folder).removeRecursively());
    }
    try {
        Profile::write(path, "A", "k", "2");
        QFAIL("the write did not fail");
    } catch (const Profile::WriteError& error) {
        // arg with both strings at once fills %1 and %2 in one pass, so a percent sign in the path
        // is not taken for a place to fill.
        QCOMPARE(
            QString::fromUtf8(error.what()),
            QStringLiteral("Cannot write the settings file \"%1\": the folder \"%2\" is gone; it was moved or deleted")
                .arg(path, folder));
    }
}

// A read-only file system is not a read-only file: making the file writable would not help.
// Root writes any file, so the file system is made read-only for one writer: a bind mount of
// the folder in a mount namespace of its own.
void TestProfile::readOnlyFileSystemIsNamed_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("replacing the file") << true;
    QTest::newRow("making the file") << false;
}

void TestProfile::readOnlyFileSystemIsNamed()
{
    QFETCH(bool, fileExists);
    TempSettings temp;
    if (fileExists)
        temp.setContent("[A]\nk=1\n");
    QProcess writer;
    // -r makes the caller root inside a user namespace, which mounting needs, and -m keeps the
    // mounts to this process. The folder is bound onto itself first, then remounted read-only. In
    // the script $1 is the folder, $2 the writer and $3 the settings path; the "sh" before them
    // fills $0. exec lets the exit code and the errors be the writer's own.
    writer.start(QStringLiteral("unshare"),
                 {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" \"$1\" || exit 99; "
                                 "exec \"$2\" \"$3\" A 1"),
                  QStringLiteral("sh"), temp.folder(), writerProgram(), temp.settingsPath()});
    // False as well when unshare is not installed and so never started.
    if (!writer.waitForFinished(30000))
        QSKIP("unshare cannot be run here");
    // unshare's own failure (no user namespaces) is a line of its own; 99 is a failed mount.
    const QString errors = QString::fromUtf8(writer.readAllStandardError()).trimmed();
    // These cases say nothing about the engine, so the test is skipped. 99 keeps a failed mount
    // apart from the writer's own failure code, 1.
    if (writer.exitCode() == 99 || errors.startsWith(QLatin1String("unshare:")))
        QSKIP(qPrintable(QStringLiteral("no read-only bind mount in a namespace of its own: %1").arg(errors)));
    QCOMPARE(writer.exitCode(), 1);
    QCOMPARE(
        errors,
        QStringLiteral("Cannot write the settings file \"%1\": the file system is read-only").arg(temp.settingsPath()));
    // The refused write neither removes the file that was there nor leaves a new one.
    QCOMPARE(temp.exists(), fileExists);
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
    // A rename onto the settings path itself would put a regular file in place of the link and
    // leave real.INI with the old value.
    QVERIFY(QFileInfo(temp.settingsPath()).isSymLink());
    QCOMPARE(Profile::read(real, "A", "k", 0), QByteArray("2"));
    // The mask keeps the bits for owner, group and others. It drops Qt's separate "user" bits,
    // which describe whoever runs the test and so change with the account.
    QCOMPARE(QFile(real).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // real.INI and the link. Hidden names are counted too, so a temporary left behind would make
    // three.
    QCOMPARE(QDir(temp.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestProfile::rootKeepsOwnerAndGroup_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("group");
    // 65534: nobody and nogroup.
    QTest::newRow("another user's file") << 65534u << 65534u;
    QTest::newRow("root's file of another group") << 0u << 65534u;
}

// The file is given away before the write, so the engine has to hand owner, group and mode on to
// its replacement. The second row has root as owner already, so there only the group can go wrong.
void TestProfile::rootKeepsOwnerAndGroup()
{
    // A write replaces the file; root's replacement would be root's own, and the user's next
    // write would fail. Only root can give a file to another user.
    if (::geteuid() != 0)
        QSKIP("only root writes a file that belongs to another user");
    QFETCH(uint, owner);
    QFETCH(uint, group);
    TempSettings temp;
    temp.setContent("[A]\nk=1\n");
    const QByteArray path = QFile::encodeName(temp.settingsPath());
    QCOMPARE(::chown(path.constData(), owner, group), 0);
    QCOMPARE(::chmod(path.constData(), 0640), 0);
    Profile::write(temp.settingsPath(), "A", "k", "2");
    QCOMPARE(temp.content(), QByteArray("[A]\nk=2\n"));
    struct stat info { };
    QCOMPARE(::stat(path.constData(), &info), 0);
    QCOMPARE(uint(info.st_uid), owner);
    QCOMPARE(uint(info.st_gid), group);
    // st_mode also holds the file type; the mask leaves the permission bits and the three special
    // ones.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
}

// A file size of 0 adds no filler lines. The second row makes 6 times 120, that is 720 writes,
// each handling about 3 MB.
void TestProfile::concurrentWritersLoseNothing_data()
{
    QTest::addColumn<int>("writers");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("writesEach");
    QTest::newRow("two writers") << 2 << 0 << 150;
    // Each write of a large file holds the lock a while: waiting writers must be served in
    // turn, none of them waiting past the bound while the others go on writing.
    QTest::newRow("six writers of a 3 MB file") << 6 << 3000000 << 120;
}

// The writers use one file but a section each, W0, W1 and so on. Had one of them read the file,
// waited, and then stored its old copy over another's write, a key would be missing at the end.
void TestProfile::concurrentWritersLoseNothing()
{
    QFETCH(int, writers);
    QFETCH(int, fileSize);
    QFETCH(int, writesEach);
    TempSettings temp;
    QByteArray content("[BIG]\n");
    for (int line = 0; content.size() < fileSize; ++line)
        content += "line" + QByteArray::number(line) + '=' + QByteArray(40, 'x') + '\n';
    temp.setContent(content);
    // QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> processes;
    // All writers are started before the first is waited for, so that their writes overlap.
    for (int w = 0; w < writers; ++w) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(writerProgram(),
                                {temp.settingsPath(), QStringLiteral("W%1").arg(w), QString::number(writesEach)});
    }
    for (const auto& process : processes) {
        QVERIFY(process->waitForFinished(240000));
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }
    for (int w = 0; w < writers; ++w)
        for (int i = 1; i <= writesEach; ++i)
            QCOMPARE(Profile::read(temp.settingsPath(), "W" + QByteArray::number(w), QByteArray::number(i), 0),
                     QByteArray::number(i));
    // New sections go to the end of the file, so the filler must still stand first, byte for byte.
    QVERIFY(temp.content().startsWith(content));
}

// All rounds work on one file. SIGKILL cannot be caught, so the writer gets no chance to tidy up,
// and the file must be whole however far the write had come.
void TestProfile::killedWriterNeverTearsTheFile()
{
    TempSettings temp;
    temp.setContent("[KEEP]\nsentinel=intact\n");
    for (int round = 0; round < 15; ++round) {
        QProcess writer;
        // The count is far above the number of writes waited for, so the writer is still busy when
        // it is killed.
        writer.start(writerProgram(), {temp.settingsPath(), QStringLiteral("W"), QStringLiteral("100000")});
        // The target grows by 13 a round: 1, 14, 27 and so on up to 183 in the last.
        QVERIFY(writer.waitForStarted());
        // Killed while it goes on writing, once it has reported a number of whole writes that
        // grows from round to round: each time with a larger file, at whatever step of its
        // next write it has reached.
        const int written = 1 + round * 13;
        // Output arrives in pieces, so the lines are added up until there are enough. The loop
        // also ends after 30 seconds of silence, and the check below then fails with the writer's
        // errors.
        QByteArray reported;
        while (reported.count('\n') < written && writer.waitForReadyRead(30000))
            reported += writer.readAllStandardOutput();
        QVERIFY2(reported.count('\n') >= written, writer.readAllStandardError().constData());
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        // CrashExit shows that the signal ended the writer; a normal exit would mean that no write
        // could have been interrupted.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // A write that returned stays.
        QCOMPARE(Profile::read(temp.settingsPath(), "W", QByteArray::number(written), 0), QByteArray::number(written));
        // The old section must stand unchanged at the head, and the last byte must be a line end:
        // a file cut short would most likely stop within a line.
        const QByteArray content = temp.content();
        QVERIFY(content.startsWith("[KEEP]\nsentinel=intact\n"));
        QVERIFY(content.endsWith('\n'));
        // Every W key that stands there is whole.
        for (const QByteArray& line : content.split('\n'))
            if (!line.isEmpty() && !line.startsWith('['))
                QVERIFY2(line.contains('='), line.constData());
    }
    // The next write removes every temporary file that the killed writes left.
    Profile::write(temp.settingsPath(), "KEEP", "after", "kills");
    // Hidden entries are listed because the temporaries' names begin with a dot.
    QCOMPARE(QDir(temp.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("pegrail.INI")});
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc makes for it has to be
// included here, after the class; without it the test would not link.
PEGRAIL_TEST_MAIN(TestProfile)
#include "test_profile.moc"
