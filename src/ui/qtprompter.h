// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class Prompter;
}

namespace ui {

// The real message boxes and dialogs.
platform::Prompter &defaultPrompter();

} // namespace ui
