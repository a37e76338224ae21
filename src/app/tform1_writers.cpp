// The code writers: table of contents, drop-down menus and arrays. Each one
// shows its heading, leaves its body lines in the scratch list, and puts the
// code into the output pane.
#include "app/tform1.h"

#include "ui/breathing.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "writers/linkpaths.h"
#include "writers/projectcode.h"
#include "writers/tform4.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const PageTemplate *headOf(writers::CodeKind kind)
{
    switch (kind) {
    case writers::CodeKind::Toc:
        return Form4->TOCTopRichEdit;
    case writers::CodeKind::MenuWithButton:
        return Form4->MenuTopRichEdit;
    case writers::CodeKind::MenuWithoutButton:
        return Form4->MenuNoTopRichEdit;
    case writers::CodeKind::Arrays:
        break;
    }
    return nullptr;
}

const PageTemplate *tailOf(writers::CodeKind kind)
{
    switch (kind) {
    case writers::CodeKind::Toc:
        return Form4->TOCBottomRichEdit;
    case writers::CodeKind::MenuWithButton:
        return Form4->MenuBottomRichEdit;
    case writers::CodeKind::MenuWithoutButton:
        return Form4->MenuNoBottomRichEdit;
    case writers::CodeKind::Arrays:
        break;
    }
    return nullptr;
}

// Where a piece of a long text may end: after a line break, so that no piece
// ends inside a line break or a character.
qsizetype pieceEnd(const QString &text, qsizetype from, qsizetype wanted)
{
    if (from + wanted >= text.size())
        return text.size();
    const qsizetype before = text.lastIndexOf(QLatin1Char('\n'), from + wanted - 1);
    if (before >= from)
        return before + 1;
    const qsizetype after = text.indexOf(QLatin1Char('\n'), from + wanted);
    return after < 0 ? text.size() : after + 1;
}

// Shows the code in the pane as setPlainText does. The code of a large
// project takes long to lay out as a document, so it goes in a piece at a
// time and the window repaints between the pieces.
void showCode(QPlainTextEdit *pane, const QString &code)
{
    constexpr qsizetype piece = 256 * 1024;
    qsizetype end = pieceEnd(code, 0, piece);
    pane->setPlainText(code.first(end));
    if (end == code.size())
        return;
    QTextDocument *document = pane->document();
    const bool modified = document->isModified();
    const bool undoable = document->isUndoRedoEnabled();
    // Like the text set above, the rest is no step to undo.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    while (end < code.size()) {
        const qsizetype next = pieceEnd(code, end, piece);
        cursor.insertText(code.sliced(end, next - end));
        end = next;
        if (sinceRepaint.elapsed() >= 40) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceRepaint.restart();
        }
    }
    document->setUndoRedoEnabled(undoable);
    document->setModified(modified);
}

} // namespace

void TForm1::writeCode(writers::CodeKind kind)
{
    guarded([&] {
        Panel1->setText(writers::codeHeading(kind));
        writers::CodeInput input;
        input.pages = ListBox1->entries();
        input.descriptions = ListBox2->entries();
        input.basePath = Edit2->text();
        input.projectDirectory = Label1->text();
        if (const PageTemplate *head = headOf(kind))
            input.head = head->text();
        if (const PageTemplate *tail = tailOf(kind))
            input.tail = tail->text();
        QStringList scratch;
        const auto showScratch = [&] {
            ListBox3->clear();
            ListBox3->addItems(scratch);
        };
        QString code;
        try {
            // Long for a large project: the window repaints meanwhile.
            code = ui::whileRepainting(
                [&] { return writers::writeProjectCode(kind, input, scratch); });
        } catch (...) {
            showScratch();
            throw;
        }
        showScratch();
        showCode(RichEdit1, code);
        OpenFileForEditingButton->setEnabled(true);
        WriteCodeButton->setEnabled(true);
    });
}

void TForm1::ListBoxToMemo()
{
    writeCode(writers::CodeKind::Toc);
}

void TForm1::Button1Click()
{
    writeCode(writers::CodeKind::MenuWithButton);
}

void TForm1::Withoutabutton1Click()
{
    writeCode(writers::CodeKind::MenuWithoutButton);
}

void TForm1::Array1Click()
{
    writeCode(writers::CodeKind::Arrays);
}

QString TForm1::RemoveTheBackSlash(const QString &path)
{
    return writers::removeTheBackSlash(path);
}
