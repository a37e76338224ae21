// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panes/findengine.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace panes {

// The modeless find dialog and replace dialog of a window with a text pane.
// A dialog only collects what to look for and which button was pressed; the
// window it belongs to does the searching, in its own pane. It keeps its
// texts, check boxes and place on the screen from one showing to the next.
class FindReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Find, Replace };
    enum class Button { None, FindNext, Replace, ReplaceAll };

    // The longest find text and replacement the dialog takes.
    static constexpr int maxTextLength = 255;

    // A dialog of `window`, named `name`, with Match case set or not at first.
    FindReplaceDialog(Kind kind, QWidget *window, const char *name, bool matchCase);

    QString findText() const;
    QString replaceText() const; // empty in a find dialog
    // The check boxes as they are at this moment.
    FindOptions options() const;
    // The button that raised the last request.
    Button lastPressed() const { return lastPressed_; }

    QLineEdit *FindText = nullptr;
    QLineEdit *ReplaceText = nullptr; // replace dialog only
    QCheckBox *WholeWord = nullptr;
    QCheckBox *MatchCase = nullptr;
    QPushButton *FindNextButton = nullptr;
    QPushButton *ReplaceButton = nullptr;    // replace dialog only
    QPushButton *ReplaceAllButton = nullptr; // replace dialog only
    QPushButton *CancelButton = nullptr;
    // How far a long Replace All has come; hidden at other times.
    QProgressBar *Progress = nullptr;

    // While a long Replace All runs, the dialog shows its progress and takes
    // no input: its boxes and buttons are disabled, so that a click on them
    // is visibly refused.
    void startLongWork();
    void showProgress(qsizetype done, qsizetype total);
    void endLongWork();

public Q_SLOTS:
    // Shows the dialog where it was last left (over its window the first
    // time); a dialog that is open already is only brought to the front.
    void openDialog();

Q_SIGNALS:
    // Find Next was pressed.
    void findRequested(panes::FindReplaceDialog *dialog);
    // Replace or Replace All was pressed (lastPressed() tells which).
    void replaceRequested(panes::FindReplaceDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(Button button);
    void enableSearchButtons();

    Button lastPressed_ = Button::None;
    bool placed_ = false;
};

} // namespace panes
