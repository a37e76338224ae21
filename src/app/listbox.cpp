/*
 * Tells the user's selections from the program's: userSelected is emitted in the two input
 * handlers alone, after the base class has handled the event, so selectRow and setEntries stay
 * silent.
 */
#include "app/listbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true); // fast with many thousand pages
}

int ListBox::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.constFirst());
}

void ListBox::selectRow(int row)
{
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

QStringList ListBox::entries() const
{
    QStringList list;
    list.reserve(count());
    for (int i = 0; i < count(); ++i)
        list << item(i)->text();
    return list;
}

void ListBox::setEntries(const QStringList &entries)
{
    clear();
    addItems(entries);
}

QString ListBox::entry(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->text() : QString();
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // A click on the row already selected is told again; one below the last row is not.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        Q_EMIT userSelected();
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    // The row is compared with the one before the key, so Up on the first row emits nothing.
    if (selectedRow() != before && selectedRow() >= 0)
        Q_EMIT userSelected();
}
