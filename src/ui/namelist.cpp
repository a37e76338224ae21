// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/namelist.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace ui {

NameListModel::NameListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

void NameListModel::setIconRule(IconRule rule)
{
    iconRule_ = std::move(rule);
    // The names are the same, so only the icons are asked for again. An empty list has no rows to
    // report.
    if (!names_.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(names_.size()) - 1), {Qt::DecorationRole});
}

void NameListModel::setNames(const QStringList &names)
{
    beginResetModel();
    names_ = names;
    endResetModel();
}

void NameListModel::updateNames(const QStringList &names)
{
    // From a, b, c, d to a, x, c: kept is 3, row 1 alone is reported as changed, and row 3 is
    // removed.
    const int kept = int(std::min(names_.size(), names.size()));
    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = 0; row < kept; ++row) {
        if (names_[row] == names[row])
            continue;
        names_[row] = names[row];
        if (firstChanged < 0)
            firstChanged = row;
        lastChanged = row;
    }
    // One signal covers the span from the first to the last changed row, including equal rows
    // between them.
    if (firstChanged >= 0)
        Q_EMIT dataChanged(index(firstChanged), index(lastChanged));
    if (names_.size() > kept) {
        beginRemoveRows({}, kept, int(names_.size()) - 1);
        names_.resize(kept);
        endRemoveRows();
    }
    if (names.size() > kept)
        appendNames(names.sliced(kept));
}

void NameListModel::appendNames(const QStringList &names)
{
    // An empty insertion would put the last row before the first, which beginInsertRows does not
    // allow.
    if (names.isEmpty())
        return;
    beginInsertRows({}, int(names_.size()), int(names_.size() + names.size()) - 1);
    names_ += names;
    endInsertRows();
}

void NameListModel::setName(int row, const QString &name)
{
    if (row < 0 || row >= names_.size() || names_[row] == name)
        return;
    names_[row] = name;
    Q_EMIT dataChanged(index(row), index(row));
}

void NameListModel::removeName(int row)
{
    if (row < 0 || row >= names_.size())
        return;
    beginRemoveRows({}, row, row);
    names_.removeAt(row);
    endRemoveRows();
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= names_.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return names_.at(index.row());
    case Qt::DecorationRole:
        return iconRule_ ? QVariant(iconRule_(names_.at(index.row()))) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags NameListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

NameList::NameList(QWidget *parent)
    : QListView(parent)
    , model_(new NameListModel(this))
{
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of text beside an icon of one size: the rows are
    // laid out without measuring each.
    setUniformItemSizes(true);
    // Must follow setModel, which gives the view the selection model connected here.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NameList::rowSelectionChanged);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT rowDoubleClicked(index.row()); });
}

void NameList::setNames(const QStringList &names)
{
    // As a list box is emptied: the selection goes first, and says so.
    selectionModel()->clear();
    // The reset drops a selection without emitting selectionChanged, so listeners hear of it only
    // through the clear above.
    model_->setNames(names);
}

int NameList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

int NameList::currentRow() const
{
    return currentIndex().row();
}

void NameList::setCurrentRow(int row)
{
    // A row outside the list makes an invalid index; the old selection is then cleared and nothing
    // takes its place.
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

QRect NameList::rowRect(int row) const
{
    return visualRect(model_->index(row));
}

} // namespace ui
