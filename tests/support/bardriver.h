// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

class Bar;
class BarButton;
class TempSettings;
class QMenu;
class QWidget;

// Drives the bar as a user does (drags from a file manager through the window's own event
// path, the menu of a button) and reads what the bar shows and what its settings file holds.
namespace BarDriver {

// The centre of button b in the bar's coordinates.
QPoint buttonCentre(const Bar& bar, int b);
// A point of the bar's background, over no button.
QPoint background();

// Drags the files over the given points of the bar (the first is where the drag enters) and
// drops them at the last point.
void dragAndDrop(Bar& bar, const QStringList& files, const QList<QPoint>& points);

QWidget* control(const Bar& bar, const QString& name);
// Button b, the picture control `Image<b>` on its panel.
BarButton* button(const Bar& bar, int b);

// The bar's menu, made when it is first opened: nullptr before.
QMenu* menu(const Bar& bar);
bool menuShown(const Bar& bar);
// Opens the menu on button b as a right click does, and returns it, open.
QMenu* openMenu(Bar& bar, int b);

// Whether the bar counts as hidden: standing at the edge outside the window manager's care, or
// anywhere its Left is 1 or less.
bool isHidden(const Bar& bar);
// Clicks the hide strip.
void hideByStrip(Bar& bar);
// Once the bar stands hidden at the edge, moves the pointer over its strip there.
void touchStrip(Bar& bar);

// Opens the context menu on button b as a right click does, closes it again, then runs the
// menu command of that object name ("DeletePrograms1", "Help1", ...).
void runMenuCommand(Bar& bar, int b, const char* action);

// What button b shows: its hint, its picture, its colour.
QString hint(const Bar& bar, int b);
QPixmap picture(const Bar& bar, int b);
QColor panelColor(const Bar& bar, int b);
QColor tableColor(const Bar& bar);

// A value of the bar's settings file, whole; position p of button b.
QByteArray stored(const TempSettings& temp, const char* section, const QByteArray& key);
QByteArray position(const TempSettings& temp, int b, int p);

} // namespace BarDriver
