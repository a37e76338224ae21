// Page titles: taking the title of the shown page, or of every page, as the
// description, and writing the description into the shown page's title.
#include "app/tform1.h"

#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/prompter.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/prompting.h"
#include "ui/savedindicator.h"
#include "writers/titlesearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace {

struct PaneTitle
{
    QString text; // the pane's text, line breaks as '\n'
    writers::TitleSearch search;

    QString title() const
    {
        return writers::cleanTitle(
            QStringView(text).sliced(search.title->start, search.title->length()));
    }
};

void select(QPlainTextEdit *pane, qsizetype start, qsizetype end)
{
    QTextCursor cursor(pane->document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
}

// The title search on the preview pane: the pane gets the focus, the opening
// tag is selected if there is one, then the title range, scrolled into view.
// The raw text keeps every character where the pane has it, so that a
// position in it is a position of the pane's cursor.
PaneTitle searchPaneTitle(QPlainTextEdit *pane)
{
    PaneTitle found;
    found.text = pane->document()->toRawText();
    found.text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    found.search = writers::searchTitle(found.text);
    pane->setFocus();
    if (found.search.openingTagFound())
        select(pane, found.search.openingTag, found.search.openingTag + 7);
    if (found.search.title) {
        select(pane, found.search.title->start, found.search.title->end);
        pane->ensureCursorVisible();
    }
    return found;
}

// Sets description `row`, appending it when the list ends just before it.
void setDescription(ListBox *descriptions, int row, const QString &text)
{
    if (row < descriptions->count())
        descriptions->item(row)->setText(text);
    else
        descriptions->addItem(text);
}

// The bytes of the page an entry names, resolved against the current
// directory as a click on the entry resolves it (a name starting with ":" is
// a file there too); a failure names the entry as the list holds it.
QByteArray readPage(const QString &entry)
{
    try {
        return platform::readFileBytes(platform::absoluteAgainstCurrent(entry));
    } catch (const platform::PlatformError &) {
        throw platform::cannotOpenFile(entry);
    }
}

// Lets the window repaint now and then during long work. Input waits until
// the work is done, so that no other command runs in the middle of it.
class Breather
{
public:
    Breather() { sinceLast_.start(); }
    bool due() const { return sinceLast_.elapsed() >= 40; }
    void breathe()
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceLast_.restart();
    }

private:
    QElapsedTimer sinceLast_;
};

} // namespace

void TForm1::InsertTitleButton2Click()
{
    guarded([&] {
        const PaneTitle found = searchPaneTitle(RichEdit2);
        const int row = ListBox1->selectedRow();
        // Without a selected entry the title has no description to go to.
        if (found.search.title && row >= 0 && row < ListBox2->count()) {
            const QString title = found.title();
            ListBox2->item(row)->setText(title.isEmpty() ? writers::titleNotFoundMarker.toString()
                                                         : title);
            Edit1->setText(title);
        }
        showProjectNotSaved(Label7);
    });
}

void TForm1::FindandAddTitlestoAll1Click()
{
    guarded([&] {
        Gauge1->reset(); // no reading from an earlier run
        Gauge1->show();
        const QStringList pages = ListBox1->entries();
        const qsizetype count = pages.size();
        Breather breather;
        // Each page's text is searched as read; only the last page read goes
        // into the preview pane, where the loop would have left it.
        qsizetype lastRead = -1;
        std::optional<QString> shownTitle;
        const auto showTitle = [&] {
            if (shownTitle)
                Edit1->setText(*shownTitle);
        };
        try {
            for (qsizetype i = 0; i < count; ++i) {
                const QString text = platform::decodeText(readPage(pages[i])).text;
                lastRead = i;
                const writers::TitleSearch search = writers::searchTitle(text);
                if (!search.title) {
                    setDescription(ListBox2, int(i), writers::noTitleFoundMarker.toString());
                } else {
                    const QString title = writers::cleanTitle(
                        QStringView(text).sliced(search.title->start, search.title->length()));
                    setDescription(ListBox2, int(i),
                                   title.isEmpty() ? writers::titleWasEmptyMarker.toString()
                                                   : title);
                    shownTitle = title;
                }
                Gauge1->setValue(int(i * 100 / count));
                if (breather.due()) {
                    // The description box shows the latest title whenever
                    // the window paints; laying it out for every page would
                    // cost more than reading the page.
                    showTitle();
                    breather.breathe();
                }
            }
        } catch (const platform::PlatformError &) {
            showTitle();
            // Stopped at a page that cannot be read: the pages before it keep
            // their new descriptions, and the pane shows the last one read.
            if (lastRead >= 0) {
                try {
                    ShowSelectedPage(platform::absoluteAgainstCurrent(pages[lastRead]));
                    searchPaneTitle(RichEdit2);
                } catch (const platform::PlatformError &) {
                    // The failure that stopped the command is the one to show.
                }
            }
            Gauge1->hide();
            showProjectNotSaved(Label7);
            throw;
        }
        // Every description is taken by now: a last page gone since it was
        // read is reported, but the command still finishes.
        std::optional<platform::PlatformError> paneFailure;
        if (count > 0) {
            try {
                ShowSelectedPage(platform::absoluteAgainstCurrent(pages.constLast()));
                searchPaneTitle(RichEdit2);
            } catch (const platform::PlatformError &error) {
                paneFailure = error;
            }
        }
        // A description beyond the last page would be paired with no page.
        while (ListBox2->count() > count)
            ListBox2->removeRow(ListBox2->count() - 1);
        Label6->clear();
        showProjectNotSaved(Label7);
        Edit1->clear();
        RichEdit1->clear();
        Gauge1->hide();
        if (paneFailure)
            throw *paneFailure;
    });
}

void TForm1::Button4Click()
{
    guarded([&] {
        const PaneTitle found = searchPaneTitle(RichEdit2);
        if (found.search.title) {
            // Without its opening tag the range would run from the start of
            // the page: writing there would replace far more than a title.
            if (!found.search.openingTagFound() || found.title().isEmpty()) {
                prompter().plain(this, QStringLiteral("Sorry, I can't find the title tags"));
            } else {
                const QString newTitle = Edit1->text();
                QTextCursor cursor = RichEdit2->textCursor();
                cursor.insertText(newTitle);
                select(RichEdit2, found.search.title->start,
                       found.search.title->start + newTitle.size());
            }
        }
        showProjectNotSaved(Label7);
    });
}
