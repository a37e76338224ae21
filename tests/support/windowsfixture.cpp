// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsfixture.h"

#include "app/tform1.h"

#include <QTest>

namespace {

bool createWindows(ScriptedPrompter &prompter, bool showMainWindow, HandedTools tools)
{
    tools.prompter = &prompter;
    createForms(tools);
    if (!showMainWindow)
        return true;
    Form1->show();
    return QTest::qWaitForWindowExposed(Form1);
}

} // namespace

bool startWindows(ScriptedPrompter &prompter, bool showMainWindow, HandedTools tools)
{
    prompter.reset();
    return createWindows(prompter, showMainWindow, std::move(tools));
}

void endWindows(ScriptedPrompter &prompter)
{
    // Destroyed first, so prompts during it count.
    destroyForms();
    QVERIFY2(prompter.unexpected.isEmpty(),
             qPrintable(prompter.unexpected.join(QLatin1Char('\n'))));
    QVERIFY(prompter.allAnswered());
}

TestSite &WindowsTest::makeSite()
{
    site = std::make_unique<TestSite>();
    return *site;
}

bool WindowsTest::startWindows(bool showMainWindow, HandedTools tools)
{
    return ::startWindows(prompter, showMainWindow, std::move(tools));
}

bool WindowsTest::restartWindows(HandedTools tools, bool showMainWindow)
{
    destroyForms();
    return createWindows(prompter, showMainWindow, std::move(tools));
}

void WindowsTest::endWindows()
{
    ::endWindows(prompter);
    site.reset();
}
