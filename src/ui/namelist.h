// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QListView>
#include <QStringList>

#include <functional>

namespace ui {

// The icon a name is shown with, told by the name alone.
using IconRule = std::function<QIcon(const QString &name)>;

// A plain list of names as a model: each row a name and the icon its name
// earns. A folder of many files costs one string a file, and an icon only
// for the rows shown.
class NameListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit NameListModel(QObject *parent = nullptr);

    void setIconRule(IconRule rule);
    const QStringList &names() const { return names_; }
    void setNames(const QStringList &names);
    // The names changed in place: the rows that stay keep their places.
    void updateNames(const QStringList &names);
    void appendNames(const QStringList &names);
    void setName(int row, const QString &name);
    void removeName(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList names_;
    IconRule iconRule_;
};

// A list of names of which one at a time is selected, by the mouse or the
// keyboard, as in a list box; typing a name's first letters goes to it.
class NameList : public QListView
{
    Q_OBJECT
public:
    explicit NameList(QWidget *parent = nullptr);

    void setIconRule(IconRule rule) { model_->setIconRule(std::move(rule)); }

    const QStringList &names() const { return model_->names(); }
    int count() const { return int(model_->names().size()); }
    QString name(int row) const { return model_->names().value(row); }
    // The row of the first entry of that name, or -1.
    int row(const QString &name) const { return int(model_->names().indexOf(name)); }
    // Shows these names in place of the ones shown, none selected.
    void setNames(const QStringList &names);
    void setName(int row, const QString &name) { model_->setName(row, name); }
    void removeRow(int row) { model_->removeName(row); }

    // The selected row, or -1.
    int selectedRow() const;
    // The row of the current entry, or -1.
    int currentRow() const;
    // Makes the row current and selects it alone; -1 leaves none current
    // and nothing selected.
    void setCurrentRow(int row);
    // Where the row is shown, in the viewport's coordinates.
    QRect rowRect(int row) const;

Q_SIGNALS:
    // The selection changed, by the user or the program.
    void rowSelectionChanged();
    void rowDoubleClicked(int row);

protected:
    NameListModel *nameModel() const { return model_; }

private:
    NameListModel *model_;
};

} // namespace ui
