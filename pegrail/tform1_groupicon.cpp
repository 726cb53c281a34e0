// A button's group icon and group name.
#include "tform1.h"

void TForm1::GroupIcon1Click() {}
void TForm1::DeleteGroupIcon1Click() {}
