// SPDX-License-Identifier: GPL-3.0-or-later
// The writers' work on several threads when memory runs out on the window's
// thread: the command fails with std::bad_alloc, which the window turns into
// its "Out of memory." box, and every thread it started has ended; the
// program never ends on its own. Every allocation of this program goes
// through the operator new below, which fails the chosen one.
#include "writers/alltitles.h"
#include "writers/codelines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <new>

namespace {
// Counts down the window's thread's allocations; the one that reaches zero
// fails. Other threads' allocations never fail.
thread_local long allocationsLeft = -1;
} // namespace

void *operator new(std::size_t size)
{
    if (allocationsLeft > 0 && --allocationsLeft == 0)
        throw std::bad_alloc();
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

class TestWritersOutOfMemory : public QObject
{
    Q_OBJECT

    // Runs `work` with the n-th allocation failing, for n from 1 on, until a
    // run needs fewer allocations than that. Each run ends either as the work
    // ends or with std::bad_alloc.
    template <typename Work> static void failEachAllocation(Work &&work, int most)
    {
        int failures = 0;
        for (int n = 1; n <= most; ++n) {
            allocationsLeft = n;
            bool failed = false;
            try {
                work();
            } catch (const std::bad_alloc &) {
                failed = true;
            }
            allocationsLeft = -1;
            if (!failed)
                break;
            ++failures;
        }
        QVERIFY(failures > 0);
    }

private Q_SLOTS:
    void linesOfALargeProject()
    {
        QStringList pages, descriptions;
        for (int i = 0; i < 50000; ++i) {
            pages << QStringLiteral("/site/news/page%1.htm").arg(i);
            descriptions << QStringLiteral("Page %1").arg(i);
        }
        failEachAllocation(
            [&] {
                const writers::ScratchList body = writers::tocBody(
                    pages, descriptions, QStringLiteral("/site/"), writers::PathStyle::Posix);
                QCOMPARE(body.lines.size(), pages.size());
            },
            60);
        failEachAllocation(
            [&] {
                QCOMPARE(writers::arrayAddressBody(pages, QStringLiteral("/site/"),
                                                   writers::PathStyle::Posix)
                             .size(),
                         pages.size());
            },
            60);
    }

    void titlesOfSeveralPages()
    {
        QTemporaryDir site;
        QStringList pages;
        for (int i = 0; i < 40; ++i) {
            const QString path = QDir(site.path()).filePath(QStringLiteral("p%1.htm").arg(i));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("<title>Page %1</title>").arg(i).toUtf8());
            pages << path;
        }
        failEachAllocation(
            [&] {
                const writers::AllTitles titles = writers::takeAllTitles(pages, {});
                QCOMPARE(titles.descriptions.size(), pages.size());
            },
            400);
    }
};

QTEST_APPLESS_MAIN(TestWritersOutOfMemory)
#include "tst_writersoutofmemory.moc"
