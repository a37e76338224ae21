// SPDX-License-Identifier: GPL-3.0-or-later
// The enabled states of the main window's commands, as the table of
// app/commandstates.h gives them for each event, and the steps the other
// windows have the main window take.
#include "app/tform1.h"

#include "chooser/folderpaths.h"
#include "panes/textpane.h"
#include "ui/listbox.h"
#include "ui/spinbutton.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

void TForm1::applyCommandStates(app::CommandEvent event)
{
    for (const app::CommandState &state : app::commandStatesAfter(event))
        setCommandEnabled(state.command, state.enabled);
}

void TForm1::setCommandEnabled(app::Command command, bool enabled)
{
    using enum app::Command;
    switch (command) {
    case MoveEntry:
        SpinButton1->setEnabled(enabled);
        return;
    case WriteMenuWithButton:
        Button1->setEnabled(enabled);
        return;
    case WriteToc:
        WriteCodeButton->setEnabled(enabled);
        return;
    case ReplaceDescription:
        Button2->setEnabled(enabled);
        return;
    case DeleteEntry:
        DeleteSelectedItemButton->setEnabled(enabled);
        return;
    case OpenCodeInEditor:
        OpenFileForEditingButton->setEnabled(enabled);
        return;
    case PreviewPane:
        RichEdit2->setEnabled(enabled);
        return;
    case OpenFilesMenu:
        OpenFiles1->menuAction()->setEnabled(enabled);
        return;
    case OpenSelectedPage:
        OpenSelectedMenu1->setEnabled(enabled);
        return;
    case OpenCodeFile:
        OpenTOCMenu1->setEnabled(enabled);
        return;
    case BuildToc:
        TOC1->setEnabled(enabled);
        return;
    case BuildMenu:
        Menu1->menuAction()->setEnabled(enabled);
        return;
    case BuildArrays:
        Array1->setEnabled(enabled);
        return;
    case SavePreview:
        Save1->setEnabled(enabled);
        return;
    }
}

void TForm1::takeWizardFolder(const QStringList &pages, const QString &folder,
                              writers::CodeKind kind)
{
    ListBox1->clear();
    ListBox1->addItems(pages);
    // Descriptions past the new pages (a second run for a folder with fewer
    // pages) would pair with nothing: both lists stay equally long.
    QStringList descriptions = ListBox2->entries();
    if (descriptions.size() > pages.size()) {
        descriptions.resize(pages.size());
        ListBox2->setEntries(descriptions);
    }
    takeTitlesOfAllPages();

    // Before the writer: the code is saved in this folder, so its links are
    // made relative to it.
    Edit2->setText(chooser::withTrailingSeparator(folder));
    writeCode(kind);
}

QString TForm1::outputPaneCode() const
{
    return panes::paneText(RichEdit1);
}

void TForm1::wizardFinished()
{
    applyCommandStates(app::CommandEvent::WizardFinished);
}

void TForm1::showSelectedPageAgain()
{
    const int row = ListBox1->selectedRow();
    if (row < 0 || hasUnsavedPaneChanges())
        return;
    showPage(ListBox1->entry(row));
}

void TForm1::showProjectDirectoryOf(const QString &folder)
{
    Label1->setText(chooser::projectDirectoryOf(folder));
}
