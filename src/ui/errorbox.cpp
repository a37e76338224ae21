// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errorbox.h"

#include "platform/prompter.h"
#include "ui/prompting.h"

#include <QApplication>

namespace ui {

void showErrorBox(const QString &message)
{
    prompter().error(QApplication::activeWindow(), platform::withFullStop(message));
}

} // namespace ui
