// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hints.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
const char *const kHintProperty = "hint";
const char *const kWatchedProperty = "hintTrackerWatched";

QString visiblePart(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}
} // namespace

void setHint(QObject *object, const QString &hint)
{
    object->setProperty(kHintProperty, hint);
}

QString hintOf(const QObject *object)
{
    return object->property(kHintProperty).toString();
}

QString effectiveHint(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString hint = hintOf(w);
        if (!hint.isEmpty())
            return visiblePart(hint);
        if (w->isWindow())
            break;
    }
    return {};
}

HintTracker::HintTracker(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

HintTracker::~HintTracker()
{
    qApp->removeEventFilter(this);
}

void HintTracker::watchMenuBar(QMenuBar *bar)
{
    connect(bar, &QMenuBar::hovered, this, &HintTracker::showActionHint);
}

void HintTracker::watchMenu(QMenu *menu)
{
    menu->setProperty(kWatchedProperty, true);
    connect(menu, &QMenu::hovered, this, &HintTracker::showActionHint);
}

void HintTracker::showActionHint(QAction *action)
{
    setCurrent(action ? visiblePart(hintOf(action)) : QString());
}

bool HintTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (qobject_cast<QMenu *>(widget)) {
        // Every menu counts, Qt's own pop-ups of the edit boxes too; their
        // entries carry no hint.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            ++openMenus_;
            if (!widget->property(kWatchedProperty).toBool())
                setCurrent({});
        } else if (event->type() == QEvent::Hide && !event->spontaneous() && openMenus_ > 0) {
            if (--openMenus_ == 0)
                setCurrent(effectiveHint(QApplication::widgetAt(QCursor::pos())));
        } else if (event->type() == QEvent::MouseMove) {
            // The menu tells only the entries it highlights; a disabled entry
            // under the mouse gives its hint too, a separator none.
            const auto *move = static_cast<QMouseEvent *>(event);
            if (QAction *action =
                    static_cast<QMenu *>(widget)->actionAt(move->position().toPoint()))
                if (!action->isEnabled() || action->isSeparator())
                    showActionHint(action);
        }
        return false;
    }
    if (openMenus_ > 0)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        // The menu bar tells only the titles it highlights; beside them it is
        // plain window again.
        if (auto *bar = qobject_cast<QMenuBar *>(widget))
            if (!bar->actionAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
                setCurrent(effectiveHint(bar));
        break;
    case QEvent::Enter:
        setCurrent(effectiveHint(widget));
        break;
    case QEvent::Leave:
        // Leaving a control goes back to the control around it; entering a
        // neighbour sends its own Enter right after.
        setCurrent(widget->isWindow() ? QString() : effectiveHint(widget->parentWidget()));
        break;
    default:
        break;
    }
    return false;
}

void HintTracker::setCurrent(const QString &hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    Q_EMIT hintChanged();
}

} // namespace ui
