// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/popupshortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace panes {

namespace {

// The keypad flag is dropped so that Ctrl+5 typed on the keypad matches an entry with Ctrl+5.
QKeySequence sequenceOf(const QKeyEvent *event)
{
    return QKeySequence(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
}

bool hasKey(const QAction *action, const QKeySequence &key)
{
    return action->isEnabled() && !action->isSeparator() && action->shortcuts().contains(key);
}

class PopupShortcuts : public QObject
{
public:
    PopupShortcuts(QWidget *control, QMenu *popup)
        : QObject(control)
        , control_(control)
        , popup_(popup)
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == 0 || keyEvent->key() == Qt::Key_unknown)
            return false;
        const QKeySequence key = sequenceOf(keyEvent);
        if (QAction *entry = popupEntry(key)) {
            // Take the key as the control's own, then run the entry on its press.
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            else
                entry->trigger();
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride && windowHasKey(key)) {
            // Leave the key to the window's shortcut.
            event->ignore();
            // Returning true keeps the event from the control, which could otherwise accept it and
            // take the key from the window.
            return true;
        }
        return false;
    }

private:
    QAction *popupEntry(const QKeySequence &key) const
    {
        if (!popup_)
            return nullptr;
        const QList<QAction *> entries = popup_->actions();
        // The first match in menu order wins; entries inside submenus are not looked at.
        for (QAction *action : entries)
            if (hasKey(action, key))
                return action;
        return nullptr;
    }

    bool windowHasKey(const QKeySequence &key) const
    {
        const QList<QAction *> actions = control_->window()->findChildren<QAction *>();
        for (const QAction *action : actions)
            if (hasKey(action, key) && !(popup_ && popup_->actions().contains(action)))
                return true;
        return false;
    }

    QWidget *control_;
    // Becomes null when the menu is deleted before the control; lookups then find no entry.
    QPointer<QMenu> popup_;
};

} // namespace

void routePopupShortcuts(QWidget *control, QMenu *popup)
{
    // The control is the filter's parent and deletes it.
    control->installEventFilter(new PopupShortcuts(control, popup));
}

} // namespace panes
