// SPDX-License-Identifier: GPL-3.0-or-later
// The preview pane of the selected page, and the two commands that open the
// text editor.
#include "app/tform1.h"

#include "editor/captions.h"
#include "editor/tform3.h"
#include "panes/panetext.h"
#include "panes/previewfile.h"
#include "panes/textpane.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/prompter.h"
#include "platform/textfile.h"
#include "ui/breathing.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/savingencoding.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

void TForm1::RichEdit2Change()
{
    // The pane's own indicator shows an edit whether or not an entry is
    // selected (after the wizard, none is).
    if (RichEdit2->document()->isModified())
        Label6->setText(QStringLiteral("File below not saved"));
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return;
    Label5->setText(panes::fileLabelText(ListBox1->entry(row), previewFilePath));
    const int description = ListBox2->selectedRow();
    if (description >= 0)
        Label9->setText(ListBox2->entry(description));
}

bool TForm1::hasUnsavedPaneChanges() const
{
    // A search clears the pane's modified flag but leaves "File below not
    // saved" shown: a replacement made before it is still not on disk.
    return RichEdit2->document()->isModified() || !Label6->text().isEmpty();
}

// Save writes to the file the pane's text was loaded from, never to another
// page that the selection may have moved on to, and whenever the pane holds
// a page file, with or without a selected entry.
void TForm1::Save1Click()
{
    ui::guarded(tools_.prompter, [&] {
        if (previewFilePath.isEmpty()) {
            const int row = ListBox1->selectedRow();
            if (row < 0)
                throw platform::listIndexOutOfBounds(row);
            throw platform::PlatformError(panes::noPaneFileMessage());
        }
        const auto encoded = panes::encodePaneForSaving(tools_.prompter, this, previewFilePath,
                                                        RichEdit2, previewEncoding);
        if (!encoded)
            return;
        ui::whileRepainting([&] { platform::writeFileBytes(previewFilePath, encoded->bytes); });
        previewEncoding = encoded->encoding;
        Label6->clear();
        RichEdit2->document()->setModified(false);
    });
}

void TForm1::Cut1Click()
{
    ui::guarded(tools_.prompter, [&] { panes::cutShowable(RichEdit2); });
}
void TForm1::Copy1Click()
{
    RichEdit2->copy();
}
void TForm1::Paste1Click()
{
    // The pane itself refuses a paste that would make a line too long to show.
    RichEdit2->paste();
}
void TForm1::Undo1Click()
{
    // Undo is an edit like any other: the page counts as changed even when it
    // is back to the text last loaded or saved.
    if (!RichEdit2->document()->isUndoAvailable())
        return;
    RichEdit2->undo();
    RichEdit2->document()->setModified(true);
    RichEdit2Change();
}
void TForm1::SellectAll1Click()
{
    RichEdit2->selectAll();
}

// Opens the selected page's file (as saved on disk) in the editor. The page
// is read before the editor takes its name: a page that cannot be read leaves
// the editor as it was, so that its text is never saved later under the name
// of a file it did not come from.
void TForm1::richedit2DblClick()
{
    ui::guarded(tools_.prompter, [&] {
        if (hasUnsavedPaneChanges()) {
            tools_.prompter.plain(this, QStringLiteral("Please save the file first"));
            return;
        }
        const int row = ListBox1->selectedRow();
        if (row >= 0) {
            const QString entry = ListBox1->entry(row);
            const QString fullPath = platform::absoluteAgainstCurrent(entry);
            const platform::PaneText page = panes::readPaneFile(fullPath);
            Form3->setWindowTitle(editor::filledCaption(fullPath));
            Form3->setRememberedFileName(fullPath);
            Form3->Label1->setText(entry);
            Form3->setFileText(page);
        }
        Form3->setModified(false);
        tools_.prompter.showModal(Form3);
    });
}

// Opens the generated code in the editor, as a text without a file.
void TForm1::OpenFileForEditingButtonClick()
{
    ui::guarded(tools_.prompter, [&] {
        Form3->setNewText(panes::paneText(RichEdit1));
        Form3->Label1->setText(Panel1->text());
        Form3->setWindowTitle(editor::filledCaption(Form3->Label1->text()));
        Form3->setRememberedFileName(QString());
        Form3->setModified(false);
        tools_.prompter.showModal(Form3);
        QTextCursor cursor = Form3->RichEdit1->textCursor();
        cursor.setPosition(cursor.selectionStart());
        Form3->RichEdit1->setTextCursor(cursor);
        platform::changeCurrentDirectory(Edit2->text());
    });
}
