// Launching a button: a click opens every program stored on it, in order, then hides the bar.
#include "tform1.h"

void TForm1::ImageClick(int) {}
void TForm1::ImageMouseDown(int) {}
void TForm1::ImageMouseUp(int) {}
