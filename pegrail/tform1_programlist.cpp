// The program list of a button, laid over the bar, and the deletion of a position.
#include "tform1.h"

void TForm1::DeletePrograms1Click() {}
void TForm1::ListBox1Click() {}
void TForm1::closeProgramList() {}
