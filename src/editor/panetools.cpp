#include "editor/panetools.h"

#include "editor/tools.h"
#include "platform/errors.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <memory>

namespace editor {

ShownLine shownLineAt(const QPlainTextEdit *pane, qsizetype position)
{
    const QTextDocument *document = pane->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    const QTextBlock target = document->findBlock(int(position));
    // The pane lays out only the lines it has shown; laying out a block
    // (which its bounding rectangle does) gives its true count of lines.
    ShownLine shown;
    for (QTextBlock block = document->begin(); block.isValid() && block != target;
         block = block.next()) {
        layout->blockBoundingRect(block);
        shown.number += qMax(1, block.layout()->lineCount());
    }
    if (!target.isValid())
        return shown;
    layout->blockBoundingRect(target);
    const QTextLine line = target.layout()->lineForTextPosition(int(position) - target.position());
    if (line.isValid()) {
        shown.number += line.lineNumber();
        shown.start = target.position() + line.textStart();
    } else {
        shown.start = target.position();
    }
    return shown;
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
