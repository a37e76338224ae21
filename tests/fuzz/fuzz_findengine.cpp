// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace on a pane's text: Replace All in one pass makes the text,
// the caret and the occurrences that replace passes one after another make,
// and a search read in stretches finds what a search of the whole text finds.
#include "fuzzinput.h"

#include "panes/findengine.h"

namespace {

struct Passes
{
    QString text;
    qsizetype caret = -1;
    qsizetype count = 0;
};

// Replace as a user presses it again and again: the selection when it is the
// find text, else the next occurrence after it; then from behind each
// replacement.
Passes literalPasses(QString text, qsizetype selectionStart, qsizetype selectionEnd,
                     const QString &what, const QString &replacement, panes::FindOptions options)
{
    Passes passes;
    qsizetype at = panes::selectionIs(text, selectionStart, selectionEnd, what)
                       ? selectionStart
                       : panes::findForward(text, what, selectionEnd, options);
    while (at >= 0) {
        text.replace(at, what.size(), replacement);
        passes.caret = at + replacement.size();
        ++passes.count;
        at = panes::findForward(text, what, passes.caret, options);
    }
    passes.text = text;
    return passes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t flags = input.byte();
    const panes::FindOptions options{(flags & 1) != 0, (flags & 2) != 0};
    const uint8_t first = input.byte();
    const uint8_t second = input.byte();
    const uint8_t near = input.byte();
    const QString what = input.text();
    const QString replacement = input.text();
    const QString text = input.text();
    if (what.size() > 255) // the find box takes no more
        return 0;
    const qsizetype start = first % (text.size() + 1);
    const qsizetype end = std::max<qsizetype>(start, second % (text.size() + 1));

    const panes::ReplaceAll all = panes::replaceAll(text, start, end, what, replacement, options);
    const Passes passes = literalPasses(text, start, end, what, replacement, options);
    const QString detail = fuzz::shown(what) + QStringLiteral(" by ") + fuzz::shown(replacement) +
                           QStringLiteral(" in ") + fuzz::shown(text);
    fuzz::check(panes::applied(text, all) == passes.text, "Replace All makes the passes' text",
                detail);
    fuzz::check(all.caret == passes.caret, "Replace All leaves the caret where the passes do",
                detail);
    fuzz::check(all.replaced.size() == passes.count,
                "Replace All replaces as many occurrences as the passes", detail);
    for (const qsizetype at : all.replaced)
        fuzz::check(QStringView(text)
                            .sliced(at, what.size())
                            .compare(what, options.matchCase ? Qt::CaseSensitive
                                                             : Qt::CaseInsensitive) == 0,
                    "each replaced occurrence is the find text", detail);

    const auto read = [&](qsizetype from, qsizetype to) { return text.mid(from, to - from); };
    for (const qsizetype from : {start, end})
        fuzz::check(panes::findForwardNearFirst(text.size(), read, what, from, options, near) ==
                        panes::findForward(text, what, from, options),
                    "a search read in stretches finds what a whole one finds", detail);
    return 0;
}
