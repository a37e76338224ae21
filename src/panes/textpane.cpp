// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/textpane.h"

#include "panes/longlines.h"
#include "panes/panetext.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "ui/breathing.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLayout>
#include <QList>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace panes {

namespace {

class PlainLineBreaks : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key != QKeySequence::InsertLineSeparator)
            return false;
        QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier,
                        key->text(), key->isAutoRepeat(), ushort(key->count()));
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }
};

// Where a piece of a long text may end: after a line break, so that no piece
// ends inside a line break or a character.
qsizetype pieceEnd(const QString &text, qsizetype from, qsizetype wanted)
{
    if (from + wanted >= text.size())
        return text.size();
    const qsizetype before = text.lastIndexOf(QLatin1Char('\n'), from + wanted - 1);
    if (before >= from)
        return before + 1;
    const qsizetype after = text.indexOf(QLatin1Char('\n'), from + wanted);
    return after < 0 ? text.size() : after + 1;
}

// The resize event a hidden widget is owed, sent as showing it would send
// it.
void sendPendingResize(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    QResizeEvent resized(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &resized);
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
}

// A hidden pane is given its size, and lays its document out for it, when
// its window is shown; and the first time after a new size that it lays out
// the line it last took for its widest, it measures every line to find the
// widest again, giving each a layout (some 300 bytes). For a long text that
// is much memory and a noticeable time. While a hidden pane's text is still
// short, it gets the size it will be shown at: from its window down to it,
// each widget is given its size as showing it would and lays out its
// children.
void settleHiddenPaneSize(QPlainTextEdit *pane)
{
    QList<QWidget *> fromWindow;
    for (QWidget *widget = pane; widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget())
        fromWindow.prepend(widget);
    fromWindow.first()->ensurePolished();
    for (QWidget *widget : std::as_const(fromWindow)) {
        sendPendingResize(widget);
        if (QLayout *layout = widget->layout())
            layout->activate();
    }
}

// What a shown pane does at its next repaint, done for a hidden one while
// its text grows: the viewport takes its new size (a scroll bar shown
// narrows it), and the first line, which the pane takes for its widest at
// first, is laid out.
void layOutHiddenPane(QPlainTextEdit *pane)
{
    sendPendingResize(pane->viewport());
    const QTextDocument *document = pane->document();
    document->documentLayout()->blockBoundingRect(document->firstBlock());
}

// The wrapping a pane was made with, kept while it wraps its lines
// anywhere.
constexpr char kOwnLineWrap[] = "zephraneOwnLineWrap";
constexpr char kOwnWordWrap[] = "zephraneOwnWordWrap";

bool wrapsAnywhere(const QPlainTextEdit *pane)
{
    return pane->property(kOwnLineWrap).isValid() &&
           pane->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
           pane->wordWrapMode() == QTextOption::WrapAnywhere;
}

// The longest line of a text that is to go into a pane; a large text is
// looked through while the window repaints.
qsizetype longestLineToShow(const QString &text)
{
    if (text.size() < 1024 * 1024)
        return checkedLongestLine(text);
    return ui::whileRepainting([&] { return checkedLongestLine(text); });
}

} // namespace

void wrapLinesAnywhere(QPlainTextEdit *pane, bool anywhere)
{
    if (anywhere == wrapsAnywhere(pane))
        return;
    if (!pane->property(kOwnLineWrap).isValid()) {
        pane->setProperty(kOwnLineWrap, int(pane->lineWrapMode()));
        pane->setProperty(kOwnWordWrap, int(pane->wordWrapMode()));
    }
    if (anywhere) {
        pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        pane->setWordWrapMode(QTextOption::WrapAnywhere);
    } else {
        pane->setLineWrapMode(QPlainTextEdit::LineWrapMode(pane->property(kOwnLineWrap).toInt()));
        pane->setWordWrapMode(QTextOption::WrapMode(pane->property(kOwnWordWrap).toInt()));
    }
}

void setTextInPieces(QPlainTextEdit *pane, const QString &text,
                     const std::function<void(qsizetype done, qsizetype total)> &progress)
{
    // Refused before the pane changes, and wrapped as its longest line
    // needs. The pane is emptied first when its wrapping changes: the old
    // text is not laid out again, nor the new text in the old way.
    const bool anywhere = longestLineToShow(text) > kWrappedAnywhereFrom;
    if (anywhere != wrapsAnywhere(pane)) {
        pane->setPlainText(QString());
        wrapLinesAnywhere(pane, anywhere);
    }

    // Each piece costs the pane a round of its own bookkeeping (the layout's
    // and the scroll bars' update, the change signals), so the pieces grow
    // as long as one goes in quickly, and shrink again where one takes long:
    // the window repaints between them at least every few tens of
    // milliseconds however fast the machine is.
    constexpr qsizetype smallestPiece = 64 * 1024;
    constexpr qsizetype largestPiece = 16 * 1024 * 1024;
    constexpr qint64 quickPieceNs = 8'000'000;
    constexpr qint64 slowPieceNs = 20'000'000;
    qsizetype piece = smallestPiece;
    qsizetype end = pieceEnd(text, 0, piece);
    const bool hidden = end < text.size() && !pane->isVisible();
    if (hidden)
        settleHiddenPaneSize(pane);
    // Letting go of a large text the pane held takes a while too: the window
    // repaints after the first piece when that was long.
    ui::Breather breather;
    pane->setPlainText(text.first(end));
    if (end == text.size())
        return;
    QTextDocument *document = pane->document();
    if (hidden)
        layOutHiddenPane(pane);
    const bool modified = document->isModified();
    const bool undoable = document->isUndoRedoEnabled();
    // Like the text set above, the rest is no step to undo.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    QElapsedTimer pieceTime;
    while (end < text.size()) {
        const qsizetype next = pieceEnd(text, end, piece);
        pieceTime.start();
        cursor.insertText(text.sliced(end, next - end));
        const qint64 took = pieceTime.nsecsElapsed();
        end = next;
        if (took < quickPieceNs && piece < largestPiece)
            piece *= 2;
        else if (took > slowPieceNs && piece > smallestPiece)
            piece /= 2;
        if (breather.due()) {
            if (progress)
                progress(end, text.size());
            breather.breathe();
            if (hidden && !pane->isVisible())
                layOutHiddenPane(pane);
        }
    }
    document->setUndoRedoEnabled(undoable);
    document->setModified(modified);
}

qsizetype longestLineAfterEdit(const QPlainTextEdit *pane, int from, int to, QStringView inserted)
{
    const QTextDocument *document = pane->document();
    const QTextBlock first = document->findBlock(from);
    const QTextBlock last = document->findBlock(to);
    return longestLineAfterInsert(from - first.position(), inserted,
                                  last.position() + last.length() - 1 - to, QLatin1Char('\n'));
}

void prepareShowableEdit(QPlainTextEdit *pane, int from, int to, QStringView inserted)
{
    const qsizetype longest = longestLineAfterEdit(pane, from, to, inserted);
    if (longest > kLongestShownLine)
        throw textLineTooLong(longest);
    if (longest > kWrappedAnywhereFrom)
        wrapLinesAnywhere(pane, true);
}

bool wrapsLinesAnywhere(const QPlainTextEdit *pane)
{
    return wrapsAnywhere(pane);
}

void cutShowable(QPlainTextEdit *pane)
{
    const QTextCursor selection = pane->textCursor();
    prepareShowableEdit(pane, selection.selectionStart(), selection.selectionEnd(), {});
    pane->cut();
}

QString paneText(const QPlainTextEdit *pane)
{
    QString raw = pane->document()->toRawText();
    // A large page's line breaks take a while to turn: the window repaints
    // meanwhile.
    if (raw.size() < 1024 * 1024)
        return fromDocumentText(std::move(raw));
    return ui::whileRepainting([&] { return fromDocumentText(std::move(raw)); });
}

std::optional<QByteArray> paneFileBytes(const QPlainTextEdit *pane, platform::TextEncoding encoding)
{
    const QTextDocument *document = pane->document();
    // The document's last character ends its last paragraph: no part of the
    // text.
    const int length = document->characterCount() - 1;
    QByteArray bytes;
    bytes.reserve(qsizetype(length) + length / 8 + 3);
    if (encoding == platform::TextEncoding::Utf8WithBom)
        bytes.append("\xEF\xBB\xBF", 3);
    constexpr int partLength = 1024 * 1024;
    QTextCursor part(const_cast<QTextDocument *>(document));
    ui::Breather breather;
    for (int from = 0; from < length;) {
        int to = std::min(length, from + partLength);
        // No part ends between the halves of a surrogate pair.
        if (to < length && document->characterAt(to - 1).isHighSurrogate())
            ++to;
        part.setPosition(from);
        part.setPosition(to, QTextCursor::KeepAnchor);
        if (!platform::appendEncodedWithCrLf(bytes, part.selectedText(), encoding))
            return std::nullopt;
        from = to;
        if (length > partLength)
            breather.breatheIfDue();
    }
    return bytes;
}

std::optional<ui::EncodedText> encodePaneForSaving(platform::Prompter &prompter, QWidget *parent,
                                                   const QString &path, const QPlainTextEdit *pane,
                                                   platform::TextEncoding encoding)
{
    if (std::optional<QByteArray> bytes = paneFileBytes(pane, encoding))
        return ui::EncodedText{encoding, *std::move(bytes)};
    // The encoding cannot hold the text: the user is asked what to do.
    const platform::PlatformError cannotStore = platform::cannotStoreText(path, encoding);
    std::optional<QByteArray> utf8 = paneFileBytes(pane, platform::TextEncoding::Utf8);
    if (!utf8)
        throw cannotStore;
    if (!ui::confirmSavingAsUtf8(prompter, parent, cannotStore.message()))
        return std::nullopt;
    return ui::EncodedText{platform::TextEncoding::Utf8, *std::move(utf8)};
}

void setPaneText(QPlainTextEdit *pane, const QString &text)
{
    setTextInPieces(pane, text);
    pane->document()->setModified(false);
}

bool plainThroughout(const QTextDocument *document)
{
    const QList<QTextFormat> formats = document->allFormats();
    return std::all_of(formats.cbegin(), formats.cend(), [](const QTextFormat &format) {
        return !(format.isCharFormat() || format.isBlockFormat()) || format.properties().isEmpty();
    });
}

void keepPlainLineBreaks(QPlainTextEdit *pane)
{
    pane->installEventFilter(new PlainLineBreaks(pane));
}

} // namespace panes
