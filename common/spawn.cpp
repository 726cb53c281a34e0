// SPDX-License-Identifier: MIT
#include "common/spawn.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Between fork and exec only async-signal-safe calls: the caller has other threads.
[[noreturn]] void reportAndExit(int pipeFd, int error)
{
    while (::write(pipeFd, &error, sizeof error) < 0 && errno == EINTR) { }
    ::_exit(127);
}

// The caller's environment, each of additions ("NAME=value") in place of a variable of its name.
std::vector<char*> environmentWith(const QList<QByteArray>& additions)
{
    std::vector<char*> entries;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArrayView inherited(*entry);
        const bool replaced = std::any_of(additions.begin(), additions.end(), [&](const QByteArray& addition) {
            const qsizetype equals = addition.indexOf('=');
            return equals > 0 && inherited.startsWith(QByteArrayView(addition).first(equals + 1));
        });
        if (!replaced)
            entries.push_back(*entry);
    }
    for (const QByteArray& addition : additions)
        entries.push_back(const_cast<char*>(addition.constData()));
    entries.push_back(nullptr);
    return entries;
}

} // namespace

int spawnDetached(const QByteArray& program, const QList<QByteArray>& arguments, const QByteArray& folder,
                  const QList<QByteArray>& environment)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    // Made before the fork: the child may not allocate.
    std::vector<char*> envp = environmentWith(environment);

    // The exec's failure comes back through a pipe that a successful exec closes.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;

    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    if (intermediate == 0) {
        ::close(report[0]);
        // The grandchild is the program: the intermediate exits at once, so the program
        // belongs to init and the caller waits only for the intermediate.
        const pid_t child = ::fork();
        if (child < 0)
            reportAndExit(report[1], errno);
        if (child > 0)
            ::_exit(0);
        ::setsid();
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        if (!folder.isEmpty() && ::chdir(folder.constData()) != 0)
            reportAndExit(report[1], errno);
        ::execve(program.constData(), argv.data(), envp.data());
        reportAndExit(report[1], errno);
    }

    ::close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    while (::waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) { }
    return got == ssize_t(sizeof error) ? error : 0;
}
