// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class Prompter;
}

namespace ui {

// The prompter every window asks: the one handed to the windows at start-up,
// else the real message boxes and dialogs.
platform::Prompter &prompter();
// Hands the windows their prompter (nullptr: the real one again).
void usePrompter(platform::Prompter *prompter);

// The real message boxes and dialogs.
platform::Prompter &defaultPrompter();

} // namespace ui
