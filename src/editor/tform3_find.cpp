// Find and replace in the editor's pane.
#include "editor/tform3.h"

void TForm3::Button8Click() {}
void TForm3::Button9Click() {}
