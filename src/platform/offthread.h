// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Work done on other threads, the one way the program does it. Three rules
// hold for every use:
//
// - Progress: the caller alone hears of it. Outcomes are handed to the
//   caller, on its own thread, one by one in the list's order; work aside
//   calls the caller back while it waits (`whileWaiting`, every 25 ms or so)
//   on its own thread. No work on another thread ever calls the caller.
// - Failures: what an item's work throws is rethrown on the caller when it
//   comes to that item, after every piece of work started has ended; the
//   items before it have been handed over, none after it. So the first
//   failure in the list's order is the one that comes back, as doing the
//   items one by one would throw it.
// - Memory held ahead: the threads run at most a bounded number of items
//   ahead of the one the caller takes (AheadLimits::items), and the items
//   being made hold at most a bounded number of bytes at once
//   (AheadLimits::bytes, through BytesHeld).
//
// The items are handed to the threads in chunks of a few, not one by one:
// what it costs to hand work over is paid per chunk. When no thread is to be
// had, the caller does the work itself, item by item, as it takes them; the
// outcomes are the same. The threads are the standard library's, started
// for a run and ended with it: a thread that cannot be had is told at once
// (std::system_error), and waiting goes through the library's mutexes and
// condition variables, which ThreadSanitizer sees (Qt's are not built for
// it). Once the last run with threads has ended, the memory they freed is
// handed back to the system.
namespace platform {

struct AheadLimits
{
    // Outcomes made and not taken yet, at most (at least two chunks a thread
    // are allowed, so that no thread waits for another's chunk to be taken).
    qsizetype items = 2048;
    // Bytes held at once by the items being made, as they tell BytesHeld;
    // one item may always go on, however large.
    qint64 bytes = qint64(256) * 1024 * 1024;
    // The most items handed to a thread at once.
    qsizetype chunk = 64;
    // The fewest items worth a thread: a list shorter than twice this the
    // caller does itself, since starting threads would cost more.
    qsizetype perThread = 1;
    // The threads to use: -1 for one per core (at most 16) that has
    // perThread items to do, 0 for none (the caller does the work).
    int threads = -1;
};

// An item's share of AheadLimits::bytes, handed to the work of each item:
// hold() waits until the bytes fit beside what the other items hold; they are
// let go when the item's work returns.
class BytesHeld
{
public:
    virtual ~BytesHeld() = default;
    virtual void hold(qint64 bytes) = 0;
};

namespace detail {

// The run behind inOrder and Aside: threads taking chunks of item indexes,
// the caller waiting for them in order.
class OrderedRun
{
public:
    using MakeItem = std::function<void(qsizetype index, BytesHeld &bytes)>;

    OrderedRun(qsizetype count, const AheadLimits &limits);
    // Stops the threads and waits for them: no work runs past the run's end.
    ~OrderedRun();
    OrderedRun(const OrderedRun &) = delete;
    OrderedRun &operator=(const OrderedRun &) = delete;

    // How many outcomes may be made and not taken at once: the items' slots.
    static qsizetype slotsFor(qsizetype count, const AheadLimits &limits);
    // Starts the threads on `make`.
    void start(MakeItem make);
    // Returns once item `index` is made (the caller's turn to make it,
    // without threads), calling `whileWaiting` now and then; items are asked
    // for in order. Rethrows what the item's work threw, once every thread
    // has ended.
    void waitFor(qsizetype index, const std::function<void()> &whileWaiting);
    // Stops the threads and waits for them.
    void finish();

private:
    struct State;
    State *state_;
};

template <typename Make> decltype(auto) makeItem(Make &make, qsizetype index, BytesHeld &bytes)
{
    if constexpr (std::is_invocable_v<Make &, qsizetype, BytesHeld &>)
        return make(index, bytes);
    else
        return make(index);
}

} // namespace detail

// Makes `make(i)` (or `make(i, bytesHeld)`) for each i in [0, count) on other
// threads and hands each outcome to `take(i, outcome)` on the caller's
// thread, in order. `take` may return false to stop there: no more outcomes
// are handed over, and inOrder returns once the threads have ended.
template <typename Make, typename Take>
void inOrder(qsizetype count, Make &&make, Take &&take, const AheadLimits &limits = {})
{
    if (count <= 0)
        return;
    using Outcome = std::decay_t<decltype(detail::makeItem(make, 0, std::declval<BytesHeld &>()))>;
    const qsizetype slotCount = detail::OrderedRun::slotsFor(count, limits);
    std::vector<std::optional<Outcome>> outcomes(static_cast<size_t>(slotCount));
    // Declared after the outcomes: ended before them.
    detail::OrderedRun run(count, limits);
    run.start([&](qsizetype index, BytesHeld &bytes) {
        outcomes[size_t(index % slotCount)].emplace(detail::makeItem(make, index, bytes));
    });
    for (qsizetype i = 0; i < count; ++i) {
        run.waitFor(i, {});
        std::optional<Outcome> &slot = outcomes[size_t(i % slotCount)];
        Outcome outcome = std::move(*slot);
        slot.reset();
        if constexpr (std::is_same_v<decltype(take(i, std::move(outcome))), bool>) {
            if (!take(i, std::move(outcome)))
                break;
        } else {
            take(i, std::move(outcome));
        }
    }
    run.finish();
}

// One piece of work started on another thread now and taken later: the
// caller may do other things meanwhile. Without a thread to be had, the work
// is done when it is taken.
template <typename Result> class Aside
{
public:
    template <typename Work>
    explicit Aside(Work &&work)
        : run_(1, AheadLimits{.items = 1, .bytes = 0, .chunk = 1, .perThread = 1, .threads = 1})
    {
        run_.start([this, work = std::forward<Work>(work)](qsizetype, BytesHeld &) mutable {
            if constexpr (std::is_void_v<Result>) {
                work();
                done_ = true;
            } else {
                done_.emplace(work());
            }
        });
    }
    Aside(const Aside &) = delete;
    Aside(Aside &&) = delete;
    Aside &operator=(const Aside &) = delete;
    Aside &operator=(Aside &&) = delete;
    ~Aside() = default;

    // Waits for the work, calling `whileWaiting` now and then, and gives its
    // result, or throws what it threw. Taken once.
    Result take(const std::function<void()> &whileWaiting = {})
    {
        run_.waitFor(0, whileWaiting);
        run_.finish();
        if constexpr (!std::is_void_v<Result>)
            return std::move(*done_);
    }

private:
    using Done = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
    Done done_{};
    detail::OrderedRun run_; // declared after what the work writes: ended first
};

// Does `work` on another thread while the caller waits, calling
// `whileWaiting` now and then; gives its result, or throws what it threw.
template <typename Work>
auto aside(Work &&work, const std::function<void()> &whileWaiting = {}) -> decltype(work())
{
    Aside<decltype(work())> job(std::forward<Work>(work));
    return job.take(whileWaiting);
}

} // namespace platform
