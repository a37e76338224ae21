// The editor's editing tools.
#include "editor/tform3.h"

#include "help/defaultprogram.h"
#include "help/programassociation.h"
#include "platform/currentdirectory.h"
#include "ui/errorbox.h"
#include "ui/prompting.h"

#include <QLabel>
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
void TForm3::RichEdit1SelectionChange() {}

// The file named by the label, as a full path, in the default browser; the
// file on disk must hold what the pane shows.
void TForm3::Button5Click()
{
    guarded([&] {
        if (isModified()) {
            prompter().plain(this, QStringLiteral("Please save the file first"));
            return;
        }
        OpenWithDefaultProgram(QStringLiteral("htm"),
                               platform::absoluteAgainstCurrent(Label1->text()));
    });
}

QString TForm3::GetProgramAssociation(const QString &extension)
{
    QString path;
    guarded([&] { path = help::getProgramAssociation(help::classesRoot(), extension); });
    return path;
}

void TForm3::OpenWithDefaultProgram(const QString &extension, const QString &argument)
{
    guarded([&] { help::openWithDefaultProgram(help::classesRoot(), extension, argument); });
}
