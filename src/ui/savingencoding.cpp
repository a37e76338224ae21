// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/savingencoding.h"

#include "platform/prompter.h"

namespace ui {

bool confirmSavingAsUtf8(platform::Prompter &prompter, QWidget *parent, const QString &cannotStore)
{
    const QString question =
        cannotStore + QStringLiteral(". Save it as UTF-8 instead? The file's other characters "
                                     "keep their meaning, but their bytes change.");
    return prompter.confirm(parent, question, platform::ConfirmButtons::YesNo) ==
           platform::Answer::Yes;
}

} // namespace ui
