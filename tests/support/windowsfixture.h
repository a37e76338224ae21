// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/forms.h"
#include "scriptedprompter.h"
#include "testsite.h"

#include <QObject>
#include <memory>

// Creates the program's windows with `prompter` answering every prompt (its
// script emptied first) and the other tools as handed, and, unless told
// otherwise, shows the main window as the program does at start. False when
// the main window did not appear.
bool startWindows(ScriptedPrompter &prompter, bool showMainWindow = true, HandedTools tools = {});

// Destroys the windows again. A prompt nobody scripted, or a scripted one
// that never came, fails the running test.
void endWindows(ScriptedPrompter &prompter);

// What a test of the windows derives from: the windows of each test function
// made afresh in its init() and destroyed in its cleanup(), every prompt
// answered by `prompter`, and where the test asks for one a site of its own.
class WindowsTest : public QObject
{
protected:
    ScriptedPrompter prompter;
    std::unique_ptr<TestSite> site;

    // A new, empty site; the current directory comes back to where it was
    // when the site is removed.
    TestSite &makeSite();
    // The windows, with the tools handed in place of the real ones. The
    // windows hold on to them until endWindows(): a tool handed in must live
    // that long (a member of the test, not a local of a test function).
    bool startWindows(bool showMainWindow = true, HandedTools tools = {});
    // The windows made again with other tools, the prompter's script kept.
    bool restartWindows(HandedTools tools, bool showMainWindow = true);
    // Destroys the windows, checks the prompter's script and removes the
    // site.
    void endWindows();
};
