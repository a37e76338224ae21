// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsfixture.h"

#include "app/forms.h"
#include "app/tform1.h"
#include "scriptedprompter.h"

#include <QTest>

bool startWindows(ScriptedPrompter &prompter, bool showMainWindow)
{
    prompter.reset();
    createForms({.prompter = &prompter});
    if (!showMainWindow)
        return true;
    Form1->show();
    return QTest::qWaitForWindowExposed(Form1);
}

void endWindows(ScriptedPrompter &prompter)
{
    destroyForms();
    QVERIFY2(prompter.unexpected.isEmpty(),
             qPrintable(prompter.unexpected.join(QLatin1Char('\n'))));
    QVERIFY(prompter.allAnswered());
}
