#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace ui {

// Runs work that touches no window on another thread and lets the window
// repaint meanwhile; input waits until the work is done, so that no other
// command runs in the middle of it. Gives the work's result, or throws what
// it threw.
template <typename Work> auto whileRepainting(Work &&work) -> decltype(work())
{
    std::packaged_task<decltype(work())()> task(std::forward<Work>(work));
    auto result = task.get_future();
    std::thread worker(std::move(task));
    while (result.wait_for(std::chrono::milliseconds(25)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result.get();
}

} // namespace ui
