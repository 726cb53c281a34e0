// SPDX-License-Identifier: MIT
#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // The window and all its children are painted and sent to the screen in the one
            // pass that this paint event begins: the moment is taken when that pass is done.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                timespec now {};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

void quitAfterFirstPaintWhenAsked(QWidget* widget)
{
    if (qEnvironmentVariableIsSet("PEGRAIL_QUIT_AFTER_FIRST_PAINT"))
        widget->installEventFilter(new FirstPaintWatcher(widget));
}
