#include "ui/listbox.h"

#include <algorithm>

#include <QMouseEvent>
#include <QScopedValueRollback>

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries_.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return entries_[index.row()];
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void EntryListModel::setEntries(const QStringList &entries)
{
    beginResetModel();
    entries_ = entries;
    endResetModel();
}

void EntryListModel::updateEntries(const QStringList &entries)
{
    const int kept = int(std::min(entries_.size(), entries.size()));
    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = 0; row < kept; ++row) {
        if (entries_[row] == entries[row])
            continue;
        entries_[row] = entries[row];
        if (firstChanged < 0)
            firstChanged = row;
        lastChanged = row;
    }
    if (firstChanged >= 0)
        Q_EMIT dataChanged(index(firstChanged), index(lastChanged), {Qt::DisplayRole});
    if (entries_.size() > kept) {
        beginRemoveRows({}, kept, int(entries_.size()) - 1);
        entries_.resize(kept);
        endRemoveRows();
    }
    if (entries.size() > kept)
        append(entries.sliced(kept));
}

void EntryListModel::append(const QStringList &entries)
{
    if (entries.isEmpty())
        return;
    beginInsertRows({}, int(entries_.size()), int(entries_.size() + entries.size()) - 1);
    entries_ += entries;
    endInsertRows();
}

void EntryListModel::setEntry(int row, const QString &entry)
{
    if (row < 0 || row >= entries_.size() || entries_[row] == entry)
        return;
    entries_[row] = entry;
    Q_EMIT dataChanged(index(row), index(row), {Qt::DisplayRole});
}

void EntryListModel::removeEntry(int row)
{
    if (row < 0 || row >= entries_.size())
        return;
    beginRemoveRows({}, row, row);
    entries_.removeAt(row);
    endRemoveRows();
}

ListBox::ListBox(QWidget *parent)
    : QListView(parent)
    , entries_(new EntryListModel(this))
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
    return entries_->rowCount();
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
    return entries_->entries();
}

void ListBox::setEntries(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->setEntries(entries);
}

void ListBox::updateEntries(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->updateEntries(entries);
}

void ListBox::addItems(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->append(entries);
}

void ListBox::addItem(const QString &entry)
{
    addItems({entry});
}

void ListBox::setEntry(int row, const QString &entry)
{
    entries_->setEntry(row, entry);
}

void ListBox::removeRow(int row)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    entries_->removeEntry(row);
}

void ListBox::clear()
{
    setEntries({});
}

QString ListBox::entry(int row) const
{
    return entries_->entries().value(row);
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
