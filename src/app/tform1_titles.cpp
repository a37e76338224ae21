#include "app/tform1.h"

// Page titles: taking a page's title as its description, and writing one.
void TForm1::InsertTitleButton2Click() {}
void TForm1::FindandAddTitlestoAll1Click() {}
void TForm1::Button4Click() {}
