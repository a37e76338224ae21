// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/offthread.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using platform::AheadLimits;

namespace {

struct ItemFailure : std::runtime_error
{
    explicit ItemFailure(qsizetype item)
        : std::runtime_error("item failed")
        , item(item)
    {}
    qsizetype item;
};

// A little work whose outcome tells its item.
QString outcomeOf(qsizetype item)
{
    return QString::number(item * 7919 % 1000003);
}

} // namespace

class TestOffThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomesComeInOrderOnTheCallersThread_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("items");
        QTest::newRow("nothing") << 0 << -1 << 64 << 2048;
        QTest::newRow("one item") << 1 << -1 << 64 << 2048;
        QTest::newRow("fewer items than threads") << 7 << 16 << 64 << 2048;
        QTest::newRow("no thread: the caller works") << 1000 << 0 << 64 << 2048;
        QTest::newRow("one thread") << 1000 << 1 << 64 << 2048;
        QTest::newRow("chunks of one") << 5000 << 8 << 1 << 16;
        QTest::newRow("many threads, few ahead") << 20000 << 64 << 16 << 1;
        QTest::newRow("large chunks") << 100000 << -1 << 4096 << 16;
    }
    void outcomesComeInOrderOnTheCallersThread()
    {
        QFETCH(int, count);
        QFETCH(int, threads);
        QFETCH(int, chunk);
        QFETCH(int, items);
        const AheadLimits limits{.items = items, .bytes = 0, .chunk = chunk, .threads = threads};
        const std::thread::id caller = std::this_thread::get_id();
        std::mutex mutex;
        std::set<std::thread::id> workers;
        QStringList taken;
        bool takenElsewhere = false;
        platform::inOrder(
            count,
            [&](qsizetype i) {
                {
                    const std::lock_guard lock(mutex);
                    workers.insert(std::this_thread::get_id());
                }
                // A move-only outcome passes through as well.
                return std::make_unique<QString>(outcomeOf(i));
            },
            [&](qsizetype i, std::unique_ptr<QString> &&outcome) {
                takenElsewhere = takenElsewhere || std::this_thread::get_id() != caller;
                QCOMPARE(i, taken.size());
                taken << *outcome;
            },
            limits);
        QStringList oneByOne;
        for (qsizetype i = 0; i < count; ++i)
            oneByOne << outcomeOf(i);
        QCOMPARE(taken, oneByOne);
        QVERIFY(!takenElsewhere);
        if (threads == 0 && count > 0)
            QCOMPARE(workers, std::set<std::thread::id>{caller});
        if (threads > 0)
            QVERIFY(!workers.contains(caller));
    }

    void aShortListIsDoneByTheCaller_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perThread");
        QTest::addColumn<bool>("onThreads");
        QTest::newRow("one item") << 1 << 1 << false;
        QTest::newRow("two items") << 2 << 1 << true;
        QTest::newRow("under twice the items worth a thread") << 8191 << 4096 << false;
        QTest::newRow("twice the items worth a thread") << 8192 << 4096 << true;
    }
    void aShortListIsDoneByTheCaller()
    {
        QFETCH(int, count);
        QFETCH(int, perThread);
        QFETCH(bool, onThreads);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> elsewhere = false;
        qsizetype taken = 0;
        platform::inOrder(
            count,
            [&](qsizetype i) {
                if (std::this_thread::get_id() != caller)
                    elsewhere = true;
                return i;
            },
            [&](qsizetype i, qsizetype &&outcome) {
                QCOMPARE(outcome, i);
                ++taken;
            },
            {.items = 2048, .bytes = 0, .chunk = 64, .perThread = perThread});
        QCOMPARE(taken, qsizetype(count));
        QCOMPARE(elsewhere.load(), onThreads);
    }

    void theFirstFailureInTheListsOrderComesBackAfterAllWorkEnded_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("no thread") << 0;
        QTest::newRow("one thread") << 1;
        QTest::newRow("many threads") << 16;
    }
    void theFirstFailureInTheListsOrderComesBackAfterAllWorkEnded()
    {
        QFETCH(int, threads);
        // Item 900 fails at once, item 300 only after a while: the one
        // that comes back is 300's, as doing them in turn would throw it.
        std::atomic<int> running = 0;
        qsizetype takenCount = 0;
        qsizetype failed = -1;
        try {
            platform::inOrder(
                2000,
                [&](qsizetype i) {
                    ++running;
                    if (i == 300)
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    --running;
                    if (i == 300 || i == 900)
                        throw ItemFailure(i);
                    return i;
                },
                [&](qsizetype i, qsizetype &&outcome) {
                    QCOMPARE(outcome, i);
                    ++takenCount;
                },
                {.items = 256, .bytes = 0, .chunk = 8, .threads = threads});
        } catch (const ItemFailure &failure) {
            failed = failure.item;
            QCOMPARE(running.load(), 0);
        }
        QCOMPARE(failed, 300);
        QCOMPARE(takenCount, 300);
    }

    void aTakeThatSaysStopEndsTheRun()
    {
        std::atomic<int> made = 0;
        qsizetype taken = 0;
        platform::inOrder(
            100000, [&](qsizetype i) { return ++made, i; },
            [&](qsizetype i, qsizetype &&) {
                ++taken;
                return i < 41;
            },
            {.items = 512, .bytes = 0, .chunk = 16, .threads = 8});
        QCOMPARE(taken, 42);
        const int madeAtEnd = made.load();
        // Nothing runs past the end, and only the items allowed ahead ran.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QCOMPARE(made.load(), madeAtEnd);
        QVERIFY2(madeAtEnd < 42 + 512 + 8 * 16 * 2, qPrintable(QString::number(madeAtEnd)));
    }

    // What the caller's take throws comes out of inOrder once every thread
    // has ended: the ones waiting for room ahead and the ones waiting for
    // bytes are let go, and no work runs after it.
    void aTakeThatThrowsEndsTheRunFirst_data()
    {
        QTest::addColumn<qint64>("bytes"); // 0: no bound on them
        QTest::newRow("threads waiting for room ahead") << qint64(0);
        QTest::newRow("threads waiting for bytes") << qint64(10);
    }
    void aTakeThatThrowsEndsTheRunFirst()
    {
        QFETCH(qint64, bytes);
        std::atomic<int> running = 0;
        std::atomic<int> made = 0;
        int runningAtThrow = -1;
        try {
            platform::inOrder(
                10000,
                [&](qsizetype i, platform::BytesHeld &held) {
                    held.hold(10); // with a bound of 10, one item at a time
                    ++running;
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                    ++made;
                    --running;
                    return i;
                },
                [&](qsizetype i, qsizetype &&) {
                    if (i == 40)
                        throw ItemFailure(i);
                },
                {.items = 64, .bytes = bytes, .chunk = 4, .threads = 8});
        } catch (const ItemFailure &failure) {
            QCOMPARE(failure.item, 40);
            runningAtThrow = running.load();
        }
        QCOMPARE(runningAtThrow, 0);
        const int madeAtEnd = made.load();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QCOMPARE(made.load(), madeAtEnd);
        QVERIFY2(madeAtEnd < 10000, qPrintable(QString::number(madeAtEnd)));
    }

    void noItemRunsFurtherAheadThanAllowed()
    {
        const AheadLimits limits{.items = 100, .bytes = 0, .chunk = 10, .threads = 4};
        const qsizetype allowed = platform::detail::OrderedRun::slotsFor(5000, limits);
        QVERIFY(allowed >= 100);
        QVERIFY(allowed <= 100 + 10);
        std::atomic<qsizetype> nextToTake = 0;
        std::atomic<qsizetype> furthest = 0;
        platform::inOrder(
            5000,
            [&](qsizetype i) {
                const qsizetype ahead = i - nextToTake.load();
                qsizetype seen = furthest.load();
                while (ahead > seen && !furthest.compare_exchange_weak(seen, ahead)) {
                }
                return i;
            },
            [&](qsizetype i, qsizetype &&) {
                // Now and then the caller is slow, so that the threads run
                // as far ahead as they may.
                if (i % 500 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                nextToTake = i + 1;
            },
            limits);
        QVERIFY2(furthest.load() < allowed, qPrintable(QString::number(furthest.load())));
    }

    void theBytesHeldStayWithinTheirBound()
    {
        // Items of 1 to 40 units against a bound of 100; item 50 alone is
        // larger than the bound, and goes on all the same.
        std::atomic<qint64> held = 0;
        std::atomic<qint64> most = 0;
        std::atomic<bool> largeOneHeld = false;
        qsizetype taken = 0;
        platform::inOrder(
            400,
            [&](qsizetype i, platform::BytesHeld &bytes) {
                const qint64 size = i == 50 ? 1000 : 1 + i % 40;
                bytes.hold(size);
                const qint64 now = held += size;
                qint64 seen = most.load();
                while (now > seen && !most.compare_exchange_weak(seen, now)) {
                }
                if (size > 100)
                    largeOneHeld = true;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                held -= size;
                return i;
            },
            [&](qsizetype, qsizetype &&) { ++taken; },
            {.items = 400, .bytes = 100, .chunk = 2, .threads = 16});
        QCOMPARE(taken, 400);
        QVERIFY(largeOneHeld.load());
        QVERIFY2(most.load() <= 1000, qPrintable(QString::number(most.load())));
        // Beside the large one nothing else was held.
        QVERIFY(most.load() == 1000 || most.load() <= 100);
    }

    void workAsideIsTakenLaterWhileTheCallerIsCalledBack()
    {
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> released = false;
        std::thread::id calledBackOn;
        int calledBack = 0;
        platform::Aside<QString> job([&] {
            // Ends only once the caller has been called back while waiting.
            while (!released.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return QStringLiteral("listed");
        });
        const QString result = job.take([&] {
            calledBackOn = std::this_thread::get_id();
            ++calledBack;
            released = true;
        });
        QCOMPARE(result, QStringLiteral("listed"));
        QVERIFY(calledBack >= 1);
        QCOMPARE(calledBackOn, caller);
    }

    // Work aside that is never taken (the caller failed meanwhile) has ended
    // by the time its Aside has: nothing writes to what the caller let go.
    void workAsideNeverTakenEndsWithIt()
    {
        std::atomic<bool> started = false;
        std::atomic<bool> running = false;
        {
            platform::Aside<void> job([&] {
                started = true;
                running = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                running = false;
            });
            while (!started.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QVERIFY(!running.load());
    }

    void workAsideGivesBackWhatItThrew()
    {
        bool ran = false;
        platform::aside([&] { ran = true; });
        QVERIFY(ran);
        QVERIFY_THROWS_EXCEPTION(ItemFailure,
                                 platform::aside([]() -> int { throw ItemFailure(1); }));
        QCOMPARE(platform::aside([] { return 42; }), 42);
    }
};

QTEST_GUILESS_MAIN(TestOffThread)
#include "tst_offthread.moc"
