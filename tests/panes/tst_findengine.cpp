// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/findengine.h"

#include <QRandomGenerator>
#include <QTest>

using panes::FindOptions;

namespace {

// Replace All as the passes do it, one replacement at a time in the text
// itself: what the one-pass result must come to.
struct Passes
{
    QString text;
    // Stays -1 when nothing was replaced, which is also what replaceAll gives then; otherwise it
    // is the end of the last replacement, counted in the changed text.
    qsizetype caret = -1;
    int replaced = 0;
};
// Takes the text by value, so the caller's copy stays as it was. With "aaa", "a" to "aa" and the
// caret at 0, the passes give "aaaa" with caret 2, "aaaaa" with caret 4 and "aaaaaa" with caret 6;
// the next search from 6 finds nothing and ends the loop after three replacements.
Passes replaceByPasses(QString text, qsizetype start, qsizetype end, const QString &what,
                       const QString &replacement, FindOptions options)
{
    Passes out;
    while (true) {
        // A selection that is exactly the find text is replaced without a search, so whole word is
        // not asked of it. This can happen in the first pass only, since later passes start with
        // an empty selection, which selectionIs refuses.
        if (!panes::selectionIs(text, start, end, what)) {
            // The search starts at the end of the selection, not at its start, so a selection that
            // differs in case is left behind: in "Cat cat" with 0 to 3 selected, the match is at
            // 4.
            const qsizetype at = panes::findForward(text, what, end, options);
            if (at < 0)
                break;
            start = at;
            end = at + what.size();
        }
        text.replace(start, end - start, replacement);
        // Going on after the replacement keeps the loop from finding its own output, without which
        // "a" to "aa" would never end. The next search still sees the replacement as the text
        // before it, which matters to whole word.
        start = end = start + replacement.size();
        out.caret = start;
        ++out.replaced;
    }
    out.text = text;
    return out;
}

} // namespace

// Finding and replacing in a pane's text, without the pane.
class TestFindEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findForward_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<int>("found");
        const auto row = [](const char *name, const char16_t *text, const char16_t *what, int from,
                            bool matchCase, bool wholeWord, int found) {
            QTest::newRow(name) << QString::fromUtf16(text) << QString::fromUtf16(what) << from
                                << matchCase << wholeWord << found;
        };
        row("from the start", u"one two one", u"one", 0, false, false, 0);
        row("after the start", u"one two one", u"one", 1, false, false, 8);
        row("at the start position", u"one two one", u"one", 8, false, false, 8);
        row("never wraps", u"one two", u"one", 1, false, false, -1);
        row("start at the end", u"one", u"one", 3, false, false, -1);
        row("longer than the text", u"on", u"one", 0, false, false, -1);
        row("empty find text", u"one", u"", 0, false, false, -1);
        row("case folded", u"Hello hello", u"hello", 0, false, false, 0);
        row("match case", u"Hello hello", u"hello", 0, true, false, 6);
        row("folded beyond A to Z", u"\u00c4RGER \u00e4rger", u"\u00e4rger", 0, false, false, 0);
        row("match case beyond A to Z", u"\u00c4RGER \u00e4rger", u"\u00e4rger", 0, true, false, 6);
        // Here "cat" at 3 follows the letter n, so the match is the one at 7. The next rows show
        // what else joins a word: a digit does, while a bracket, an underscore and a line break do
        // not.
        row("whole word skips a part", u"concat cat", u"cat", 0, false, true, 7);
        row("whole word at a digit", u"a1 a", u"a", 0, false, true, 3);
        row("whole word in brackets", u"(cat)", u"cat", 0, false, true, 1);
        row("underscore ends a word", u"cat_x", u"cat", 0, false, true, 0);
        row("line break ends a word", u"x\ncat\n", u"cat", 0, false, true, 2);
        row("start inside a word", u"concat", u"cat", 3, false, true, -1);
        // This letter takes two UTF-16 units, so the unit before "cat" is only half of it; the
        // pair has to be read as one character to be known as a letter.
        row("letter beyond the BMP", u"\U0001D400cat", u"cat", 0, false, true, -1);
        row("across a line break", u"a\nb", u"a\nb", 0, false, false, 0);
    }
    void findForward()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(int, from);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(int, found);
        QCOMPARE(panes::findForward(text, what, from, {matchCase, wholeWord}), qsizetype(found));
    }

    // Read in two stretches, the search finds what it finds in the whole text.
    void findingNearFirstFindsTheSame()
    {
        QRandomGenerator random(3);
        const QString letters = QStringLiteral("aAb -\n\u00e4");
        const QString astral = QString::fromUtf16(u"\U0001D400");
        for (int round = 0; round < 3000; ++round) {
            QString text;
            for (int n = random.bounded(0, 30); n > 0; --n)
                text += random.bounded(8) == 0
                            ? astral
                            : QString(letters[random.bounded(int(letters.size()))]);
            QString what;
            for (int n = random.bounded(1, 4); n > 0; --n)
                what += letters[random.bounded(int(letters.size()))];
            const qsizetype from = random.bounded(int(text.size()) + 1);
            const FindOptions options{random.bounded(2) == 1, random.bounded(2) == 1};
            // Between 1 and 7, shorter than many of the texts, so that the border between the
            // stretches can fall inside a match or a surrogate pair.
            const qsizetype nearLength = random.bounded(1, 8);
            const auto read = [&](qsizetype low, qsizetype high) {
                return text.sliced(low, high - low);
            };
            QCOMPARE(
                panes::findForwardNearFirst(text.size(), read, what, from, options, nearLength),
                panes::findForward(text, what, from, options));
        }
    }

    void selectionIsExactlyTheFindText_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("is");
        QTest::newRow("the same") << 4 << 7 << QStringLiteral("cat") << true;
        QTest::newRow("other case") << 0 << 3 << QStringLiteral("cat") << false;
        QTest::newRow("part of it") << 4 << 6 << QStringLiteral("cat") << false;
        QTest::newRow("more than it") << 3 << 7 << QStringLiteral("cat") << false;
        // Were this true, replaceByPasses would replace the empty selection again and again
        // without end.
        QTest::newRow("empty selection") << 4 << 4 << QString() << false;
    }
    void selectionIsExactlyTheFindText()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, what);
        QFETCH(bool, is);
        QCOMPARE(panes::selectionIs(u"Cat cat", start, end, what), is);
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("count");
        // Whether a search found anything, which is not the same as a count above 0: a selection
        // replaced on its own, as in "the selection alone", gives a count of 1 and false here.
        QTest::addColumn<bool>("searchFound");
        const auto row = [](const char *name, const char16_t *text, int start, int end,
                            const char16_t *what, const char16_t *replacement, bool matchCase,
                            bool wholeWord, const char16_t *result, int caret, int count,
                            bool searchFound) {
            QTest::newRow(name) << QString::fromUtf16(text) << start << end
                                << QString::fromUtf16(what) << QString::fromUtf16(replacement)
                                << matchCase << wholeWord << QString::fromUtf16(result) << caret
                                << count << searchFound;
        };
        row("a to aa", u"aaa", 0, 0, u"a", u"aa", false, false, u"aaaaaa", 6, 3, true);
        row("from the middle", u"a b a b a", 3, 3, u"a", u"X", false, false, u"a b X b X", 9, 2,
            true);
        row("nothing found", u"abc", 0, 0, u"x", u"y", false, false, u"abc", -1, 0, false);
        row("case folded", u"Cat cat CAT", 0, 0, u"cat", u"dog", false, false, u"dog dog dog", 11,
            3, true);
        row("match case", u"Cat cat CAT", 0, 0, u"cat", u"dog", true, false, u"Cat dog CAT", 7, 1,
            true);
        row("the selection alone", u"cat", 0, 3, u"cat", u"dog", false, false, u"dog", 3, 1, false);
        row("selection in another case is searched past", u"Cat cat", 0, 3, u"cat", u"dog", false,
            false, u"Cat dog", 7, 1, true);
        // The selected "cat" of "cats" goes though it is no whole word; after it "cat" at 5 is one
        // and "concat" holds none, so two are replaced and the caret ends at 5 + 3 = 8.
        row("exact selection inside a word, whole word", u"cats cat concat", 0, 3, u"cat", u"dog",
            false, true, u"dogs dog concat", 8, 2, true);
        row("replacement holds the find text", u"ab ab", 0, 0, u"a", u"ba", true, false, u"bab bab",
            6, 2, true);
        row("empty replacement", u"a-a-a", 0, 0, u"-", u"", false, false, u"aaa", 2, 2, true);
        // After the first replacement the text is "-z-", and the second hyphen now follows the
        // letter z, so it is no whole word any more: one replacement, caret 2.
        row("a word ending the replacement", u"--", 0, 0, u"-", u"-z", false, true, u"-z-", 2, 1,
            true);
        row("line breaks", u"x\nx\n", 0, 0, u"x", u"y\n", false, false, u"y\n\ny\n\n", 5, 2, true);
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, what);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QString, result);
        QFETCH(int, caret);
        QFETCH(int, count);
        QFETCH(bool, searchFound);
        const panes::ReplaceAll change =
            panes::replaceAll(text, start, end, what, replacement, {matchCase, wholeWord});
        QCOMPARE(panes::applied(text, change), result);
        QCOMPARE(change.caret, qsizetype(caret));
        QCOMPARE(change.replaced.size(), qsizetype(count));
        QCOMPARE(change.searchFound, searchFound);
        // Each occurrence replaced stood inside the one edit.
        for (qsizetype at : change.replaced)
            QVERIFY(at >= change.from && at + what.size() <= change.to);
    }

    // Over many small texts, the one-pass result is what the passes give.
    void replaceAllComesToWhatThePassesGive()
    {
        QRandomGenerator random(9);
        const QString letters = QStringLiteral("aAb -\n\u00e4");
        // Both limits are included, so word(1, 2) gives one or two letters and never the empty
        // string, while word(0, 3) may give it.
        const auto word = [&](int least, int most) {
            QString out;
            for (int n = random.bounded(least, most + 1); n > 0; --n)
                out += letters[random.bounded(int(letters.size()))];
            return out;
        };
        for (int round = 0; round < 3000; ++round) {
            const QString text = word(0, 14);
            const QString what = word(1, 2);
            const QString replacement = word(0, 3);
            const qsizetype start = random.bounded(int(text.size()) + 1);
            const qsizetype end = start + random.bounded(int(text.size() - start) + 1);
            const FindOptions options{random.bounded(2) == 1, random.bounded(2) == 1};
            const Passes passes = replaceByPasses(text, start, end, what, replacement, options);
            const panes::ReplaceAll change =
                panes::replaceAll(text, start, end, what, replacement, options);
            // Describes the round for a failure message. The arguments are filled in one after
            // another, which works because the alphabet has no percent sign that a later one could
            // take for its place.
            const QString context =
                QStringLiteral("text \"%1\" [%2,%3) \"%4\" -> \"%5\" case %6 word %7")
                    .arg(text)
                    .arg(start)
                    .arg(end)
                    .arg(what, replacement)
                    .arg(options.matchCase)
                    .arg(options.wholeWord);
            QVERIFY2(panes::applied(text, change) == passes.text, qPrintable(context));
            QVERIFY2(change.caret == passes.caret, qPrintable(context));
            QVERIFY2(change.replaced.size() == passes.replaced, qPrintable(context));
        }
    }
};

// Runs without a GUI, as the tested functions work on strings.
QTEST_GUILESS_MAIN(TestFindEngine)
#include "tst_findengine.moc"
