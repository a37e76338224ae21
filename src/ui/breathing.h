// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/offthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

namespace ui {

// Lets the window repaint now and then during long work on the window's own
// thread; input waits until the work is done.
class Breather
{
public:
    Breather() { sinceLast_.start(); }
    bool due() const { return sinceLast_.elapsed() >= 40; }
    void breathe()
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceLast_.restart();
    }
    void breatheIfDue()
    {
        if (due())
            breathe();
    }

private:
    QElapsedTimer sinceLast_;
};

// Input given while long work runs on the window's thread, delivered when
// it is done, in the order it came, as for a command that is done at once.
// What the window system delivers waits in its queue (a Breather lets none
// of it through); input that reaches a window all the same is held here.
// deliver() hands both over before the command goes on to what it shows at
// its end (a message box would otherwise take the keys, and refuse the
// clicks, given to the window); a control that the work has disabled
// refuses what was aimed at it, visibly.
class HeldInput : public QObject
{
public:
    HeldInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldInput() override
    {
        // Input is never dropped, however the work ended.
        deliver();
    }
    HeldInput(const HeldInput &) = delete;
    HeldInput &operator=(const HeldInput &) = delete;

    void deliver()
    {
        if (delivered_)
            return;
        delivered_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto &[receiver, event] : held_)
            if (receiver)
                QCoreApplication::sendEvent(receiver, event.get());
        held_.clear();
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (delivered_ || !isInput(event->type()))
            return false;
        held_.emplace_back(watched, event->clone());
        return true;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
    bool delivered_ = false;
};

// What the window's thread does while it waits for work on another thread:
// the window repaints, and input waits in the window system's queue.
inline void repaintWhileWaiting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Runs work that touches no window on another thread and lets the window
// repaint meanwhile; input waits until the work is done, so that no other
// command runs in the middle of it. Gives the work's result, or throws what
// it threw. Without a thread to be had the work is done here.
template <typename Work> auto whileRepainting(Work &&work) -> decltype(work())
{
    return platform::aside(std::forward<Work>(work), repaintWhileWaiting);
}

} // namespace ui
