// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The main window's commands whose enabled state changes as the user works,
// and what each event does to them. Plain data: the main window applies it to
// its controls (TForm1::applyCommandStates), and nothing else enables or
// disables these commands.
namespace app {

// Each command by what it does; the main window's control or menu entry
// follows in the comment.
enum class Command {
    MoveEntry,           // SpinButton1
    WriteMenuWithButton, // Button1
    WriteToc,            // WriteCodeButton
    ReplaceDescription,  // Button2
    DeleteEntry,         // DeleteSelectedItemButton
    OpenCodeInEditor,    // OpenFileForEditingButton
    PreviewPane,         // RichEdit2
    OpenFilesMenu,       // File > Open Files ... (OpenFiles1)
    OpenSelectedPage,    // Open Selected File (OpenSelectedMenu1)
    OpenCodeFile,        // Open TOC or DD Menu File (OpenTOCMenu1)
    BuildToc,            // Build > TOC (TOC1)
    BuildMenu,           // Build > Menu ... (Menu1)
    BuildArrays,         // Build > Array (Array1)
    SavePreview,         // the preview pane's Save (Save1)
};

enum class CommandEvent {
    WindowMade,       // the main window is made: no project is taken in yet
    DirectoryLoaded,  // a directory's pages are taken into the project
    ProjectLoaded,    // Load Project has read l1 and l2
    NewProject,       // New Project has emptied the lists
    EntrySelected,    // an entry is clicked in either list
    EntryHighlighted, // the all-titles command leaves an entry highlighted
    PageShown,        // a page is read into the preview pane
    ChooserOpened,    // the directory chooser is shown and the pane emptied
    CodeWritten,      // a writer has put its code into the output pane
    WizardFinished,   // the wizard's Finish, once its editor is closed
    EntryDeleted,     // Delete Selected Item
};

struct CommandState
{
    Command command;
    bool enabled;

    friend bool operator==(const CommandState &, const CommandState &) = default;
};

// The commands an event enables or disables; every other command keeps the
// state it had.
std::vector<CommandState> commandStatesAfter(CommandEvent event);

} // namespace app
