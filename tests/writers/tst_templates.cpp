// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/tform5.h"
#include "platform/textfile.h"
#include "writers/tform4.h"

#include <QFile>
#include <QTest>

namespace {

// FIXTURES_DIR must be a string literal set by the build, as it is joined to the next literal at
// compile time. A file that cannot be opened gives an empty array, which templates() rejects
// before it compares.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(FIXTURES_DIR "/templates/") + name + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTemplates : public QObject
{
    Q_OBJECT

    TForm4 holder;

    // Gives null for a name that is not a direct child of the holder.
    const PageTemplate *named(const QString &name)
    {
        return holder.findChild<PageTemplate *>(name, Qt::FindDirectChildrenOnly);
    }

private Q_SLOTS:
    void membersInOrder()
    {
        QStringList names;
        // children() keeps the order in which the objects were added, so creating them in another
        // order fails here even if the names are all present.
        for (const QObject *child : holder.children())
            names << child->objectName();
        QCOMPARE(names, QStringList({"MenuTopRichEdit", "MenuBottomRichEdit", "TOCTopRichEdit",
                                     "TOCBottomRichEdit", "Label1", "Label2", "MenuNoTopRichEdit",
                                     "MenuNoBottomRichEdit", "Label3", "HTMLCode"}));
        QCOMPARE(holder.Label1->text(), QStringLiteral("Drop Down Menu with Button"));
        QCOMPARE(holder.Label2->text(), QStringLiteral("Table of Contents"));
        QCOMPARE(holder.Label3->text(), QStringLiteral("Drop Down Menu Without a Button"));
        QCOMPARE(holder.objectName(), QStringLiteral("Form4"));
    }

    void templates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("TOCTopRichEdit") << "TOCTopRichEdit" << 11;
        QTest::newRow("TOCBottomRichEdit") << "TOCBottomRichEdit" << 5;
        QTest::newRow("MenuTopRichEdit") << "MenuTopRichEdit" << 37;
        QTest::newRow("MenuBottomRichEdit") << "MenuBottomRichEdit" << 7;
        QTest::newRow("MenuNoTopRichEdit") << "MenuNoTopRichEdit" << 37;
        QTest::newRow("MenuNoBottomRichEdit") << "MenuNoBottomRichEdit" << 6;
        QTest::newRow("HTMLCode") << "HTMLCode" << 24;
    }

    // Every character reaches the user's files: the text is compared byte for
    // byte with a transcription kept beside the test.
    void templates()
    {
        QFETCH(QString, name);
        QFETCH(int, lineCount);
        const PageTemplate *page = named(name);
        QVERIFY(page);
        const QByteArray expected = fixture(name);
        QVERIFY(!expected.isEmpty());
        // toLatin1() puts a question mark for characters it cannot hold. The loop further down,
        // which allows printable ASCII alone, keeps such a swap from passing as a match.
        QCOMPARE(page->text().toLatin1(), expected);
        QCOMPARE(page->lines().size(), lineCount);
        QCOMPARE(page->text(), platform::joinListText(page->lines()));
        QVERIFY(page->text().endsWith(QLatin1String("\r\n")));
        // Together with the check above, this says that the final CR LF closes the last line and
        // does not open an empty one.
        QVERIFY(!page->lines().last().isEmpty());

        const bool menuHead =
            name == QLatin1String("MenuTopRichEdit") || name == QLatin1String("MenuNoTopRichEdit");
        for (qsizetype i = 0; i < page->lines().size(); ++i) {
            const QString &line = page->lines()[i];
            for (const QChar ch : line)
                QVERIFY2(ch.unicode() >= 0x20 && ch.unicode() < 0x7f, qPrintable(line));
            QVERIFY2(!line.startsWith(QLatin1Char(' ')), qPrintable(line));
            const bool trailingSpace = menuHead && i == 11;
            QCOMPARE(line.endsWith(QLatin1Char(' ')), trailingSpace);
        }
    }

    void ruleLines_data()
    {
        QTest::addColumn<QString>("name");
        // Lines are counted from 1 in this table; ruleLines() takes 1 off for the index.
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("hyphens");
        QTest::newRow("toc head 10") << "TOCTopRichEdit" << 10 << 64;
        for (const char *head : {"MenuTopRichEdit", "MenuNoTopRichEdit"}) {
            QTest::addRow("%s 4", head) << head << 4 << 74;
            QTest::addRow("%s 23", head) << head << 23 << 74;
        }
        QTest::newRow("menu head 30") << "MenuTopRichEdit" << 30 << 74;
        QTest::newRow("menu tail 6") << "MenuBottomRichEdit" << 6 << 74;
        QTest::newRow("menu tail without button 5") << "MenuNoBottomRichEdit" << 5 << 74;
    }

    void ruleLines()
    {
        QFETCH(QString, name);
        QFETCH(int, line);
        QFETCH(int, hyphens);
        // With 64 hyphens the expected line is 67 characters long: "<!", the hyphens and ">".
        QCOMPARE(named(name)->lines()[line - 1],
                 QStringLiteral("<!") + QString(hyphens, QLatin1Char('-')) + QStringLiteral(">"));
    }

    void menuHeadsDifferInTwoLines()
    {
        const QStringList with = holder.MenuTopRichEdit->lines();
        const QStringList without = holder.MenuNoTopRichEdit->lines();
        QList<int> differing;
        // One index serves both lists because templates() holds both heads to 37 lines.
        for (qsizetype i = 0; i < with.size(); ++i)
            if (with[i] != without[i])
                differing << int(i + 1);
        QCOMPARE(differing, QList<int>({30, 35}));
        QCOMPARE(without[29], QString());

        QStringList tail = holder.MenuBottomRichEdit->lines();
        tail.removeAt(1); // the Go button
        QCOMPARE(holder.MenuNoBottomRichEdit->lines(), tail);
    }

    // The mail template holder keeps its own copy of the new page skeleton.
    void mailHolderKeepsTheSkeleton()
    {
        TForm5 mail;
        QCOMPARE(mail.RichEdit1->lines(), holder.HTMLCode->lines());
        QCOMPARE(mail.RichEdit1->text().toLatin1(), fixture(QStringLiteral("HTMLCode")));
    }
};

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
