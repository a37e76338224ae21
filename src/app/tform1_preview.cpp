#include "app/tform1.h"

// The preview pane of the selected page.
void TForm1::RichEdit2Change() {}
void TForm1::Save1Click() {}
void TForm1::Cut1Click() {}
void TForm1::Copy1Click() {}
void TForm1::Paste1Click() {}
void TForm1::Undo1Click() {}
void TForm1::SellectAll1Click() {}
void TForm1::richedit2DblClick() {}
void TForm1::OpenFileForEditingButtonClick() {}
