// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errorbox.h"

#include "platform/prompter.h"
#include "ui/prompting.h"

#include <QApplication>

void showErrorBox(const QString &message)
{
    prompter().error(QApplication::activeWindow(), platform::withFullStop(message));
}
