// Colours of the buttons and of the bar's background.
#include "tform1.h"

bool TForm1::pickColor(TColor&) { return false; }
void TForm1::ButtonColor1Click() {}
void TForm1::SingleButtonColor1Click() {}
void TForm1::TableColor1Click() {}
void TForm1::DefaultColor1Click() {}
