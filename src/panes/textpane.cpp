#include "panes/textpane.h"

#include "panes/panetext.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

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

} // namespace

QString paneText(const QPlainTextEdit *pane)
{
    return fromDocumentText(pane->document()->toRawText());
}

void setPaneText(QPlainTextEdit *pane, const QString &text)
{
    pane->setPlainText(text);
    pane->document()->setModified(false);
}

void keepPlainLineBreaks(QPlainTextEdit *pane)
{
    pane->installEventFilter(new PlainLineBreaks(pane));
}

} // namespace panes
