// Drop to assign: a file dropped on the bar goes to the first free position of the button the
// mouse last moved over.
#include "tform1.h"

#include <QDragEnterEvent>
#include <QDropEvent>

void TForm1::ImageMouseMove(int) {}
void TForm1::markButtonAt(QPoint) {}
void TForm1::WMDropFiles(const QString&) {}
void TForm1::dragEnterEvent(QDragEnterEvent*) {}
void TForm1::dragMoveEvent(QDragMoveEvent*) {}
void TForm1::dropEvent(QDropEvent*) {}
