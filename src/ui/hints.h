// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

// A control's hint: what the status panel shows while the mouse rests on it.
void setHint(QObject *object, const QString &hint);
QString hintOf(const QObject *object);
// The hint of the control, or of the nearest control around it that has one,
// up to its window; only the part after a first "|" counts.
QString effectiveHint(const QWidget *widget);

// Follows the mouse over every window of the program and the highlighted menu
// entry, and keeps the application's one current hint.
class HintTracker : public QObject
{
    Q_OBJECT
public:
    explicit HintTracker(QObject *parent = nullptr);
    ~HintTracker() override;

    const QString &currentHint() const { return hint_; }
    // Menus whose highlighted entries give the hint.
    void watchMenuBar(QMenuBar *bar);
    void watchMenu(QMenu *menu);

Q_SIGNALS:
    void hintChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCurrent(const QString &hint);
    void showActionHint(QAction *action);
    int openMenus_ = 0;
    QString hint_;
};

} // namespace ui
