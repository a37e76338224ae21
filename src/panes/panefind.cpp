// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/panefind.h"

#include "panes/findengine.h"
#include "panes/findreplacedialog.h"
#include "panes/longlines.h"
#include "panes/panetext.h"
#include "panes/textpane.h"
#include "ui/breathing.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace panes {

namespace {

// The document's own text, where U+2029 ends a line: a position in it is a
// cursor position, and it comes without the copy that turns line ends into
// '\n'. A text to look for is put into the same form.
QString documentText(const QPlainTextEdit *pane)
{
    return pane->document()->toRawText();
}

QString inDocumentForm(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    return text;
}

// An edit of the pane's text that Undo does not take back. (The document
// keeps no undo history while undo is off, so its earlier steps go too.)
template <typename Edit> void editWithoutUndo(QPlainTextEdit *pane, Edit &&edit)
{
    QTextDocument *document = pane->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    edit(cursor);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

void replaceSelection(QPlainTextEdit *pane, const QString &replacement)
{
    QTextCursor selection = pane->textCursor();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    // A find text of more than one line joins the lines around it.
    prepareShowableEdit(pane, start, end, fromDocumentText(replacement));
    editWithoutUndo(pane, [&](QTextCursor &cursor) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
    });
    QTextCursor caret = pane->textCursor();
    caret.setPosition(start + int(replacement.size()));
    pane->setTextCursor(caret);
}

// Putting a change into the pane costs about as much per occurrence as for
// some fifty characters of a long replaced stretch: many occurrences go in as
// the whole stretch, a few far apart one by one. The end state is the same,
// as long as the stretch is all in one format: the editor may show parts of
// its text in another font, which the text put in again would not keep.
constexpr qsizetype kCharactersPerOccurrence = 50;

bool formattedAlike(const QTextDocument *document, qsizetype from, qsizetype to)
{
    QTextBlock block = document->findBlock(int(from));
    const QTextBlock last = document->findBlock(int(to));
    const int blockFormat = block.blockFormatIndex();
    const int blockCharFormat = block.charFormatIndex();
    int charFormat = -1;
    for (; block.isValid(); block = block.next()) {
        if (block.blockFormatIndex() != blockFormat || block.charFormatIndex() != blockCharFormat)
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const int format = it.fragment().charFormatIndex();
            if (charFormat < 0)
                charFormat = format;
            else if (format != charFormat)
                return false;
        }
        if (block == last)
            break;
    }
    return true;
}

// A large text is changed as one that is put into the pane: taken out at
// once and put in a piece at a time (the document takes the pieces in far
// less time than the same change as one edit in its middle), while the
// window repaints and the dialog shows how far it has come.
void putChangedText(QPlainTextEdit *pane, QStringView text, const ReplaceAll &change,
                    FindReplaceDialog &dialog)
{
    const QString changed =
        ui::whileRepainting([&] { return fromDocumentText(applied(text, change)); });
    QTextDocument *document = pane->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    setTextInPieces(pane, changed,
                    [&](qsizetype done, qsizetype total) { dialog.showProgress(done, total); });
    document->setUndoRedoEnabled(undo);
    document->setModified(true);
    QTextCursor caret = pane->textCursor();
    caret.setPosition(int(change.caret));
    pane->setTextCursor(caret);
    // A replacement is a change of the text like any other: the pane's
    // window hears of it when it already counts as modified.
    Q_EMIT pane->textChanged();
}

void putReplaceAll(QPlainTextEdit *pane, const ReplaceAll &change, qsizetype findLength,
                   const QString &replacement)
{
    const bool oneByOne = change.replaced.size() * kCharactersPerOccurrence < change.text.size() ||
                          !formattedAlike(pane->document(), change.from, change.to);
    editWithoutUndo(pane, [&](QTextCursor &cursor) {
        if (oneByOne) {
            // From the back, so that the positions in front stay as they were.
            for (auto at = change.replaced.crbegin(); at != change.replaced.crend(); ++at) {
                cursor.setPosition(int(*at));
                cursor.setPosition(int(*at + findLength), QTextCursor::KeepAnchor);
                cursor.insertText(replacement);
            }
        } else {
            cursor.setPosition(int(change.from));
            cursor.setPosition(int(change.to), QTextCursor::KeepAnchor);
            cursor.insertText(change.text);
        }
    });
    QTextCursor caret = pane->textCursor();
    caret.setPosition(int(change.caret));
    pane->setTextCursor(caret);
}

// The longest line that the change leaves where it is made, in a text
// whose lines end at U+2029.
qsizetype longestLineAfterChange(QStringView text, const ReplaceAll &change)
{
    const QChar lineEnd = QChar::ParagraphSeparator;
    const qsizetype lineStart =
        change.from == 0 ? 0 : text.lastIndexOf(lineEnd, change.from - 1) + 1;
    qsizetype lineEndAt = text.indexOf(lineEnd, change.to);
    if (lineEndAt < 0)
        lineEndAt = text.size();
    return longestLineAfterInsert(change.from - lineStart, change.text, lineEndAt - change.to,
                                  lineEnd);
}

// From how many characters on a Replace All is long work.
constexpr qsizetype kLongReplace = 1024 * 1024;

// How far Find Next looks before it takes the whole page.
constexpr qsizetype kNearLength = 64 * 1024;

} // namespace

bool selectNextOccurrence(QPlainTextEdit *pane, const FindReplaceDialog &dialog)
{
    const QString what = inDocumentForm(dialog.findText());
    const QTextCursor selection = pane->textCursor();
    // Most presses find the next occurrence close by: look there first, in a
    // stretch read on its own, and take the whole page only when it is not.
    QTextDocument *document = pane->document();
    const qsizetype length = document->characterCount() - 1;
    const auto read = [document, length](qsizetype from, qsizetype to) {
        if (to == length && from < length / 2) {
            // The document's own copy of its text is the fastest way to most of it.
            QString rest = document->toRawText();
            rest.remove(0, from);
            return rest;
        }
        QTextCursor stretch(document);
        stretch.setPosition(int(from));
        stretch.setPosition(int(to), QTextCursor::KeepAnchor);
        return stretch.selectedText();
    };
    const qsizetype at = findForwardNearFirst(length, read, what, selection.selectionEnd(),
                                              dialog.options(), kNearLength);
    if (at < 0)
        return false;
    pane->setFocus(Qt::OtherFocusReason);
    QTextCursor match = pane->textCursor();
    match.setPosition(int(at));
    match.setPosition(int(at + what.size()), QTextCursor::KeepAnchor);
    pane->setTextCursor(match);
    return true;
}

void replaceInPane(QPlainTextEdit *pane, FindReplaceDialog &dialog,
                   const std::function<bool()> &search)
{
    const QString what = inDocumentForm(dialog.findText());
    if (what.isEmpty())
        return;
    const QString replacement = dialog.replaceText();
    const QTextCursor selection = pane->textCursor();

    if (dialog.lastPressed() != FindReplaceDialog::Button::ReplaceAll) {
        // The selected text comes in the document's form too, and without
        // taking a copy of the whole page.
        if (selection.selectedText() != what && !search())
            return;
        replaceSelection(pane, replacement);
        return;
    }

    const QString text = documentText(pane);
    // A long text is worked through while the window repaints; what is
    // typed or clicked meanwhile goes where it was aimed when the text is
    // changed, and the dialog shows the progress and takes no clicks.
    const bool long_ = text.size() >= kLongReplace;
    // Held input is delivered while the dialog still refuses clicks.
    auto endLongWork = qScopeGuard([&] {
        if (long_)
            dialog.endLongWork();
    });
    std::optional<ui::HeldInput> heldInput;
    if (long_) {
        heldInput.emplace();
        dialog.startLongWork();
        // Taking the text took a while: the dialog shows that it is at work.
        ui::Breather().breathe();
    }
    const auto work = [&, start = selection.selectionStart(), end = selection.selectionEnd()] {
        return replaceAll(text, start, end, what, inDocumentForm(replacement), dialog.options());
    };
    const ReplaceAll change = long_ ? ui::whileRepainting(work) : work();
    if (!change.replaced.isEmpty()) {
        // Refused when it would make a line too long to show; a long line
        // made is shown wrapped anywhere.
        const qsizetype longest = longestLineAfterChange(text, change);
        if (longest > kLongestShownLine)
            throw textLineTooLong(longest);
        if (longest > kWrappedAnywhereFrom)
            wrapLinesAnywhere(pane, true);
        // A search that found an occurrence gave the pane the focus.
        if (change.searchFound)
            pane->setFocus(Qt::OtherFocusReason);
        if (long_ && change.replaced.size() * kCharactersPerOccurrence >= change.text.size() &&
            plainThroughout(pane->document()))
            putChangedText(pane, text, change, dialog);
        else
            putReplaceAll(pane, change, what.size(), replacement);
    }
    if (long_) {
        heldInput->deliver();
        // The dialog is itself again for the message that ends the command.
        endLongWork.dismiss();
        dialog.endLongWork();
    }
    // The last pass: its search finds nothing behind the caret and says so.
    search();
}

} // namespace panes
