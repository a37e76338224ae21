// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandstates.h"

#include <initializer_list>

namespace app {

namespace {

std::vector<CommandState> withState(std::initializer_list<Command> commands, bool enabled)
{
    std::vector<CommandState> states;
    states.reserve(commands.size());
    for (const Command command : commands)
        states.push_back({command, enabled});
    return states;
}

std::vector<CommandState> enabling(std::initializer_list<Command> commands)
{
    return withState(commands, true);
}

std::vector<CommandState> disabling(std::initializer_list<Command> commands)
{
    return withState(commands, false);
}

} // namespace

std::vector<CommandState> commandStatesAfter(CommandEvent event)
{
    using enum Command;
    switch (event) {
    case CommandEvent::WindowMade:
        // Nothing to write, move or save before a directory is taken in; the
        // File menu's Open Files stays, for the chooser's entry in it.
        return disabling({WriteMenuWithButton, WriteToc, ReplaceDescription, MoveEntry, DeleteEntry,
                          OpenSelectedPage, OpenCodeFile, BuildToc, BuildMenu, BuildArrays,
                          SavePreview});
    case CommandEvent::DirectoryLoaded:
        return enabling({MoveEntry, WriteMenuWithButton, BuildToc, BuildMenu, PreviewPane,
                         DeleteEntry, OpenFilesMenu, OpenSelectedPage, OpenCodeFile, BuildArrays,
                         WriteToc});
    case CommandEvent::EntrySelected:
        return enabling({SavePreview, ReplaceDescription});
    case CommandEvent::EntryHighlighted:
        return enabling({ReplaceDescription});
    case CommandEvent::PageShown:
        // The pane holds a page file now: Save writes to it.
        return enabling({SavePreview});
    case CommandEvent::ChooserOpened:
        return disabling({SavePreview});
    case CommandEvent::CodeWritten:
        return enabling({OpenCodeInEditor, WriteToc});
    case CommandEvent::WizardFinished:
        // The wizard's project can be edited and built again; the arrays, which
        // the wizard never makes, keep their state.
        return enabling({DeleteEntry, MoveEntry, WriteMenuWithButton, OpenFilesMenu,
                         OpenSelectedPage, OpenCodeFile, BuildToc, BuildMenu});
    case CommandEvent::ProjectLoaded:
    case CommandEvent::NewProject:
    case CommandEvent::EntryDeleted:
        break;
    }
    return {};
}

} // namespace app
