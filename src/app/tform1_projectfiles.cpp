#include "app/tform1.h"

// Saving and loading the project as the files l1 and l2.
void TForm1::LoadProjectButtonClick() {}
void TForm1::SaveProjectButtonClick() {}
