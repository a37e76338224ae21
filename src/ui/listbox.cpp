#include "ui/listbox.h"

#include "ui/namelist.h"

#include <algorithm>

#include <QMouseEvent>
#include <QScopedValueRollback>

ListBox::ListBox(QWidget *parent)
    : QListView(parent)
    , entries_(new ui::NameListModel(this))
{
    setModel(entries_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true); // fast with many thousand pages
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListBox::selectionChangedByUser);
}

int ListBox::count() const
{
    return int(entries_->names().size());
}

int ListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void ListBox::selectRow(int row)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    if (row < 0 || row >= count()) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(entries_->index(row), QItemSelectionModel::ClearAndSelect);
}

QStringList ListBox::entries() const
{
    return entries_->names();
}

void ListBox::setEntries(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->setNames(entries);
}

void ListBox::updateEntries(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->updateNames(entries);
}

void ListBox::addItems(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->appendNames(entries);
}

void ListBox::addItem(const QString &entry)
{
    addItems({entry});
}

void ListBox::setEntry(int row, const QString &entry)
{
    entries_->setName(row, entry);
}

void ListBox::removeRow(int row)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->removeName(row);
}

void ListBox::clear()
{
    setEntries({});
}

QString ListBox::entry(int row) const
{
    return entries_->names().value(row);
}

QRect ListBox::rowRect(int row) const
{
    return visualRect(entries_->index(row));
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
    QListView::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // A click on the selected entry runs the selection again, as any click.
    if (changedWhilePressed_ ||
        (indexAt(event->position().toPoint()).isValid() && selectedRow() >= 0))
        Q_EMIT userSelected();
    changedWhilePressed_ = false;
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    // A click below the last entry selects nothing and keeps the selection.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect;
    return flags;
}
