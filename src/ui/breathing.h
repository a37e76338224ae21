// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <chrono>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui {

// What work on other threads made and let go stays with those threads' own
// heaps, which the window's thread does not reuse: handed back to the system,
// it does not add to the memory of what follows.
inline void handBackFreedMemory()
{
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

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

// Runs work that touches no window on another thread and lets the window
// repaint meanwhile; input waits until the work is done, so that no other
// command runs in the middle of it. Gives the work's result, or throws what
// it threw.
template <typename Work> auto whileRepainting(Work &&work) -> decltype(work())
{
    std::packaged_task<decltype(work())()> task(std::forward<Work>(work));
    auto result = task.get_future();
    std::thread worker;
    try {
        worker = std::thread([&task] { task(); });
    } catch (const std::system_error &) {
        task(); // no thread to be had: the work is done here
    }
    while (result.wait_for(std::chrono::milliseconds(25)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (worker.joinable())
        worker.join();
    handBackFreedMemory();
    return result.get();
}

} // namespace ui
