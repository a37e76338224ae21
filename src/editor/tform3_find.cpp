// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace in the editor's pane.
#include "editor/tform3.h"

#include "panes/findreplacedialog.h"
#include "panes/panefind.h"
#include "platform/prompter.h"
#include "ui/errorbox.h"

#include <QPlainTextEdit>

using panes::FindReplaceDialog;

void TForm3::createFindDialogs()
{
    // Match case is on at first in the editor's dialogs.
    FindDialog1 = new FindReplaceDialog(FindReplaceDialog::Kind::Find, this, "FindDialog1", true);
    ReplaceDialog1 =
        new FindReplaceDialog(FindReplaceDialog::Kind::Replace, this, "ReplaceDialog1", true);
    for (FindReplaceDialog *dialog : {FindDialog1, ReplaceDialog1})
        connect(dialog, &FindReplaceDialog::findRequested, this, &TForm3::FindDialog1Find);
    connect(ReplaceDialog1, &FindReplaceDialog::replaceRequested, this,
            &TForm3::ReplaceDialog1Replace);
}

void TForm3::Button8Click()
{
    FindDialog1->openDialog();
}

void TForm3::Button9Click()
{
    ReplaceDialog1->openDialog();
}

// A search changes nothing but the selection (and so the status bar's line
// and column).
bool TForm3::FindDialog1Find(panes::FindReplaceDialog *dialog)
{
    bool found = false;
    ui::guarded(tools_.prompter, [&] {
        found = panes::selectNextOccurrence(RichEdit1, *dialog);
        if (!found)
            tools_.prompter.information(dialog,
                                        QStringLiteral("Find has reached the end of the page."));
    });
    return found;
}

void TForm3::ReplaceDialog1Replace(panes::FindReplaceDialog *dialog)
{
    ui::guarded(tools_.prompter, [&] {
        panes::replaceInPane(RichEdit1, *dialog, [&] { return FindDialog1Find(dialog); });
    });
}
