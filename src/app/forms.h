// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class Prompter;
}

// Creates the program's eight windows once, in their order: Form1, Form2,
// OKRightDlg, Form4, Form3, Form5, UsefulLinksDlg1, WizardForm. All start
// hidden. Without a prompter the real message boxes and dialogs are used.
void createForms(platform::Prompter *prompter = nullptr);
// Destroys them again (the end of the run, and between tests).
void destroyForms();
