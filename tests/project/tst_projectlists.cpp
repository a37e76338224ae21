// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/pagelisting.h"
#include "project/projectlists.h"
#include "testsite.h"

#include <QTest>

using project::ProjectLists;

class TestProjectLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Equal and unequal lists: only entries both lists hold change.
    void editing_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("replaced");
        // The row move() should return for a step of +1 and of -1, where -1 means that nothing
        // moved.
        QTest::addColumn<int>("movedDownTo");
        QTest::addColumn<int>("movedUpTo");
        const QStringList three{"a", "b", "c"};
        QTest::newRow("first of equal") << three << three << 0 << true << 1 << -1;
        QTest::newRow("last of equal") << three << three << 2 << true << -1 << 1;
        QTest::newRow("none selected") << three << three << -1 << false << -1 << -1;
        QTest::newRow("past the end") << three << three << 3 << false << -1 << -1;
        // Only rows 0 and 1 are shared here. Row 1 can go up to 0 but not down, because row 2 has
        // a page and no description to swap with.
        QTest::newRow("last shared of unequal")
            << three << QStringList{"A", "B"} << 1 << true << -1 << 0;
        QTest::newRow("page without description")
            << three << QStringList{"A", "B"} << 2 << false << -1 << -1;
        QTest::newRow("description without page")
            << QStringList{"a"} << QStringList{"A", "B"} << 1 << false << -1 << -1;
    }
    void editing()
    {
        QFETCH(QStringList, pages);
        QFETCH(QStringList, descriptions);
        QFETCH(int, row);
        QFETCH(bool, replaced);
        QFETCH(int, movedDownTo);
        QFETCH(int, movedUpTo);

        ProjectLists lists{pages, descriptions};
        QCOMPARE(lists.replaceDescription(row, QStringLiteral("new")), replaced);
        // The refused cases include rows -1 and 3, which must not be used as an index.
        if (replaced)
            QCOMPARE(lists.descriptions[row], QStringLiteral("new"));
        QCOMPARE(lists.pages, pages);
        QCOMPARE(lists.descriptions.size(), descriptions.size());

        ProjectLists down{pages, descriptions};
        QCOMPARE(down.move(row, +1), movedDownTo);
        if (movedDownTo >= 0) {
            QCOMPARE(down.pages[movedDownTo], pages[row]);
            QCOMPARE(down.descriptions[movedDownTo], descriptions[row]);
        } else {
            QCOMPARE(down.pages, pages);
            QCOMPARE(down.descriptions, descriptions);
        }
        ProjectLists up{pages, descriptions};
        QCOMPARE(up.move(row, -1), movedUpTo);

        ProjectLists removed{pages, descriptions};
        // The replaced column serves for remove() too, as both need a shared row. With three pages
        // and two descriptions, removing row 1 leaves two and one.
        QCOMPARE(removed.remove(row), replaced);
        QCOMPARE(removed.pages.size(), pages.size() - (replaced ? 1 : 0));
        QCOMPARE(removed.descriptions.size(), descriptions.size() - (replaced ? 1 : 0));
    }

    void directoryLoadMakesEveryDescriptionItsPath()
    {
        ProjectLists lists{{"/s/a.htm"}, {"Title A"}};
        lists.appendPagesAsDescriptions({"/t/b.htm"});
        // The existing "Title A" is expected to give way to its path as well, not just the
        // appended entry.
        QCOMPARE(lists.pages, QStringList({"/s/a.htm", "/t/b.htm"}));
        QCOMPARE(lists.descriptions, lists.pages);
    }

    void selectionOfBothLists()
    {
        QCOMPARE(project::sharedSelection(2, -1), 2);
        QCOMPARE(project::sharedSelection(-1, 1), 1);
        QCOMPARE(project::sharedSelection(-1, -1), -1);
    }

    // Full paths in the chooser's order, a ":" name included.
    void listingAFolder()
    {
        TestSite site;
        site.write(QStringLiteral("b.htm"), "b");
        site.write(QStringLiteral(":colon.htm"), "c");
        site.write(QStringLiteral("A.html"), "a");
        site.write(QStringLiteral("note.txt"), "n");
        site.write(QStringLiteral(".hidden.htm"), "h");
        // The files were written in another order than the expected one, so creation order cannot
        // pass. The hidden file fits the pattern and must still be left out.
        const QStringList pages = project::folderPages(site.path(), QStringLiteral("*.htm*")).pages;
        QCOMPARE(pages, QStringList({site.file(QStringLiteral(":colon.htm")),
                                     site.file(QStringLiteral("A.html")),
                                     site.file(QStringLiteral("b.htm"))}));
    }
};

QTEST_GUILESS_MAIN(TestProjectLists)
#include "tst_projectlists.moc"
