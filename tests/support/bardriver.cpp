// SPDX-License-Identifier: MIT
#include "support/bardriver.h"
#include "bar/bargeometry.h"

#include "bar/barbutton.h"
#include "common/filenames.h"
#include "common/hint.h"
#include "ini/profile.h"
#include "support/tempsettings.h"

#include "bar/bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

namespace BarDriver {

// The point is in the bar's own coordinates, as dragAndDrop() takes it. The button must exist,
// since a null one is dereferenced here.
QPoint buttonCentre(const Bar& bar, int b)
{
    const BarButton* shown = button(bar, b);
    return shown->mapTo(&bar, shown->rect().center());
}

QPoint background()
{
    return {25, 2};
}

// Enters at the first point, moves over the rest and drops at the last, so the list must not be
// empty. Three points give an enter, two moves and a drop at the third; a single point gives an
// enter and a drop there, with no move.
void dragAndDrop(Bar& bar, const QStringList& files, const QList<QPoint>& points)
{
    // A file manager's uri-list: the names' own bytes, percent-encoded.
    QMimeData data;
    QByteArray list;
    for (const QString& file : files)
        list += "file://" + fileNameBytes(file).toPercentEncoding("/") + "\r\n";
    data.setData(QStringLiteral("text/uri-list"), list);
    // The events go to the native window, from which Qt finds the widget under each point; the bar
    // must already have that window.
    QWindow* window = bar.windowHandle();
    QDragEnterEvent enter(points.first(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    for (const QPoint& point : points.mid(1)) {
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    }
    QDropEvent drop(QPointF(points.last()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
}

QWidget* control(const Bar& bar, const QString& name)
{
    return bar.findChild<QWidget*>(name);
}

// A bar standing at x 0 or 1 counts as hidden even without the bypass flag.
bool isHidden(const Bar& bar)
{
    return bar.windowFlags().testFlag(Qt::X11BypassWindowManagerHint) || bar.x() <= 1;
}

void hideByStrip(Bar& bar)
{
    QTest::mouseClick(control(bar, QStringLiteral("Image13")), Qt::LeftButton, {}, QPoint(1, 10));
}

// If the bar doesn't reach the edge in time, QTRY_VERIFY fails the test and returns before the
// mouse moves.
void touchStrip(Bar& bar)
{
    // The bar passes to the edge from the event loop: the touch reaches the window there.
    QTRY_VERIFY(isHidden(bar) && bar.x() == BarGeometry::HiddenLeft);
    // A move to where the pointer already is would not be delivered: vary the point.
    static int touches = 0;
    // The height runs from 3 to 22 and then starts again at 3; the count is shared by all bars of
    // the process.
    QTest::mouseMove(control(bar, QStringLiteral("Image13")), QPoint(1, 3 + touches++ % 20));
}

// Null when no BarButton has that name.
BarButton* button(const Bar& bar, int b)
{
    return bar.findChild<BarButton*>(QStringLiteral("Image%1").arg(b));
}

QMenu* menu(const Bar& bar)
{
    return bar.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
}

bool menuShown(const Bar& bar)
{
    return menu(bar) && menu(bar)->isVisible();
}

QMenu* openMenu(Bar& bar, int b)
{
    QWidget* image = control(bar, QStringLiteral("Image%1").arg(b));
    QTest::mousePress(image, Qt::RightButton);
    QTest::mouseRelease(image, Qt::RightButton);
    return menu(bar);
}

// The action is looked up by name alone, so the right click is what tells the bar which button is
// meant.
void runMenuCommand(Bar& bar, int b, const char* action)
{
    openMenu(bar, b)->hide();
    bar.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

QString hint(const Bar& bar, int b)
{
    return hintOf(button(bar, b));
}

QPixmap picture(const Bar& bar, int b)
{
    return button(bar, b)->shownPicture();
}

QColor panelColor(const Bar& bar, int b)
{
    return button(bar, b)->color();
}

QColor tableColor(const Bar& bar)
{
    return bar.palette().color(QPalette::Window);
}

QByteArray stored(const TempSettings& temp, const char* section, const QByteArray& key)
{
    return Profile::read(temp.settingsPath(), section, key, Profile::Whole);
}

QByteArray position(const TempSettings& temp, int b, int p)
{
    // Button 1 and position 2 read key "2" of section "BUTTON_1". The temporary section name lives
    // until the call returns.
    return stored(temp, ("BUTTON_" + QByteArray::number(b)).constData(), QByteArray::number(p));
}

} // namespace BarDriver
