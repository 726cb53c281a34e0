// SPDX-License-Identifier: MIT
// One bar per settings file: a later start on the same file asks the running bar to come back
// and ends; another file has a bar of its own; what a crashed bar left behind never blocks.
#include "start/singlebar.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

class TestSingleBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void aLaterStartOnTheSameFileRecallsTheRunningBar();
    void aLaterStartHandsOverItsActivationToken_data();
    void aLaterStartHandsOverItsActivationToken();
    void anotherFileHasABarOfItsOwn();
    void aCrashedBarDoesNotBlockTheNextStart();
    void theNextStartClaimsTheFileOnceTheBarEnds();
    void aRuntimeFolderThatCannotServeIsNotUsed_data();
    void aRuntimeFolderThatCannotServeIsNotUsed();

private:
    QString settings(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir runtime_;
    QTemporaryDir files_;
};

void TestSingleBar::init()
{
    QVERIFY(::chmod(QFile::encodeName(runtime_.path()).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QCOMPARE(SingleBar::runtimeFolder(), QFile::encodeName(runtime_.path()));
}

void TestSingleBar::aLaterStartOnTheSameFileRecallsTheRunningBar()
{
    SingleBar first(settings("pegrail.INI"));
    QVERIFY(!first.handedOver());
    QSignalSpy recalled(&first, &SingleBar::recallRequested);
    // The same file by another path.
    SingleBar second(files_.path() + QStringLiteral("/./pegrail.INI"));
    QVERIFY(second.handedOver());
    QTRY_COMPARE(recalled.size(), 1);
    SingleBar third(settings("pegrail.INI"));
    QVERIFY(third.handedOver());
    QTRY_COMPARE(recalled.size(), 2);
}

void TestSingleBar::aLaterStartHandsOverItsActivationToken_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("received");
    QTest::newRow("a token") << QByteArray("kwin-4f1c9e7a_TIME123") << QByteArray("kwin-4f1c9e7a_TIME123");
    QTest::newRow("none") << QByteArray() << QByteArray();
    // Bytes that no compositor makes a token of are no token.
    QTest::newRow("a line break") << QByteArray("abc\ndef") << QByteArray();
    QTest::newRow("too long") << QByteArray(5000, 'a') << QByteArray();
}

void TestSingleBar::aLaterStartHandsOverItsActivationToken()
{
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, received);
    SingleBar first(settings("pegrail.INI"));
    QSignalSpy recalled(&first, &SingleBar::recallRequested);
    SingleBar second(settings("pegrail.INI"), sent);
    QVERIFY(second.handedOver());
    QTRY_COMPARE(recalled.size(), 1);
    QCOMPARE(recalled.first().first().toByteArray(), received);
}

void TestSingleBar::anotherFileHasABarOfItsOwn()
{
    SingleBar first(settings("pegrail.INI"));
    SingleBar other(settings("other.INI"));
    QVERIFY(!first.handedOver());
    QVERIFY(!other.handedOver());
}

void TestSingleBar::aCrashedBarDoesNotBlockTheNextStart()
{
    // What a killed bar leaves: its socket file with nobody listening, its lock file unlocked.
    {
        SingleBar crashed(settings("pegrail.INI"));
        QVERIFY(!crashed.handedOver());
    }
    const QByteArray socketPath = SingleBar::socketPathFor(settings("pegrail.INI"));
    QVERIFY(socketPath.startsWith(QFile::encodeName(runtime_.path())));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);

    SingleBar next(settings("pegrail.INI"));
    QVERIFY(!next.handedOver());
    QSignalSpy recalled(&next, &SingleBar::recallRequested);
    SingleBar later(settings("pegrail.INI"));
    QVERIFY(later.handedOver());
    QTRY_COMPARE(recalled.size(), 1);
}

void TestSingleBar::theNextStartClaimsTheFileOnceTheBarEnds()
{
    for (int round = 0; round < 3; ++round) {
        SingleBar bar(settings("pegrail.INI"));
        QVERIFY(!bar.handedOver());
    }
}

void TestSingleBar::aRuntimeFolderThatCannotServeIsNotUsed_data()
{
    QTest::addColumn<QString>("subfolder"); // of the runtime folder, empty for itself
    QTest::addColumn<int>("mode");
    QTest::newRow("readable by others") << QString() << 0755;
    // A socket's address holds 108 bytes: no socket can be named in there.
    QTest::newRow("too long a path for a socket") << QString(90, QLatin1Char('r')) << 0700;
}

void TestSingleBar::aRuntimeFolderThatCannotServeIsNotUsed()
{
    QFETCH(QString, subfolder);
    QFETCH(int, mode);
    const QByteArray runtime = QFile::encodeName(subfolder.isEmpty() ? runtime_.path() : runtime_.filePath(subfolder));
    QVERIFY(::mkdir(runtime.constData(), 0700) == 0 || errno == EEXIST);
    QVERIFY(::chmod(runtime.constData(), mode_t(mode)) == 0);
    qputenv("XDG_RUNTIME_DIR", runtime);

    // The bar meets its later starts in a folder of its own instead.
    const QByteArray folder = SingleBar::runtimeFolder();
    QVERIFY(folder != runtime);
    struct stat info { };
    QCOMPARE(::stat(folder.constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(info.st_uid, ::getuid());
    SingleBar first(settings("pegrail.INI"));
    QVERIFY(!first.handedOver());
    SingleBar second(settings("pegrail.INI"));
    QVERIFY(second.handedOver());
}

PEGRAIL_TEST_MAIN(TestSingleBar)
#include "test_singlebar.moc"
