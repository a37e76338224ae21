// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace platform {
class Prompter;
}

namespace panes {

// The program's text pane. Every way text comes into it from outside (Paste
// and its keys, Shift+Insert, a middle click with the selection, a drop) and
// every key that joins lines (Backspace and Delete at a line's end, a key
// typed over a selection of lines, Ctrl+X) is looked at before the pane
// changes: one that would make a line too long to show is refused in the
// error box and changes nothing, one that makes a long line has the pane
// wrap its lines anywhere first (longlines.h). Undo and Redo only bring back
// texts the pane has held, so they need no look.
class ShowablePane : public QPlainTextEdit
{
public:
    // Refusals are told through the prompter of the pane's window.
    explicit ShowablePane(platform::Prompter &prompter, QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    platform::Prompter &prompter_;
};

} // namespace panes
