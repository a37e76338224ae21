// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/namelist.h"

#include <QStringList>

namespace ui {

// A list box whose `userSelected` tells a selection the user made with the
// mouse or the keyboard, never one the program made. The user cannot leave it
// without a selection once an entry is selected (no Ctrl+click deselecting),
// and a right click selects nothing, so that the two project lists always show
// the same entry. Its entries are one list of texts: a project may list a
// hundred thousand pages.
class ListBox : public NameList
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // Selects the row (-1 for none) without telling it as the user's.
    void selectRow(int row);
    QStringList entries() const { return names(); }
    void setEntries(const QStringList &entries);
    // Changes the entries to `entries` in place, keeping the selection where
    // its row still exists.
    void updateEntries(const QStringList &entries);
    void addItems(const QStringList &entries);
    void addItem(const QString &entry);
    // Changes one entry's text; its row stays selected if it was.
    void setEntry(int row, const QString &entry) { setName(row, entry); }
    // Removes an entry without telling the selection change as the user's.
    void removeRow(int row);
    // Removes every entry.
    void clear();
    QString entry(int row) const { return name(row); }

Q_SIGNALS:
    void userSelected();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void selectionChangedByUser();
    bool programmatic_ = false;
    bool pressed_ = false;
    bool changedWhilePressed_ = false;
};

} // namespace ui
