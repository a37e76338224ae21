// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's editing tools.
#include "editor/tform3.h"

#include "editor/captions.h"
#include "editor/panetools.h"
#include "editor/tools.h"
#include "help/defaultprogram.h"
#include "help/programassociation.h"
#include "panes/panetext.h"
#include "panes/textpane.h"
#include "platform/currentdirectory.h"
#include "ui/errorbox.h"
#include "writers/tform4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

// Puts the text in place of the pane's selection, and the caret where the
// insertion says. Like the replacements of find and replace, the script tags
// are no step that Undo takes back: the document keeps no undo history while
// its undo is off, so the earlier steps go too.
void insertInPlaceOfSelection(QPlainTextEdit *pane, const editor::Insertion &insertion)
{
    QTextCursor cursor = pane->textCursor();
    const int start = cursor.selectionStart();
    QTextDocument *document = pane->document();
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    cursor.insertText(insertion.text);
    document->setUndoRedoEnabled(undoable);
    cursor.setPosition(start + int(insertion.caret));
    pane->setTextCursor(cursor);
}

} // namespace

void TForm3::Cut1Click()
{
    ui::guarded(tools_.prompter, [&] { panes::cutShowable(RichEdit1); });
}
void TForm3::Copy1Click()
{
    RichEdit1->copy();
}
void TForm3::Paste1Click()
{
    // The pane itself refuses a paste that would make a line too long to show.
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

// A new page from the skeleton: a text without a file, marked as changed.
void TForm3::NewHTMLFile1Click()
{
    ui::guarded(tools_.prompter, [&] {
        if (!askToSave(editor::saveNowQuestion()))
            return;
        setNewText(Form4->HTMLCode->lines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
        setModified(true);
        setRememberedFileName(QString());
        setWindowTitle(editor::emptyCaption());
    });
}

// The font shows on screen and in printing only: the file holds plain text,
// so the modified flag stays as it was.
void TForm3::Font1Click()
{
    ui::guarded(tools_.prompter, [&] {
        QFont font = RichEdit1->font();
        QColor color = RichEdit1->palette().color(QPalette::Text);
        if (!tools_.prompter.chooseFont(this, font, color))
            return;
        QTextCharFormat format;
        format.setFont(font);
        format.setForeground(color);
        const bool wasModified = isModified();
        RichEdit1->mergeCurrentCharFormat(format);
        setModified(wasModified);
    });
}

QPrinter &TForm3::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(editor::printJobTitle());
    }
    return *printer_;
}

void TForm3::Button6Click()
{
    ui::guarded(tools_.prompter, [&] {
        if (!tools_.prompter.choosePrinter(this, printer()))
            return;
        editor::printPaneText(RichEdit1, printer());
    });
}

void TForm3::Button7Click()
{
    ui::guarded(tools_.prompter, [&] { tools_.prompter.setUpPrinter(this, printer()); });
}

void TForm3::AddJavaScriptTags1Click()
{
    const QString selected = panes::fromDocumentText(RichEdit1->textCursor().selectedText());
    insertInPlaceOfSelection(RichEdit1, editor::scriptTagsAround(selected));
}

void TForm3::AddJavaScriptTags2Click()
{
    insertInPlaceOfSelection(RichEdit1, editor::scriptBlock());
}

// The line and column of the selection's start, the lower end however the
// selection was made.
void TForm3::RichEdit1SelectionChange()
{
    const qsizetype position = RichEdit1->textCursor().selectionStart();
    const std::optional<editor::ShownLine> line = editor::shownLineAt(RichEdit1, position);
    if (!line) {
        // The text changed while the lines were counted: counted again for
        // where the selection is then.
        QTimer::singleShot(0, this, &TForm3::RichEdit1SelectionChange);
        return;
    }
    StatusBar1Panels[0]->setText(editor::lineStatus(line->number));
    StatusBar1Panels[1]->setText(editor::columnStatus(position, line->start));
}

// The file named by the label, as a full path, in the default browser; the
// file on disk must hold what the pane shows.
void TForm3::Button5Click()
{
    ui::guarded(tools_.prompter, [&] {
        if (isModified()) {
            tools_.prompter.plain(this, QStringLiteral("Please save the file first"));
            return;
        }
        OpenWithDefaultProgram(QStringLiteral("htm"),
                               platform::absoluteAgainstCurrent(Label1->text()));
    });
}

QString TForm3::GetProgramAssociation(const QString &extension)
{
    QString path;
    ui::guarded(tools_.prompter,
                [&] { path = help::getProgramAssociation(tools_.classesRoot, extension); });
    return path;
}

void TForm3::OpenWithDefaultProgram(const QString &extension, const QString &argument)
{
    ui::guarded(tools_.prompter, [&] {
        help::openWithDefaultProgram(tools_.classesRoot, tools_.programStarter, extension,
                                     argument);
    });
}
