#pragma once

#include <QListWidget>

// A list box whose `userSelected` tells a selection the user made with the
// mouse or the keyboard, never one the program made. The user cannot leave it
// without a selection once an entry is selected (no Ctrl+click deselecting),
// and a right click selects nothing, so that the two project lists always show
// the same entry.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    // The selected row, or -1.
    int selectedRow() const;
    // Selects the row (-1 for none) without telling it as the user's.
    void selectRow(int row);
    QStringList entries() const;
    void setEntries(const QStringList &entries);
    // Changes the entries to `entries` in place, keeping the selection where
    // its row still exists.
    void updateEntries(const QStringList &entries);
    // Removes an entry without telling the selection change as the user's.
    void removeRow(int row);
    QString entry(int row) const;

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
