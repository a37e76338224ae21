// The editor's editing tools.
#include "editor/tform3.h"

#include <QPlainTextEdit>

void TForm3::Cut1Click()
{
    RichEdit1->cut();
}
void TForm3::Copy1Click()
{
    RichEdit1->copy();
}
void TForm3::Paste1Click()
{
    RichEdit1->paste();
}
void TForm3::SellectAll1Click()
{
    RichEdit1->selectAll();
}
void TForm3::Undo1Click()
{
    RichEdit1->undo();
}

void TForm3::NewHTMLFile1Click() {}
void TForm3::Font1Click() {}
void TForm3::Button6Click() {}
void TForm3::Button7Click() {}
void TForm3::AddJavaScriptTags1Click() {}
void TForm3::AddJavaScriptTags2Click() {}
void TForm3::Button5Click() {}
void TForm3::RichEdit1SelectionChange() {}
