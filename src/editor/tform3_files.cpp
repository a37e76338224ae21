// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's file commands, the modified-file prompt and the closing
// sequence that hands back to the main window.
#include "editor/tform3.h"

#include "app/tform1.h"
#include "editor/captions.h"
#include "editor/filedialogs.h"
#include "panes/panetext.h"
#include "panes/textpane.h"
#include "platform/currentdirectory.h"
#include "platform/textfile.h"
#include "ui/breathing.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/savingencoding.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The editor's dialogs leave the chosen file's folder current, as far as that
// folder exists; writing into one that does not exist fails on its own.
void makeFolderOfChosenFileCurrent(const QString &chosen)
{
    const QString folder = editor::folderOfChosenFile(chosen);
    if (folder.isEmpty())
        return;
    try {
        platform::changeCurrentDirectory(folder);
    } catch (const platform::PlatformError &) {
        // The command goes on in the folder that was current.
    }
}

} // namespace

void TForm3::loadFile(const QString &path)
{
    setFileText(ui::whileRepainting([&] { return panes::readPaneFile(path); }));
}

void TForm3::setFileText(const platform::PaneText &file)
{
    panes::setPaneText(RichEdit1, file.text);
    encoding = file.encoding;
}

bool TForm3::askToSave(const QString &question)
{
    if (!isModified())
        return true;
    switch (tools_.prompter.confirm(this, question, platform::ConfirmButtons::YesNoCancel)) {
    case platform::Answer::Yes:
        save();
        // A save dialog cancelled here saved nothing: the command stops as
        // at Cancel instead of dropping the text.
        return !isModified();
    case platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void TForm3::clearText()
{
    panes::setPaneText(RichEdit1, QString());
}

// An empty text that belongs to no file yet: Save will ask for a name.
void TForm3::startWithoutFile()
{
    clearText();
    setRememberedFileName(QString());
    encoding = platform::TextEncoding::Utf8;
    setWindowTitle(editor::emptyCaption());
}

bool TForm3::writeText(const QString &path)
{
    const auto encoded =
        panes::encodePaneForSaving(tools_.prompter, this, path, RichEdit1, encoding);
    if (!encoded)
        return false;
    ui::whileRepainting([&] { platform::writeFileBytes(path, encoded->bytes); });
    encoding = encoded->encoding;
    setModified(false);
    return true;
}

// Save writes to the remembered file name. The file name label names the
// same file whenever that is set, but a relative label would be resolved
// against whatever folder is current by now, and after a failed Save As the
// label still names the file the user chose not to overwrite.
void TForm3::save()
{
    if (rememberedFileName().isEmpty()) {
        saveAs();
        return;
    }
    writeText(rememberedFileName());
}

void TForm3::saveAs()
{
    const QString chosen = platform::absoluteAgainstCurrent(
        editor::withDefaultExtension(tools_.prompter.saveFileName(this, SaveDialog1)));
    if (chosen.isEmpty())
        return;
    makeFolderOfChosenFileCurrent(chosen);
    // The editor goes on naming the file it shows until the new one is
    // written: a refused name must not become the one a later Save writes to.
    if (!writeText(chosen))
        return;
    setRememberedFileName(chosen);
    setWindowTitle(editor::savedAsCaption(chosen));
    Label1->setText(chosen);
}

void TForm3::New1Click()
{
    ui::guarded(tools_.prompter, [&] {
        if (!askToSave(editor::saveNowQuestion()))
            return;
        startWithoutFile();
    });
}

void TForm3::Button1Click()
{
    ui::guarded(tools_.prompter, [&] {
        if (!askToSave(editor::saveNowQuestion()))
            return;
        startWithoutFile();
        QString fullPath;
        for (;;) {
            fullPath = platform::absoluteAgainstCurrent(
                editor::openedFileName(tools_.prompter.openFileName(this, OpenDialog1)));
            const QString refusal = editor::openRefusal(fullPath);
            if (refusal.isEmpty())
                break;
            // As the dialog refuses such a file: say why and ask again.
            ui::showErrorBox(tools_.prompter, refusal);
        }
        if (fullPath.isEmpty())
            return;
        openChosenFile(fullPath);
    });
}

void TForm3::openChosenFile(const QString &fullPath)
{
    makeFolderOfChosenFileCurrent(fullPath);
    loadFile(fullPath);
    setWindowTitle(editor::openedCaption(fullPath));
    setRememberedFileName(fullPath);
    Label1->setText(fullPath);
}

// A file dropped on the editor opens as Open opens the file chosen in its
// dialog. A file the dialog would refuse is refused before the text is
// cleared, so that the text in the editor stays.
void TForm3::openDroppedFile(const QString &path)
{
    ui::guarded(tools_.prompter, [&] {
        const QString fullPath = platform::absoluteAgainstCurrent(path);
        const QString refusal = editor::openRefusal(fullPath);
        if (!refusal.isEmpty()) {
            ui::showErrorBox(tools_.prompter, refusal);
            return;
        }
        if (!askToSave(editor::saveNowQuestion()))
            return;
        startWithoutFile();
        openChosenFile(fullPath);
    });
}

void TForm3::Button2Click()
{
    ui::guarded(tools_.prompter, [&] { save(); });
}

void TForm3::Button3Click()
{
    ui::guarded(tools_.prompter, [&] { saveAs(); });
}

void TForm3::Close1Click()
{
    ui::guarded(tools_.prompter, [&] {
        if (!askToSave(editor::saveNowQuestion()))
            return;
        // The closed file is no longer the editor's: a later Save asks for
        // a name instead of writing the new text over it.
        startWithoutFile();
    });
}

void TForm3::Button4Click()
{
    close();
}

void TForm3::FormActivate()
{
    RichEdit1->setFocus();
}

// The main window's preview pane shows what the editor may just have saved.
// Unsaved changes in the pane are kept instead: loading the page again would
// drop them.
void TForm3::reloadPreviewPane()
{
    if (Form1)
        Form1->showSelectedPageAgain();
}

bool TForm3::FormCloseQuery()
{
    bool cancelled = true;
    bool answered = false;
    ui::guarded(tools_.prompter, [&] {
        cancelled = !askToSave(editor::saveNowOnClosingQuestion());
        answered = true;
    });
    if (!answered)
        return false; // a failed save keeps the editor open with its text
    // A page that cannot be shown again is reported but does not hold the
    // editor: nothing in this modal window can make the page readable, so
    // keeping it open would leave no way back to the main window. The preview
    // pane then keeps what it showed.
    ui::guarded(tools_.prompter, [&] { reloadPreviewPane(); });
    return !cancelled;
}

void TForm3::FormClose()
{
    // The lists stay on the entry the main window shows. Highlighting the
    // first entry while the description box, the labels and the preview pane
    // still showed another would make Return write that entry's description
    // over the first one's.
}

void TForm3::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}
