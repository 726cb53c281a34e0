// The small commands of the menu: Edit, Sleep, About, Help and Exit.
#include "tform1.h"

void TForm1::Edit1Click() {}
void TForm1::Sleep1Click() {}
void TForm1::About1Click() {}
void TForm1::Help1Click() {}
void TForm1::Exit1Click() { close(); }
void TForm1::Image12Click() { close(); }
