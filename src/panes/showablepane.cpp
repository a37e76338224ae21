// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/showablepane.h"

#include "panes/longlines.h"
#include "panes/textpane.h"
#include "platform/textfile.h"
#include "ui/errorbox.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace panes {

namespace {

// A mime text as the pane takes it, with '\n' line breaks.
QString insertedText(const QMimeData *source)
{
    QString text = source->text();
    platform::normaliseLineBreaksInPlace(text);
    return text;
}

// What a key does to the text: the stretch it takes away and the text it
// puts there.
struct KeyEdit
{
    int from = 0;
    int to = 0;
    QString typed;
};

// The pane's own keys that take text away, with the stretch they take when
// nothing is selected.
std::optional<QTextCursor::MoveOperation> removingMove(const QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) ||
        event->matches(QKeySequence::Backspace))
        return QTextCursor::PreviousCharacter;
    if (event->matches(QKeySequence::Delete))
        return QTextCursor::NextCharacter;
    if (event->matches(QKeySequence::DeleteStartOfWord))
        return QTextCursor::PreviousWord;
    if (event->matches(QKeySequence::DeleteEndOfWord))
        return QTextCursor::NextWord;
    if (event->matches(QKeySequence::DeleteEndOfLine))
        return QTextCursor::EndOfBlock;
    if (event->matches(QKeySequence::Cut))
        return QTextCursor::NoMove;
    return std::nullopt;
}

std::optional<KeyEdit> keyEdit(QTextCursor cursor, const QKeyEvent *event)
{
    if (const std::optional<QTextCursor::MoveOperation> move = removingMove(event)) {
        if (!cursor.hasSelection()) {
            // At the end of its line, Delete to the end of the line takes
            // the line break, as the pane does.
            if (*move == QTextCursor::EndOfBlock && cursor.atBlockEnd())
                cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            else
                cursor.movePosition(*move, QTextCursor::KeepAnchor);
        }
        return KeyEdit{cursor.selectionStart(), cursor.selectionEnd(), {}};
    }
    const QString text = event->text();
    if (cursor.hasSelection() && !text.isEmpty() &&
        (text.front().isPrint() || text.front() == QLatin1Char('\t')))
        return KeyEdit{cursor.selectionStart(), cursor.selectionEnd(), text};
    return std::nullopt;
}

// Shows the refusal once the event that brought it is done: a drop ends its
// drag before the error box comes.
void tellLater(platform::Prompter &prompter, QWidget *pane, const QString &message)
{
    QTimer::singleShot(0, pane, [&prompter, message] { ui::showErrorBox(prompter, message); });
}

// The longest line a move of the pane's selection to `at` leaves, the
// selection taken away first as the pane does.
qsizetype longestLineAfterMove(const QPlainTextEdit *pane, int at, QStringView moved)
{
    const QTextCursor selection = pane->textCursor();
    const QTextDocument *document = pane->document();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    const QTextBlock first = document->findBlock(from);
    const QTextBlock last = document->findBlock(to);
    const qsizetype head = from - first.position();
    const qsizetype joined = head + last.position() + last.length() - 1 - to;
    const QTextBlock target = document->findBlock(at);
    if (target.blockNumber() >= first.blockNumber() && target.blockNumber() <= last.blockNumber()) {
        // Into the line the removal leaves, where `at` is once it is done.
        const qsizetype atInJoined = at <= from ? at - first.position()
                                     : at >= to ? head + (at - to)
                                                : head;
        return longestLineAfterInsert(atInJoined, moved, joined - atInJoined, QLatin1Char('\n'));
    }
    return std::max(joined, longestLineAfterInsert(at - target.position(), moved,
                                                   target.position() + target.length() - 1 - at,
                                                   QLatin1Char('\n')));
}

} // namespace

ShowablePane::ShowablePane(platform::Prompter &prompter, QWidget *parent)
    : QPlainTextEdit(parent)
    , prompter_(prompter)
{}

void ShowablePane::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText() && !isReadOnly()) {
        const QTextCursor selection = textCursor();
        try {
            prepareShowableEdit(this, selection.selectionStart(), selection.selectionEnd(),
                                insertedText(source));
        } catch (const LineTooLongToShow &refusal) {
            ui::showErrorBox(prompter_, refusal.message());
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void ShowablePane::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (isReadOnly() || !data || !data->hasText() || !canInsertFromMimeData(data)) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    QTextCursor insertion = cursorForPosition(event->position().toPoint());
    const QString dropped = insertedText(data);
    // A move inside the pane takes its selection away before the text goes
    // in: the line that leaves counts too.
    const bool moved = event->dropAction() == Qt::MoveAction && event->source() == viewport() &&
                       textCursor().hasSelection();
    const int at = insertion.position();
    const qsizetype longest = moved ? longestLineAfterMove(this, at, dropped)
                                    : longestLineAfterEdit(this, at, at, dropped);
    if (longest <= kWrappedAnywhereFrom ||
        (longest <= kLongestShownLine && wrapsLinesAnywhere(this))) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    // The drag ends here: the pane forgets where it showed the drop.
    QDragLeaveEvent left;
    QPlainTextEdit::dragLeaveEvent(&left);
    if (longest > kLongestShownLine) {
        event->ignore();
        tellLater(prompter_, this, textLineTooLong(longest).message());
        return;
    }
    // The pane's own drop asks where its caret is before it lays out the
    // line it changed, which a pane whose wrapping has just changed has not
    // laid out at all, and crashes: the text goes in here instead.
    wrapLinesAnywhere(this, true);
    insertion.beginEditBlock();
    if (moved)
        textCursor().removeSelectedText();
    insertion.insertText(dropped);
    insertion.endEditBlock();
    setTextCursor(insertion);
    event->acceptProposedAction();
}

void ShowablePane::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly()) {
        if (const std::optional<KeyEdit> edit = keyEdit(textCursor(), event)) {
            try {
                prepareShowableEdit(this, edit->from, edit->to, edit->typed);
            } catch (const LineTooLongToShow &refusal) {
                event->accept();
                ui::showErrorBox(prompter_, refusal.message());
                return;
            }
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace panes
