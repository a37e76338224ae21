// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/prompting.h"

#include "platform/prompter.h"

namespace ui {

namespace {
platform::Prompter *handedPrompter = nullptr;
} // namespace

platform::Prompter &prompter()
{
    return handedPrompter ? *handedPrompter : defaultPrompter();
}

void usePrompter(platform::Prompter *prompter)
{
    handedPrompter = prompter;
}

} // namespace ui
