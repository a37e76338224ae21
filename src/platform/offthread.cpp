// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/offthread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform::detail {

namespace {

constexpr auto kWaitingCallEvery = std::chrono::milliseconds(25);

int threadsFor(qsizetype count, const AheadLimits &limits)
{
    if (limits.threads >= 0)
        return int(std::min<qsizetype>(limits.threads, count));
    const qsizetype perThread = std::max<qsizetype>(1, limits.perThread);
    if (count < 2 * perThread)
        return 0; // not worth a thread: the caller does it
    const unsigned cores = std::min(16u, std::max(1u, std::thread::hardware_concurrency()));
    return int(std::min<qsizetype>(cores, count / perThread));
}

// Items per chunk: enough chunks for each thread to take several, so that
// one large item does not leave the others idle, and never more than the
// limit.
qsizetype chunkFor(qsizetype count, const AheadLimits &limits)
{
    const qsizetype threads = std::max(1, threadsFor(count, limits));
    return std::clamp<qsizetype>(count / (threads * 8), 1, std::max<qsizetype>(1, limits.chunk));
}

qsizetype chunksAheadFor(qsizetype count, const AheadLimits &limits)
{
    const qsizetype chunk = chunkFor(count, limits);
    const qsizetype threads = std::max(1, threadsFor(count, limits));
    return std::max<qsizetype>(2 * threads, (limits.items + chunk - 1) / chunk);
}

// Runs with threads under way, in the whole program: a run inside another
// (the lines of a writer that runs aside) ends before the outer one.
std::atomic<int> runsWithThreads = 0;

// What work on other threads made and let go stays with those threads' own
// heaps, which the caller's thread does not reuse: handed back to the system
// once the last run with threads has ended, it does not add to the memory of
// what follows.
void handBackFreedMemory()
{
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

// The bytes held by the items being made, on an atomic count; only a thread
// that finds no room takes the lock and waits.
class SharedBytes
{
public:
    explicit SharedBytes(qint64 limit)
        : limit_(limit)
    {}

    void hold(qint64 bytes)
    {
        for (;;) {
            qint64 held = held_.load();
            while (held == 0 || held + bytes <= limit_)
                if (held_.compare_exchange_weak(held, held + bytes))
                    return;
            std::unique_lock lock(mutex_);
            ++waiting_;
            roomFreed_.wait(lock, [&] {
                const qint64 now = held_.load();
                return stopped_ || now == 0 || now + bytes <= limit_;
            });
            --waiting_;
            if (stopped_) {
                held_ += bytes;
                return;
            }
        }
    }

    void letGo(qint64 bytes)
    {
        held_ -= bytes;
        if (waiting_.load() > 0) {
            const std::lock_guard lock(mutex_);
            roomFreed_.notify_all();
        }
    }

    void stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        roomFreed_.notify_all();
    }

private:
    const qint64 limit_;
    std::atomic<qint64> held_ = 0;
    std::atomic<int> waiting_ = 0;
    std::mutex mutex_;
    std::condition_variable roomFreed_;
    bool stopped_ = false;
};

// One item's bytes, let go when its work returns.
class ItemBytes final : public BytesHeld
{
public:
    explicit ItemBytes(SharedBytes &shared)
        : shared_(shared)
    {}
    ~ItemBytes() override
    {
        if (held_ > 0)
            shared_.letGo(held_);
    }
    ItemBytes(const ItemBytes &) = delete;
    ItemBytes &operator=(const ItemBytes &) = delete;

    void hold(qint64 bytes) override
    {
        if (bytes <= 0)
            return;
        shared_.hold(bytes);
        held_ += bytes;
    }

private:
    SharedBytes &shared_;
    qint64 held_ = 0;
};

struct Chunk
{
    qsizetype made = -1;     // the chunk whose outcome this is, once made
    qsizetype failedAt = -1; // the item whose work threw
    std::exception_ptr failure;
};

} // namespace

struct OrderedRun::State
{
    State(qsizetype count, const AheadLimits &limits)
        : count(count)
        , chunkSize(chunkFor(count, limits))
        , chunkCount((count + chunkSize - 1) / chunkSize)
        , chunksAhead(chunksAheadFor(count, limits))
        , threadsWanted(threadsFor(count, limits))
        , bytes(limits.bytes > 0 ? limits.bytes : qint64(1) << 62)
        , chunks(size_t(std::min(chunksAhead, chunkCount)))
    {}

    Chunk &chunkAt(qsizetype chunk) { return chunks[size_t(chunk % qsizetype(chunks.size()))]; }

    // A thread's loop: the next chunk allowed, item by item, until the run
    // stops or no chunk is left.
    void work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            if (!stopped && next < chunkCount && next >= taken + chunksAhead) {
                ++threadsWaiting;
                roomAhead.wait(lock, [&] { return stopped || next < taken + chunksAhead; });
                --threadsWaiting;
            }
            // Past a failure nothing more is started: it is never taken.
            if (stopped || next >= chunkCount || next > failedChunk)
                return;
            const qsizetype chunk = next++;
            lock.unlock();
            Chunk outcome;
            const qsizetype end = std::min(count, (chunk + 1) * chunkSize);
            for (qsizetype i = chunk * chunkSize; i < end && !stopping.load(); ++i) {
                try {
                    ItemBytes held(bytes);
                    make(i, held);
                } catch (...) {
                    outcome.failedAt = i;
                    outcome.failure = std::current_exception();
                    break;
                }
            }
            lock.lock();
            outcome.made = chunk;
            chunkAt(chunk) = std::move(outcome);
            if (chunkAt(chunk).failure)
                failedChunk = std::min(failedChunk, chunk);
            if (waitedFor == chunk)
                chunkDone.notify_one();
        }
    }

    void stop()
    {
        {
            const std::lock_guard lock(mutex);
            stopped = true;
            stopping = true;
            roomAhead.notify_all();
        }
        bytes.stop();
        for (std::thread &thread : threads)
            thread.join();
        const bool ranThreads = !threads.empty();
        threads.clear();
        if (ranThreads && --runsWithThreads == 0)
            handBackFreedMemory();
    }

    const qsizetype count;
    const qsizetype chunkSize;
    const qsizetype chunkCount;
    const qsizetype chunksAhead;
    const int threadsWanted;
    SharedBytes bytes;
    MakeItem make;
    std::vector<std::thread> threads;

    std::mutex mutex;
    std::condition_variable roomAhead; // a chunk taken: threads may go on
    std::condition_variable chunkDone; // the chunk the caller waits for
    std::vector<Chunk> chunks;         // by chunk index, as many as may be ahead
    qsizetype next = 0;                // the next chunk to start
    qsizetype taken = 0;               // chunks the caller is done with
    qsizetype waitedFor = -1;          // the chunk the caller waits for
    qsizetype failedChunk = std::numeric_limits<qsizetype>::max();
    int threadsWaiting = 0;
    bool stopped = false;
    std::atomic<bool> stopping = false; // read between items, without the lock

    // The caller's side: the chunk it holds made, and without threads the
    // items it made itself.
    qsizetype readyChunk = -1;
};

OrderedRun::OrderedRun(qsizetype count, const AheadLimits &limits)
    : state_(new State(count, limits))
{}

OrderedRun::~OrderedRun()
{
    finish();
    delete state_;
}

qsizetype OrderedRun::slotsFor(qsizetype count, const AheadLimits &limits)
{
    if (count <= 0)
        return 1;
    const qsizetype chunk = chunkFor(count, limits);
    return std::min(count, chunksAheadFor(count, limits) * chunk);
}

void OrderedRun::start(MakeItem make)
{
    State &state = *state_;
    state.make = std::move(make);
    try {
        state.threads.reserve(size_t(state.threadsWanted));
        for (int i = 0; i < state.threadsWanted; ++i) {
            state.threads.emplace_back([&state] { state.work(); });
            if (state.threads.size() == 1)
                ++runsWithThreads;
        }
    } catch (const std::system_error &) {
        // No more threads to be had: the ones there do the work, or without
        // any the caller does it as it takes the items.
    } catch (...) {
        // No memory for another thread: the threads started end first.
        state.stop();
        throw;
    }
}

void OrderedRun::waitFor(qsizetype index, const std::function<void()> &whileWaiting)
{
    State &state = *state_;
    if (state.threads.empty()) {
        // No threads: the item is made here, its failure thrown as it comes.
        ItemBytes held(state.bytes);
        state.make(index, held);
        return;
    }
    const qsizetype chunk = index / state.chunkSize;
    if (chunk != state.readyChunk) {
        std::unique_lock lock(state.mutex);
        if (state.readyChunk >= 0) {
            // The chunk before is taken: its slots are free again.
            state.taken = state.readyChunk + 1;
            if (state.threadsWaiting > 0)
                state.roomAhead.notify_all();
        }
        state.waitedFor = chunk;
        while (state.chunkAt(chunk).made != chunk) {
            if (whileWaiting) {
                state.chunkDone.wait_for(lock, kWaitingCallEvery);
                if (state.chunkAt(chunk).made != chunk) {
                    lock.unlock();
                    whileWaiting();
                    lock.lock();
                }
            } else {
                state.chunkDone.wait(lock);
            }
        }
        state.waitedFor = -1;
        state.readyChunk = chunk;
    }
    Chunk &ready = state.chunkAt(chunk);
    if (ready.failedAt == index) {
        const std::exception_ptr failure = ready.failure;
        state.stop();
        std::rethrow_exception(failure);
    }
}

void OrderedRun::finish()
{
    state_->stop();
}

} // namespace platform::detail
