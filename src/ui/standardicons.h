// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStyle>

class QAbstractButton;

namespace ui {

// The application style's picture for a standard command, read once per run:
// the style reads every size of it from its images each time it is asked, and
// the windows ask for the same few pictures over and over.
QIcon standardIcon(QStyle::StandardPixmap which);

// Gives a button of a fixed size the standard picture when it is first shown:
// a window that stays hidden never reads it.
void setStandardIconWhenShown(QAbstractButton *button, QStyle::StandardPixmap which);

} // namespace ui
