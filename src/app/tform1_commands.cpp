// SPDX-License-Identifier: GPL-3.0-or-later
// The enabled states of the main window's commands, as the table of
// app/commandstates.h gives them for each event, and the steps the other
// windows have the main window take.
#include "app/tform1.h"

#include "ui/spinbutton.h"

#include <QAction>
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

void TForm1::wizardFinished()
{
    applyCommandStates(app::CommandEvent::WizardFinished);
}
