#pragma once

#include <QListWidget>

// A list box whose `userSelected` tells a selection the user made with the
// mouse or the keyboard, never one the program made.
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
    QString entry(int row) const;

Q_SIGNALS:
    void userSelected();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
