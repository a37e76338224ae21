// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

// Names and descriptions for screen readers, given once when the windows are
// made, so that a reader announces more than "edit" or "list".
namespace ui {

// A caption as a reader says it: without the "&" of a shortcut letter and
// without a closing ":", "->" or "...".
QString readerText(const QString &caption);

// Names a control after the label that captions it on the screen, where the
// label is not its buddy yet; it becomes its buddy unless it has a "&".
void nameAfterLabel(QWidget *control, QLabel *label);

// Every control of the window that takes the keyboard focus or shows content
// and has no name yet is named from its caption, the label whose buddy it is,
// its combo box (for a combo box's own text box) or its hint; where the name
// comes from elsewhere its hint becomes its description.
void nameControlsForReaders(QWidget *window);

} // namespace ui
