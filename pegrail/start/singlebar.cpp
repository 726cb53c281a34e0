// SPDX-License-Identifier: MIT
#include "start/singlebar.h"

#include "common/filenames.h"

#include <QCryptographicHash>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a start waits for a running bar that holds the lock but does not listen yet (it is
// starting too).
constexpr int ConnectTries = 100;
constexpr useconds_t ConnectPause = 50000;

// The names in the runtime folder: "pegrail-<32 hex digits of the settings file's hash>" with
// ".socket" or ".lock".
constexpr qsizetype KeyLength = 32;
constexpr char SocketSuffix[] = ".socket";

// An activation token is a short printable word; a later start sends it within this many
// milliseconds.
constexpr qsizetype MaxTokenLength = 1024;
constexpr int TokenWait = 200;

bool ownPrivateFolder(const QByteArray& folder)
{
    struct stat info { };
    return ::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 0077) == 0;
}

QByteArray socketPathIn(const QByteArray& folder, const QByteArray& key)
{
    return folder + "/pegrail-" + key + SocketSuffix;
}

// Whether a socket can be named in the folder: its address holds a path of 107 bytes at most.
bool holdsSocketNames(const QByteArray& folder)
{
    return socketPathIn(folder, QByteArray(KeyLength, '0')).size() < qsizetype(sizeof(sockaddr_un::sun_path));
}

// The settings file's own name, the same for every path that leads to it.
QByteArray canonicalName(const QString& settingsPath)
{
    const QByteArray path = fileNameBytes(settingsPath);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    char resolved[PATH_MAX];
    if (::realpath(folder.constData(), resolved) == nullptr)
        return path;
    return QByteArray(resolved) + '/' + path.mid(slash + 1);
}

// Asks the bar listening there to come back, handing it the activation token of this start.
bool connectTo(const QByteArray& socketPath, const QByteArray& activationToken)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (connected && !activationToken.isEmpty())
        (void)!::send(fd, activationToken.constData(), size_t(activationToken.size()), MSG_NOSIGNAL);
    ::close(fd);
    return connected;
}

// What a later start sent before it closed the connection: its activation token, if any. A start
// sends at once and closes, so this waits a moment at most.
QByteArray tokenFrom(int fd)
{
    QByteArray token;
    char buffer[256];
    while (token.size() <= MaxTokenLength) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, TokenWait) <= 0)
            break;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        token.append(buffer, got);
    }
    // Anything else is no token the compositor made.
    const bool printable = std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c < 127; });
    return printable && token.size() <= MaxTokenLength ? token : QByteArray();
}

} // namespace

QByteArray SingleBar::runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && holdsSocketNames(runtime) && ownPrivateFolder(runtime))
        return runtime;
    const QByteArray temporary = "/tmp/pegrail-" + QByteArray::number(::getuid());
    if (::mkdir(temporary.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return ownPrivateFolder(temporary) ? temporary : QByteArray();
}

QByteArray SingleBar::socketPathFor(const QString& settingsPath)
{
    const QByteArray folder = runtimeFolder();
    if (folder.isEmpty() || !holdsSocketNames(folder))
        return {};
    const QByteArray key
        = QCryptographicHash::hash(canonicalName(settingsPath), QCryptographicHash::Sha256).toHex().left(KeyLength);
    return socketPathIn(folder, key);
}

SingleBar::SingleBar(const QString& settingsPath, const QByteArray& activationToken, QObject* parent)
    : QObject(parent)
{
    const QByteArray socketPath = socketPathFor(settingsPath);
    if (socketPath.isEmpty())
        return; // nowhere private to meet: every start is a bar of its own
    const QByteArray lockPath = socketPath.chopped(qsizetype(qstrlen(SocketSuffix))) + ".lock";
    lockFd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd_ < 0)
        return;
    for (int attempt = 0; attempt < ConnectTries; ++attempt) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            listen(socketPath);
            return;
        }
        if (connectTo(socketPath, activationToken)) {
            handedOver_ = true;
            return;
        }
        ::usleep(ConnectPause);
    }
    // The running bar never answered: this one runs beside it rather than not at all.
}

SingleBar::~SingleBar()
{
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(socketPath_.constData());
    }
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool SingleBar::listen(const QByteArray& socketPath)
{
    // Holding the lock, this bar owns the name: a socket file left there is a crashed bar's.
    ::unlink(socketPath.constData());
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    socketPath_ = socketPath;
    notifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleBar::acceptRecall);
    return true;
}

void SingleBar::acceptRecall()
{
    // A connection is the whole request; what it sends, the token to come to the front with.
    bool asked = false;
    QByteArray token;
    for (int fd; (fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        token = tokenFrom(fd);
        ::close(fd);
        asked = true;
    }
    if (asked)
        Q_EMIT recallRequested(token);
}
