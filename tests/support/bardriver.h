#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>

class QWidget;
class Bar;

// Drives the bar as a user does: drags from a file manager through the window's own event
// path, and the centres of its controls.
namespace BarDriver {

// The centre of button b in the bar's coordinates.
QPoint buttonCentre(int b);
// A point of the bar's background, over no button.
QPoint background();

// Drags the files over the given points of the bar (the first is where the drag enters) and
// drops them at the last point.
void dragAndDrop(Bar& bar, const QStringList& files, const QList<QPoint>& points);

QWidget* control(const Bar& bar, const QString& name);

// Opens the context menu on button b as a right click does, closes it again, then runs the
// menu command of that object name ("DeletePrograms1", "Help1", ...).
void runMenuCommand(Bar& bar, int b, const char* action);

} // namespace BarDriver
