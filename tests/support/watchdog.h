// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Guards a step that must not block: unless it is stopped within `seconds`,
// it calls `unblock` from a thread of its own (to open the other end of the
// FIFO the step waits on, say), so that the step returns and the test can
// fail on fired() instead of hanging.
class Watchdog
{
public:
    Watchdog(int seconds, std::function<void()> unblock)
        : thread_([this, seconds, unblock = std::move(unblock)] {
            std::unique_lock lock(mutex_);
            if (wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return stopped_; }))
                return;
            fired_ = true;
            lock.unlock();
            unblock();
        })
    {}
    ~Watchdog() { stop(); }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // Ends the watch; true when the step was in time.
    bool stop()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return !fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};
