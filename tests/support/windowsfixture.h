// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ScriptedPrompter;

// Creates the program's windows with `prompter` answering every prompt (its
// script emptied first) and, unless told otherwise, shows the main window as
// the program does at start. False when the main window did not appear.
bool startWindows(ScriptedPrompter &prompter, bool showMainWindow = true);

// Destroys the windows again. A prompt nobody scripted, or a scripted one
// that never came, fails the running test.
void endWindows(ScriptedPrompter &prompter);
