// The project page list: selecting, editing, moving and deleting entries, a
// new project, and opening the directory chooser.
#include "app/tform1.h"

#include "chooser/tform2.h"
#include "panes/panetext.h"
#include "panes/textpane.h"
#include "platform/currentdirectory.h"
#include "platform/textfile.h"
#include "ui/errorbox.h"
#include "ui/listbox.h"
#include "ui/savedindicator.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// The project's selected index: the page list's selection, else the
// description list's (the two differ only after loading unequal project files).
int selectedIndex(const ListBox *pages, const ListBox *descriptions)
{
    const int row = pages->selectedRow();
    return row >= 0 ? row : descriptions->selectedRow();
}

void swapEntries(ListBox *list, int row, int other)
{
    const QString text = list->item(row)->text();
    list->item(row)->setText(list->item(other)->text());
    list->item(other)->setText(text);
}

} // namespace

void TForm1::ListBox1Click()
{
    guarded([&] {
        const int row = ListBox1->selectedRow();
        if (ListBox1->count() == 0 || row < 0)
            return;
        ListBox2->selectRow(row);
        Edit1->setText(ListBox2->entry(row));
        Save1->setEnabled(true);
        Button2->setEnabled(true);
        ShowSelectedPage(platform::absoluteAgainstCurrent(ListBox1->entry(row)));
    });
}

void TForm1::ListBox2Click()
{
    guarded([&] {
        const int row = ListBox2->selectedRow();
        if (ListBox1->count() == 0 || row < 0)
            return;
        ListBox1->selectRow(row);
        Edit1->setText(ListBox2->entry(row));
        Save1->setEnabled(true);
        Button2->setEnabled(true);
        // A description without a page (after unequal project files) has
        // nothing to show.
        if (row < ListBox1->count())
            ShowSelectedPage(ListBox1->entry(row));
    });
}

void TForm1::ShowSelectedPage(const QString &pagePath)
{
    // Refuses a page whose text the pane could not keep unchanged.
    const platform::PaneText page = panes::readPaneFile(pagePath);
    // Exactly the file that was read: a textual clean-up of ".." could name
    // another file where a folder on the way is a link.
    previewFilePath =
        QDir::isAbsolutePath(pagePath) ? pagePath : QDir::current().absoluteFilePath(pagePath);
    previewEncoding = page.encoding;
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
    const int shared = std::min(ListBox1->count(), ListBox2->count());
    const int row = selectedIndex(ListBox1, ListBox2);
    if (row < 0 || row >= shared)
        return;
    ListBox2->item(row)->setText(Edit1->text());
    ListBox2->selectRow(row);
    RichEdit1->clear();
    ListBox3->clear();
    showProjectNotSaved(Label7);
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
    // Only entries that both lists have move (the lists differ in length
    // only after loading unequal project files).
    const int shared = std::min(ListBox1->count(), ListBox2->count());
    const int row = selectedIndex(ListBox1, ListBox2);
    const int target = row + step;
    if (row < 0 || row >= shared || target < 0 || target >= shared)
        return;
    swapEntries(ListBox1, row, target);
    swapEntries(ListBox2, row, target);
    ListBox1->selectRow(target);
    ListBox2->selectRow(target);
    RichEdit1->clear();
    ListBox3->clear();
    showProjectNotSaved(Label7);
}

void TForm1::DeleteSelectedItemButtonClick()
{
    const int shared = std::min(ListBox1->count(), ListBox2->count());
    const int row = selectedIndex(ListBox1, ListBox2);
    for (ListBox *list : {ListBox1, ListBox2}) {
        if (row >= 0 && row < shared)
            list->removeRow(row);
        list->selectRow(-1);
    }
    RichEdit1->clear();
    RichEdit2->clear();
    previewFilePath.clear();
    ListBox3->clear();
    Label5->clear();
    Edit1->clear();
    showProjectNotSaved(Label7);
}

void TForm1::Button3Click()
{
    ListBox1->clear();
    ListBox2->clear();
    RichEdit1->clear();
    RichEdit2->clear();
    previewFilePath.clear();
    Label5->clear();
}

void TForm1::selectFilesbuttonClick()
{
    if (!Form2->isVisible()) {
        // Beside the main window: at its right, else at its left, where the
        // screen leaves room.
        const int width = Form2->frameGeometry().width();
        QPoint place = frameGeometry().topRight() + QPoint(4, 0);
        if (const QScreen *screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            if (place.x() + width > area.right()) {
                const int left = frameGeometry().left() - 4 - width;
                place.setX(left >= area.left() ? left
                                               : std::max(area.left(), area.right() - width));
            }
        }
        Form2->move(place);
    }
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
    Form2->setFocus();
    Save1->setEnabled(false);
    RichEdit2->clear();
    previewFilePath.clear();
    Label6->clear();
    Label5->clear();
}
