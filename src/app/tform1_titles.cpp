// SPDX-License-Identifier: GPL-3.0-or-later
// Page titles: taking the title of the shown page, or of every page, as the
// description, and writing the description into the shown page's title.
#include "app/tform1.h"

#include "panes/longlines.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/prompter.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "ui/breathing.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/savedindicator.h"
#include "writers/alltitles.h"
#include "writers/titlesearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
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

} // namespace

void TForm1::InsertTitleButton2Click()
{
    ui::guarded(tools_.prompter, [&] {
        const PaneTitle found = searchPaneTitle(RichEdit2);
        const int row = ListBox1->selectedRow();
        // Without a selected entry the title has no description to go to.
        if (found.search.title && row >= 0 && row < ListBox2->count()) {
            const QString title = found.title();
            ListBox2->setEntry(row,
                               title.isEmpty() ? writers::titleNotFoundMarker.toString() : title);
            Edit1->setText(title);
        }
        ui::showProjectNotSaved(Label7);
    });
}

void TForm1::FindandAddTitlestoAll1Click()
{
    ui::guarded(tools_.prompter, [&] { takeTitlesOfAllPages(); });
}

void TForm1::takeTitlesOfAllPages()
{
    Gauge1->reset(); // no reading from an earlier run
    Gauge1->show();
    const QStringList pages = ListBox1->entries();
    const qsizetype count = pages.size();
    ui::Breather breather;
    // The rows of the description list that show their new description.
    qsizetype shown = 0;
    const auto progress = [&](qsizetype done, const writers::AllTitles &sofar) {
        Gauge1->setValue(int((done - 1) * 100 / count));
        if (breather.due()) {
            // The lists and the description box show the latest titles
            // whenever the window paints; laying them out for every page
            // would cost more than reading the page. Only the rows taken
            // since the last time can have changed.
            for (; shown < done && shown < ListBox2->count(); ++shown)
                ListBox2->setEntry(int(shown), sofar.descriptions[shown]);
            if (sofar.descriptions.size() > ListBox2->count()) {
                ListBox2->addItems(sofar.descriptions.mid(ListBox2->count()));
                shown = sofar.descriptions.size();
            }
            if (sofar.latestTitle)
                Edit1->setText(*sofar.latestTitle);
            breather.breathe();
        }
    };
    const writers::AllTitles result = writers::takeAllTitles(pages, ListBox2->entries(), progress);
    ListBox2->updateEntries(result.descriptions);
    if (result.failure) {
        if (result.latestTitle)
            Edit1->setText(*result.latestTitle);
        // Stopped at a page that cannot be read: the pages before it keep
        // their new descriptions, and the pane shows the last one read.
        bool shown = false;
        if (result.lastRead >= 0) {
            try {
                showPage(pages[result.lastRead]);
                searchPaneTitle(RichEdit2);
                shown = true;
            } catch (const platform::PlatformError &) {
                // The failure that stopped the command is the one to show.
            }
        }
        highlightShownEntry(shown ? int(result.lastRead) : -1);
        Gauge1->hide();
        ui::showProjectNotSaved(Label7);
        throw *result.failure;
    }
    // Every description is taken by now: a last page gone since it was
    // read is reported, but the command still finishes. Only the last
    // page read goes into the preview pane, where reading the pages one
    // by one would have left it.
    // A last page with a line too long to show has its title all the same:
    // the refusal is told, and the command (and the wizard after it) goes
    // on.
    std::optional<platform::PlatformError> paneFailure;
    std::optional<panes::LineTooLongToShow> tooLongToShow;
    if (count > 0) {
        try {
            showPage(pages.constLast());
            searchPaneTitle(RichEdit2);
        } catch (const panes::LineTooLongToShow &error) {
            tooLongToShow = error;
        } catch (const platform::PlatformError &error) {
            paneFailure = error;
        }
    }
    Label6->clear();
    ui::showProjectNotSaved(Label7);
    Edit1->clear();
    highlightShownEntry(count > 0 && !paneFailure && !tooLongToShow ? int(count - 1) : -1);
    RichEdit1->clear();
    Gauge1->hide();
    if (tooLongToShow)
        ui::showErrorBox(tools_.prompter, tooLongToShow->message());
    if (paneFailure)
        throw *paneFailure;
}

// Both lists highlight the entry whose page the pane now shows, and the
// description box holds its description, as a click on it leaves them; with
// no page shown nothing is highlighted. Another highlighted entry would take
// the box's text on Return in place of the shown one.
void TForm1::highlightShownEntry(int row)
{
    ListBox1->selectRow(row);
    ListBox2->selectRow(row);
    if (row >= 0 && row < ListBox2->count()) {
        Edit1->setText(ListBox2->entry(row));
        applyCommandStates(app::CommandEvent::EntryHighlighted);
    }
    RichEdit2Change();
}

void TForm1::Button4Click()
{
    ui::guarded(tools_.prompter, [&] {
        const PaneTitle found = searchPaneTitle(RichEdit2);
        if (found.search.title) {
            // Without its opening tag the range would run from the start of
            // the page: writing there would replace far more than a title.
            if (!found.search.openingTagFound() || found.title().isEmpty()) {
                tools_.prompter.plain(this, QStringLiteral("Sorry, I can't find the title tags"));
            } else {
                const QString newTitle = Edit1->text();
                QTextCursor cursor = RichEdit2->textCursor();
                cursor.insertText(newTitle);
                select(RichEdit2, found.search.title->start,
                       found.search.title->start + newTitle.size());
            }
        }
        ui::showProjectNotSaved(Label7);
    });
}
