// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errorbox.h"

#include "platform/prompter.h"

#include <QApplication>

namespace ui {

void showErrorBox(platform::Prompter &prompter, const QString &message)
{
    prompter.error(QApplication::activeWindow(), platform::withFullStop(message));
}

} // namespace ui
