// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/prompting.h"

#include "platform/prompter.h"

namespace {
platform::Prompter *handedPrompter = nullptr;
} // namespace

platform::Prompter &prompter()
{
    return handedPrompter ? *handedPrompter : platform::defaultPrompter();
}

void usePrompter(platform::Prompter *prompter)
{
    handedPrompter = prompter;
}
