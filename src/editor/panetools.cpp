// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/panetools.h"

#include "editor/tools.h"
#include "panes/textpane.h"
#include "platform/errors.h"
#include "ui/breathing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <memory>
#include <vector>

namespace editor {

namespace {

// How many lines the pane shows above each block, for the blocks up to the
// last one asked about. The pane lays out only the lines it has shown, so a
// block's count is known once it has been laid out here (which its bounding
// rectangle does); the counts stay until the text above changes or the pane
// wraps at another width.
// From how many lines on a count reads the text in parts.
constexpr size_t kManyLines = 4096;

// The document's text for a walk from its start to its end, so that a
// line's text comes without a string of its own: read at once (the quickest
// way by far), or a part of a megabyte at a time when it is too large to be
// held twice.
class TextParts
{
public:
    explicit TextParts(QTextDocument *document)
        : document_(document)
    {}

    QStringView at(int position, int length)
    {
        if (position < start_ || position + length > start_ + int(part_.size())) {
            const int end = document_->characterCount() - 1;
            if (end <= kReadAtOnce) {
                part_ = document_->toRawText();
                start_ = 0;
            } else {
                QTextCursor cursor(document_);
                cursor.setPosition(position);
                cursor.setPosition(std::min(end, position + std::max(length, 1024 * 1024)),
                                   QTextCursor::KeepAnchor);
                part_ = cursor.selectedText();
                start_ = position;
            }
        }
        return QStringView(part_).sliced(position - start_, length);
    }

private:
    static constexpr int kReadAtOnce = 64 * 1024 * 1024;
    QTextDocument *document_;
    QString part_;
    int start_ = 0;
};

class ShownLineCounts : public QObject
{
public:
    explicit ShownLineCounts(QPlainTextEdit *pane)
        : QObject(pane)
        , pane_(pane)
    {}

    // Nothing when the text or the pane's width changed while the window
    // repainted during a long count, or while another count runs.
    std::optional<qsizetype> above(const QTextBlock &target)
    {
        if (counting_)
            return std::nullopt;
        QTextDocument *document = pane_->document();
        QAbstractTextDocumentLayout *layout = document->documentLayout();
        const int width = wrapWidth();
        if (document != document_) {
            disconnect(changed_);
            changed_ = connect(document, &QTextDocument::contentsChange, this,
                               [this](int position, int, int) {
                                   ++changes_;
                                   forgetFrom(position);
                               });
            document_ = document;
            above_.clear();
        }
        if (width != width_) {
            width_ = width;
            above_.clear();
        }
        if (above_.empty())
            above_.push_back(0);
        const size_t wanted = size_t(target.blockNumber());
        if (wanted >= above_.size()) {
            const OneLineBound oneLine(pane_, width);
            QTextBlock block = document->findBlockByNumber(int(above_.size()) - 1);
            // Over many lines the formats are looked at once and the text is
            // read a part at a time: line by line, both take longer than the
            // count itself.
            const bool many = wanted - above_.size() >= kManyLines;
            const bool plain = many && panes::plainThroughout(document);
            TextParts parts(document);
            int position = block.position();
            // A count over a large text lets the window repaint now and then.
            ui::Breather breather;
            const QPointer<ShownLineCounts> alive(this);
            const quint64 changes = changes_;
            counting_ = true;
            // Reading the text at once takes a while: the window repaints
            // first.
            bool breatheNow = many;
            while (above_.size() <= wanted && block.isValid()) {
                if (breatheNow || (above_.size() % 4096 == 0 && breather.due())) {
                    breatheNow = false;
                    breather.breathe();
                    if (!alive)
                        return std::nullopt;
                    if (changes_ != changes || document != pane_->document() ||
                        width != wrapWidth()) {
                        counting_ = false;
                        return std::nullopt;
                    }
                }
                qsizetype lines = 1;
                const int length = block.length() - 1;
                const bool one = many ? oneLine.holds(block, parts.at(position, length), plain)
                                      : oneLine.holds(block, block.text(), false);
                if (!one) {
                    layout->blockBoundingRect(block);
                    lines = qMax(1, block.layout()->lineCount());
                }
                above_.push_back(above_.back() + lines);
                position += length + 1;
                block = block.next();
            }
            counting_ = false;
        }
        return above_[wanted];
    }

private:
    // The pane wraps its lines at the width of its viewport.
    int wrapWidth() const
    {
        return pane_->lineWrapMode() == QPlainTextEdit::NoWrap ? -1 : pane_->viewport()->width();
    }

    // Tells, without laying it out, that a block is shown on one line: the
    // pane does not wrap, or the block's characters could not fill the
    // pane's width even if each were as wide as the widest of them. Laying
    // out every block of a large text above the caret takes seconds; most
    // lines of a page are short.
    class OneLineBound
    {
    public:
        OneLineBound(const QPlainTextEdit *pane, int width)
            : noWrap_(width < 0)
        {
            if (noWrap_)
                return;
            const QTextDocument *document = pane->document();
            const QFontMetricsF metrics(document->defaultFont());
            for (char16_t ch = 0x20; ch < 0x100; ++ch)
                if (ch < 0x7F || ch > 0x9F)
                    widest_ = qMax(widest_, metrics.horizontalAdvance(QChar(ch)));
            tab_ = qMax(widest_, document->defaultTextOption().tabStopDistance());
            // Less the margins and the caret, with room to spare.
            room_ = width - 2 * document->documentMargin() - 8;
        }

        // `text` is the block's text; `plain` tells that every format of the
        // document is the plain one.
        bool holds(const QTextBlock &block, QStringView text, bool plain) const
        {
            // Text in a format of its own may be in another font.
            const QTextBlock::iterator first = plain ? QTextBlock::iterator() : block.begin();
            if (!plain && !first.atEnd()) {
                QTextBlock::iterator second = first;
                ++second;
                if (!second.atEnd() || !first.fragment().charFormat().properties().isEmpty())
                    return false;
            }
            if (noWrap_) // only a line separator in it breaks the line
                return !text.contains(QChar::LineSeparator);
            qreal width = 0;
            for (const QChar ch : text) {
                if (ch == QLatin1Char('\t'))
                    width += tab_;
                else if (ch.unicode() >= 0x20 && ch.unicode() < 0x100 &&
                         (ch.unicode() < 0x7F || ch.unicode() > 0x9F))
                    width += widest_;
                else
                    return false; // a character of another script or a control
                if (width > room_)
                    return false;
            }
            return true;
        }

    private:
        bool noWrap_ = false;
        qreal widest_ = 0;
        qreal tab_ = 0;
        qreal room_ = 0;
    };

    // A change in a block leaves the counts above it as they were.
    void forgetFrom(int position)
    {
        const QTextBlock changed = document_->findBlock(position);
        if (!changed.isValid())
            above_.clear();
        else if (size_t(changed.blockNumber()) + 1 < above_.size())
            above_.resize(size_t(changed.blockNumber()) + 1);
    }

    QPlainTextEdit *pane_;
    QMetaObject::Connection changed_;
    std::vector<qsizetype> above_;
    quint64 changes_ = 0;
    bool counting_ = false;
    int width_ = -2;
    const QTextDocument *document_ = nullptr;
};

} // namespace

std::optional<ShownLine> shownLineAt(QPlainTextEdit *pane, qsizetype position)
{
    const QTextDocument *document = pane->document();
    const QTextBlock target = document->findBlock(int(position));
    if (!target.isValid())
        return ShownLine{};
    ShownLineCounts *counts = nullptr;
    for (QObject *child : pane->children())
        if ((counts = dynamic_cast<ShownLineCounts *>(child)))
            break;
    if (!counts)
        counts = new ShownLineCounts(pane);
    const std::optional<qsizetype> above = counts->above(target);
    if (!above)
        return std::nullopt;
    ShownLine shown;
    shown.number = *above;
    document->documentLayout()->blockBoundingRect(target);
    const QTextLine line = target.layout()->lineForTextPosition(int(position) - target.position());
    if (line.isValid()) {
        shown.number += line.lineNumber();
        shown.start = target.position() + line.textStart();
    } else {
        shown.start = target.position();
    }
    return shown;
}

int statusPanelWidth(const QFontMetrics &metrics, int margin)
{
    constexpr qsizetype widestNumber = 9'999'999;
    // Digits are as wide as one another in most fonts, not in all: the
    // widest one stands for each.
    int digit = 0;
    for (char ch = '0'; ch <= '9'; ++ch)
        digit = qMax(digit, metrics.horizontalAdvance(QLatin1Char(ch)));
    const auto widthOf = [&](const QString &text) {
        const int digits = int(QString::number(widestNumber).size());
        return metrics.horizontalAdvance(text.left(text.size() - digits)) + digits * digit;
    };
    const int text =
        qMax(widthOf(lineStatus(widestNumber - 1)), widthOf(columnStatus(widestNumber - 1, 0)));
    // A few pixels more, so that no number touches the panel's edge.
    return qMax(50, text + 2 * margin + metrics.averageCharWidth());
}

void printPaneText(const QPlainTextEdit *pane, QPrinter &printer)
{
    printer.setDocName(printJobTitle());
    // A copy of the text with its fonts, laid out in the pane's own pixels
    // and scaled to the printer's, so that it looks as it does on screen
    // whatever the printer's resolution.
    std::unique_ptr<QTextDocument> copy(pane->document()->clone());
    copy->documentLayout()->setPaintDevice(pane->viewport());
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(0);
    copy->rootFrame()->setFrameFormat(frame);
    const qreal scaleX = qreal(printer.logicalDpiX()) / pane->viewport()->logicalDpiX();
    const qreal scaleY = qreal(printer.logicalDpiY()) / pane->viewport()->logicalDpiY();
    // The painter's origin is the top left corner of the printable area.
    const QSizeF page(printer.width() / scaleX, printer.height() / scaleY);
    copy->setPageSize(page);

    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            throw platform::cannotCreateFile(printer.outputFileName());
        throw platform::PlatformError(QStringLiteral("Printer selected is not valid"));
    }
    painter.scale(scaleX, scaleY);
    QAbstractTextDocumentLayout::PaintContext context;
    // The paper is white whatever the desktop's colours.
    context.palette.setColor(QPalette::Text, Qt::black);
    const auto failed = [] {
        return platform::PlatformError(
            QStringLiteral("Printing of %1 failed").arg(printJobTitle()));
    };
    const int pages = qMax(1, copy->pageCount());
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !printer.newPage())
            throw failed();
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        // Lines are drawn when they touch the clip; a line that ends where
        // the page ends would also go, clipped away, on the next page, and
        // still be in its text.
        context.clip = view.adjusted(0, 0.5, 0, -0.5);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw failed();
}

} // namespace editor
