#include "ui/listbox.h"

#include <algorithm>

#include <QMouseEvent>
#include <QScopedValueRollback>

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true); // fast with many thousand pages
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionChangedByUser);
}

int ListBox::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.constFirst());
}

void ListBox::selectRow(int row)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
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
    const QScopedValueRollback<bool> guard(programmatic_, true);
    clear();
    addItems(entries);
}

void ListBox::updateEntries(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    const int kept = int(std::min<qsizetype>(count(), entries.size()));
    for (int row = 0; row < kept; ++row) {
        QListWidgetItem *it = item(row);
        if (it->text() != entries[row])
            it->setText(entries[row]);
    }
    while (count() > entries.size())
        delete takeItem(count() - 1);
    if (entries.size() > kept)
        addItems(entries.mid(kept));
}

void ListBox::removeRow(int row)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    delete takeItem(row);
}

QString ListBox::entry(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->text() : QString();
}

void ListBox::selectionChangedByUser()
{
    // Removing or clearing entries changes the selection too; only the
    // user's own choices count, and only ones that leave an entry selected.
    if (programmatic_ || selectedRow() < 0)
        return;
    if (pressed_)
        changedWhilePressed_ = true; // told once, when the button comes up
    else
        Q_EMIT userSelected();
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    // The right button opens the pop-up menu and selects nothing.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    pressed_ = true;
    changedWhilePressed_ = false;
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // A click on the selected entry runs the selection again, as any click.
    if (changedWhilePressed_ || (itemAt(event->position().toPoint()) && selectedRow() >= 0))
        Q_EMIT userSelected();
    changedWhilePressed_ = false;
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    // A click below the last entry selects nothing and keeps the selection.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect;
    return flags;
}
