// SPDX-License-Identifier: MIT
#include "ini/folderlock.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

// The field that names the thread a timer signals; older C libraries lack its name.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The signal that ends a blocking wait: a real-time one, which neither Qt nor GLib uses.
int wakeSignal()
{
    return SIGRTMIN + 4;
}

void onWake(int) { }

// Installed without SA_RESTART: the signal makes the blocking call return with EINTR.
void installWakeHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action { };
        action.sa_handler = onWake;
        sigemptyset(&action.sa_mask);
        ::sigaction(wakeSignal(), &action, nullptr);
    });
}

timespec timespecOf(std::chrono::milliseconds span)
{
    return timespec{time_t(span.count() / 1000), long(span.count() % 1000) * 1000000};
}

// Rings the calling thread alone, through a timer that signals its thread id, once a time has
// passed, and again every few milliseconds after that: a ring that came just before the
// blocking call began would otherwise be lost, and the call would wait for good.
class ThreadAlarm {
public:
    explicit ThreadAlarm(std::chrono::milliseconds after)
    {
        installWakeHandler();
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = wakeSignal();
        event.sigev_notify_thread_id = ::gettid();
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0)
            return;
        created_ = true;
        sigset_t wake;
        sigemptyset(&wake);
        sigaddset(&wake, wakeSignal());
        ::pthread_sigmask(SIG_UNBLOCK, &wake, &previousMask_);
        itimerspec when{};
        when.it_value = timespecOf(after);
        when.it_interval = timespecOf(std::chrono::milliseconds(5));
        armed_ = ::timer_settime(timer_, 0, &when, nullptr) == 0;
    }
    ~ThreadAlarm()
    {
        if (!created_)
            return;
        // A ring still pending is taken, unblocked, as this call returns; then the mask is
        // as it was.
        ::timer_delete(timer_);
        ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }
    ThreadAlarm(const ThreadAlarm&) = delete;
    ThreadAlarm& operator=(const ThreadAlarm&) = delete;

    bool armed() const { return armed_; }

private:
    timer_t timer_{};
    sigset_t previousMask_{};
    bool created_ = false;
    bool armed_ = false;
};

} // namespace

FolderLock::FolderLock(const QByteArray& folder, std::chrono::milliseconds longestWait)
    : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        locked_ = true;
        return;
    }
    if (errno == EWOULDBLOCK)
        waitInTurn(longestWait);
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing releases the lock
}

void FolderLock::waitInTurn(std::chrono::milliseconds longestWait)
{
    const Clock::time_point deadline = Clock::now() + longestWait;
    ThreadAlarm alarm(longestWait);
    if (!alarm.armed()) {
        lookNowAndThen(longestWait);
        return;
    }
    while (Clock::now() < deadline) {
        if (::flock(fd_, LOCK_EX) == 0) {
            locked_ = true;
            return;
        }
        if (errno != EINTR)
            return;
    }
}

// Without a timer to end the wait, a blocking call could wait for good: look again every few
// milliseconds instead.
void FolderLock::lookNowAndThen(std::chrono::milliseconds longestWait)
{
    const Clock::time_point deadline = Clock::now() + longestWait;
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            locked_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
    }
}
