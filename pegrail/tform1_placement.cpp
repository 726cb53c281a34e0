// Placement and visibility of the bar: dragging by the position icon, hiding at the left
// screen edge and coming back, and the stacking style.
#include "tform1.h"

#include "settings.h"

void TForm1::moveBarTo(int left, int top)
{
    move(left, top);
}

void TForm1::setLeft(int left)
{
    moveBarTo(left, y());
}

void TForm1::setTop(int top)
{
    moveBarTo(x(), top);
}

void TForm1::HideMe()
{
    designedPlacement_ = true;
    setLeft(HiddenLeft);
}

void TForm1::setStayOnTop(bool onTop)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void TForm1::Image11MouseDown() {}
void TForm1::Image11MouseMove() {}
void TForm1::Image11MouseUp() {}
void TForm1::Image13Click() {}
void TForm1::Image13MouseMove() {}
void TForm1::AlwaysonTop1Click() {}
void TForm1::ShowNormal1Click() {}
