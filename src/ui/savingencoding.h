// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textencoding.h"

#include <QByteArray>
#include <QString>

class QWidget;
namespace platform {
class Prompter;
}

namespace ui {

struct EncodedText
{
    platform::TextEncoding encoding;
    QByteArray bytes;
};

// Asks whether a text that its file's encoding cannot hold (`cannotStore`
// says so) is to be saved as UTF-8 instead; true for Yes.
bool confirmSavingAsUtf8(platform::Prompter &prompter, QWidget *parent, const QString &cannotStore);

} // namespace ui
