#include "app/tform1.h"

// Find and replace in the preview pane.
void TForm1::Find1Click() {}
void TForm1::Replace1Click() {}
