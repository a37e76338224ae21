// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace in the preview pane.
#include "app/tform1.h"

#include "panes/findreplacedialog.h"
#include "panes/panefind.h"
#include "platform/prompter.h"
#include "ui/errorbox.h"

#include <QPlainTextEdit>
#include <QTextDocument>

using panes::FindReplaceDialog;

void TForm1::createFindDialogs()
{
    // Match case is off at first in the main window's dialogs.
    FindDialog1 = new FindReplaceDialog(FindReplaceDialog::Kind::Find, this, "FindDialog1", false);
    ReplaceDialog1 =
        new FindReplaceDialog(FindReplaceDialog::Kind::Replace, this, "ReplaceDialog1", false);
    for (FindReplaceDialog *dialog : {FindDialog1, ReplaceDialog1})
        connect(dialog, &FindReplaceDialog::findRequested, this, &TForm1::ReplaceDialog1Find);
    connect(ReplaceDialog1, &FindReplaceDialog::replaceRequested, this,
            &TForm1::ReplaceDialog1Replace);
}

void TForm1::Find1Click()
{
    FindDialog1->openDialog();
}

void TForm1::Replace1Click()
{
    ReplaceDialog1->openDialog();
}

// Every search, found or not, clears the pane's modified flag and leaves the
// "File below not saved" message as it is, so the page may then be opened in
// the editor.
bool TForm1::ReplaceDialog1Find(panes::FindReplaceDialog *dialog)
{
    bool found = false;
    ui::guarded(tools_.prompter, [&] {
        found = panes::selectNextOccurrence(RichEdit2, *dialog);
        if (!found)
            tools_.prompter.plain(dialog, QStringLiteral("Find has reached the end of the page."));
        RichEdit2->document()->setModified(false);
    });
    return found;
}

// A replacement is an edit of the page like any other: the pane's change
// handling names the page and shows it as not saved.
void TForm1::ReplaceDialog1Replace(panes::FindReplaceDialog *dialog)
{
    ui::guarded(tools_.prompter, [&] {
        panes::replaceInPane(RichEdit2, *dialog, [&] { return ReplaceDialog1Find(dialog); });
    });
}
