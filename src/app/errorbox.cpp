/*
 * Shows an error over the active window, through the current prompter.
 */
#include "app/errorbox.h"

#include "app/forms.h"
#include "platform/prompter.h"

#include <QApplication>

void showErrorBox(const QString &message)
{
    prompter().error(QApplication::activeWindow(), platform::withFullStop(message));
}
