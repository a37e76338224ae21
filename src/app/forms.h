// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowtools.h"

// What a test hands the windows in place of the real tools; each one left
// empty is the real one.
struct HandedTools
{
    platform::Prompter *prompter = nullptr;
    const platform::ClassesRoot *classesRoot = nullptr;
    platform::ProgramStarter *programStarter = nullptr;
    platform::Trash *trash = nullptr;
    platform::WallClock clock = {};
};

// Creates the program's eight windows once, in their order: Form1, Form2,
// OKRightDlg, Form4, Form3, Form5, UsefulLinksDlg1, WizardForm, and hands
// each the tools it needs. All start hidden. Without tools handed in, the
// real message boxes and dialogs, the desktop's programs and trash and the
// system clock are used.
void createForms(const HandedTools &handed = {});
// Destroys them again (the end of the run, and between tests).
void destroyForms();

// The tools the windows were handed, for the start-up steps that act for
// them (opening a folder named on the command line or dropped).
const ui::WindowTools &formTools();
