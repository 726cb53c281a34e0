// SPDX-License-Identifier: MIT
// The yardstick for the bar's start-up: a bare Qt program showing one frameless 290 by 27
// window, and nothing else.
#include <QApplication>
#include <QWidget>

#include "common/firstpaint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(290, 27);
    window.move(140, 250);
    quitAfterFirstPaintWhenAsked(&window);
    window.show();
    return QApplication::exec();
}
