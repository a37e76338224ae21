// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/listbox.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace ui {

ListBox::ListBox(QWidget *parent)
    : NameList(parent)
{
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListBox::selectionChangedByUser);
}

void ListBox::selectRow(int row)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    if (row < 0 || row >= count()) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    setCurrentRow(row);
}

void ListBox::setEntries(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    setNames(entries);
}

void ListBox::updateEntries(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    nameModel()->updateNames(entries);
}

void ListBox::addItems(const QStringList &entries)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    nameModel()->appendNames(entries);
}

void ListBox::addItem(const QString &entry)
{
    addItems({entry});
}

void ListBox::removeRow(int row)
{
    const QScopedValueRollback<bool> guard(programmatic_, true);
    ui::NameList::removeRow(row);
}

void ListBox::clear()
{
    setEntries({});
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
    ui::NameList::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    ui::NameList::mouseReleaseEvent(event);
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
    const QItemSelectionModel::SelectionFlags flags = ui::NameList::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect;
    return flags;
}

} // namespace ui
