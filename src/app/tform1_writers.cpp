#include "app/tform1.h"

// The code writers: table of contents, drop-down menus and arrays.
void TForm1::ListBoxToMemo() {}
void TForm1::Button1Click() {}
void TForm1::Withoutabutton1Click() {}
void TForm1::Array1Click() {}
QString TForm1::RemoveTheBackSlash(const QString &path) { return path; }
