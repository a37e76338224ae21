#include "app/tform1.h"

void TForm1::ListBox1Click() {}
void TForm1::ListBox2Click() {}
void TForm1::Edit1KeyPress(QChar) {}
void TForm1::Button2Click() {}
void TForm1::Edit1DblClick() {}
void TForm1::Edit2DblClick() {}
void TForm1::SpinbuttonUpClick() {}
void TForm1::SpinbuttonDownClick() {}
void TForm1::DeleteSelectedItemButtonClick() {}
void TForm1::Button3Click() {}
void TForm1::selectFilesbuttonClick() {}
void TForm1::ShowSelectedPage(const QString &) {}
