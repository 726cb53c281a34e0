// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

// The delay timer of the window. Unlike a bare QTimer, it keeps its interval and its enabled
// state apart, and only a real change of either touches the countdown:
// - setting the interval it already has, or the enabled state it already has, changes nothing,
//   so a countdown that is running goes on;
// - setting a different interval while enabled starts the countdown again from that moment;
// - with an interval of 0 it never fires, and a running countdown stops.
// While enabled with an interval above 0 it fires every interval milliseconds.
class LaunchTimer : public QObject {
    Q_OBJECT
public:
    explicit LaunchTimer(QObject* parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Whether a countdown runs, and the milliseconds left of it (-1 when none runs).
    bool isCounting() const { return timer_.isActive(); }
    int remainingTime() const { return timer_.remainingTime(); }

Q_SIGNALS:
    void fired();

private:
    void restart();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = false;
};
