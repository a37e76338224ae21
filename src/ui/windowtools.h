// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wallclock.h"

namespace platform {
class ClassesRoot;
class ProgramStarter;
class Prompter;
class Trash;
} // namespace platform

namespace ui {

class HintTracker;

// What a window is handed when it is made, to reach anything outside the
// program: every prompt, the status panel's hints, the default programs, the
// trash and the clock. Start-up hands the real ones, tests their own.
struct WindowTools
{
    platform::Prompter &prompter;
    HintTracker &hints;
    const platform::ClassesRoot &classesRoot;
    platform::ProgramStarter &programStarter;
    platform::Trash &trash;
    platform::WallClock clock;
};

} // namespace ui
