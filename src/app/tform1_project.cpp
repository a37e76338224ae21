// SPDX-License-Identifier: GPL-3.0-or-later
// The project page list: selecting, editing, moving and deleting entries, a
// new project, and opening the directory chooser.
#include "app/tform1.h"

#include "chooser/folderpaths.h"
#include "chooser/placement.h"
#include "chooser/tform2.h"
#include "panes/panetext.h"
#include "panes/textpane.h"
#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "project/projectlists.h"
#include "ui/breathing.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/savedindicator.h"
#include "ui/spinbutton.h"
#include <QMenu>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

void swapEntries(ui::ListBox *list, int row, int other)
{
    const QString text = list->entry(row);
    list->setEntry(row, list->entry(other));
    list->setEntry(other, text);
}

} // namespace

project::ProjectLists TForm1::projectLists() const
{
    return {ListBox1->entries(), ListBox2->entries()};
}

int TForm1::selectedEntry() const
{
    return project::sharedSelection(ListBox1->selectedRow(), ListBox2->selectedRow());
}

void TForm1::ListBox1Click()
{
    ui::guarded(tools_.prompter, [&] {
        const int row = ListBox1->selectedRow();
        if (ListBox1->count() == 0 || row < 0)
            return;
        ListBox2->selectRow(row);
        Edit1->setText(ListBox2->entry(row));
        applyCommandStates(app::CommandEvent::EntrySelected);
        showPage(ListBox1->entry(row));
    });
}

void TForm1::ListBox2Click()
{
    ui::guarded(tools_.prompter, [&] {
        const int row = ListBox2->selectedRow();
        if (ListBox1->count() == 0 || row < 0)
            return;
        ListBox1->selectRow(row);
        Edit1->setText(ListBox2->entry(row));
        applyCommandStates(app::CommandEvent::EntrySelected);
        // A description without a page (after unequal project files) has
        // nothing to show.
        if (row < ListBox1->count())
            showPage(ListBox1->entry(row));
    });
}

void TForm1::ShowSelectedPage(const QString &pagePath)
{
    ui::guarded(tools_.prompter, [&] { showPage(pagePath); });
}

void TForm1::showPage(const QString &entry)
{
    // Exactly the file that is read: a textual clean-up of ".." could name
    // another file where a folder on the way is a link.
    const QString path = platform::absoluteAgainstCurrent(entry);
    // Refuses a page whose text the pane could not keep unchanged.
    const platform::PaneText page = ui::whileRepainting([&] { return panes::readPaneFile(path); });
    previewFilePath = path;
    previewEncoding = page.encoding;
    applyCommandStates(app::CommandEvent::PageShown);
    panes::setPaneText(RichEdit2, page.text);
    Label6->clear();
}

void TForm1::Edit1KeyPress(QChar key)
{
    if (key == QLatin1Char('\r'))
        replaceSelectedDescription();
}

void TForm1::Button2Click()
{
    replaceSelectedDescription();
}

void TForm1::replaceSelectedDescription()
{
    // Only a description whose page is in the list too is replaced.
    const int row = selectedEntry();
    project::ProjectLists lists = projectLists();
    if (!lists.replaceDescription(row, Edit1->text()))
        return;
    ListBox2->setEntry(row, lists.descriptions[row]);
    ListBox2->selectRow(row);
    RichEdit1->clear();
    ListBox3->clear();
    ui::showProjectNotSaved(Label7);
}

void TForm1::Edit1DblClick()
{
    Edit1->selectAll();
}

void TForm1::Edit2DblClick()
{
    Edit2->selectAll();
}

void TForm1::SpinbuttonUpClick()
{
    moveSelectedEntry(-1);
}

void TForm1::SpinbuttonDownClick()
{
    moveSelectedEntry(+1);
}

void TForm1::moveSelectedEntry(int step)
{
    // Only entries that both lists have move.
    const int row = selectedEntry();
    project::ProjectLists lists = projectLists();
    const int target = lists.move(row, step);
    if (target < 0)
        return;
    swapEntries(ListBox1, row, target);
    swapEntries(ListBox2, row, target);
    ListBox1->selectRow(target);
    ListBox2->selectRow(target);
    RichEdit1->clear();
    ListBox3->clear();
    ui::showProjectNotSaved(Label7);
}

void TForm1::DeleteSelectedItemButtonClick()
{
    const int row = selectedEntry();
    project::ProjectLists lists = projectLists();
    const bool removed = lists.remove(row);
    for (ui::ListBox *list : {ListBox1, ListBox2}) {
        if (removed)
            list->removeRow(row);
        list->selectRow(-1);
    }
    RichEdit1->clear();
    RichEdit2->clear();
    previewFilePath.clear();
    ListBox3->clear();
    Label5->clear();
    // The pane is empty now: nothing in it is left unsaved.
    Label6->clear();
    Edit1->clear();
    ui::showProjectNotSaved(Label7);
    applyCommandStates(app::CommandEvent::EntryDeleted);
}

void TForm1::Button3Click()
{
    ListBox1->clear();
    ListBox2->clear();
    RichEdit1->clear();
    RichEdit2->clear();
    previewFilePath.clear();
    Label5->clear();
    applyCommandStates(app::CommandEvent::NewProject);
}

void TForm1::selectFilesbuttonClick()
{
    if (!Form2->isVisible()) {
        // Beside the main window where the screen has room, else where it
        // hides the fewest of the main window's buttons.
        QList<QRect> buttons;
        for (const QPushButton *button : findChildren<QPushButton *>())
            if (button->isVisible())
                buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QRect area = screen() ? screen()->availableGeometry() : QRect();
        // Before its first showing the chooser's frame is not known yet: it
        // gets one like the main window's.
        QSize size = Form2->frameGeometry().size();
        if (size == Form2->size())
            size += frameGeometry().size() - this->size();
        Form2->move(area.isValid() ? chooser::placeBeside(frameGeometry(), size, area, buttons)
                                   : frameGeometry().topRight() + QPoint(4, 0));
    }
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
    Form2->setFocus();
    applyCommandStates(app::CommandEvent::ChooserOpened);
    RichEdit2->clear();
    previewFilePath.clear();
    Label6->clear();
    Label5->clear();
}

void TForm1::takePagesIntoProject(const QStringList &pages)
{
    project::ProjectLists lists = projectLists();
    lists.appendPagesAsDescriptions(pages);
    // The lists hold their entries as lists of texts: even a large folder
    // goes in at once.
    ListBox1->addItems(pages);

    applyCommandStates(app::CommandEvent::DirectoryLoaded);
    Panel1->setText(QStringLiteral("Zephrane"));
    if (Edit2->text().isEmpty())
        Edit2->setText(chooser::withTrailingSeparator(platform::currentDirectory()));
    Edit1->clear();
    Label7->setText(QStringLiteral("Project Not Saved .."));

    // Every description becomes its page's path again. Neither list keeps a
    // selection, so that a failure below leaves the two alike.
    ListBox1->selectRow(-1);
    ListBox2->setEntries(lists.descriptions);

    RichEdit1->clear();
    platform::changeCurrentDirectory(Edit2->text());
    ListBox1->selectRow(0);
    ListBox2->selectRow(0);
}
