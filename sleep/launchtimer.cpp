// SPDX-License-Identifier: MIT
#include "sleep/launchtimer.h"

// Runs the timer only while enabled with an interval above zero, counts the full interval again
// whenever either value changes, and passes each timeout on to fired.
LaunchTimer::LaunchTimer(QObject* parent)
    : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LaunchTimer::fired);
}

void LaunchTimer::setInterval(int milliseconds)
{
    // Setting the same value again leaves a running countdown undisturbed.
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    restart();
}

void LaunchTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void LaunchTimer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}
