// SPDX-License-Identifier: GPL-3.0-or-later
// A page the generated code was pasted into: its regions lie in order inside
// the page, and making them again from a project changes the regions alone,
// gives a page whose regions are found the same way, and a second time
// changes nothing.
#include "fuzzinput.h"

#include "writers/coderegions.h"
#include "writers/pageupdate.h"
#include "writers/projectcode.h"

#include <map>

namespace {

// The code of a small project, of every kind, made once: a page's update
// asks for it again and again.
const std::map<writers::CodeKind, QString> &projectCode()
{
    static const std::map<writers::CodeKind, QString> codes = [] {
        std::map<writers::CodeKind, QString> made;
        for (const writers::CodeKind kind :
             {writers::CodeKind::Toc, writers::CodeKind::MenuWithButton,
              writers::CodeKind::MenuWithoutButton, writers::CodeKind::Arrays}) {
            writers::CodeInput input;
            input.pages = QStringList{QStringLiteral("/site/index.htm"),
                                      QStringLiteral("/site/news/a b&c.htm")};
            input.descriptions =
                QStringList{QStringLiteral("Home"), QStringLiteral(u"Caf\u00e9 \u20ac \"news\"")};
            input.basePath = QStringLiteral("/site/");
            input.style = writers::PathStyle::Posix;
            input.head = writers::standardHead(kind);
            input.tail = writers::standardTail(kind);
            input.withoutTemporaryFile = true;
            QStringList scratch;
            made.emplace(kind, writers::writeProjectCode(kind, input, scratch));
        }
        return made;
    }();
    return codes;
}

QString codeOf(writers::CodeKind kind)
{
    return projectCode().at(kind);
}

// The 1-based line that `at` stands on: CR LF, CR and LF each end a line.
qsizetype lineOf(QByteArrayView page, qsizetype at)
{
    qsizetype line = 1;
    for (qsizetype i = 0; i < at; ++i)
        if (page[i] == '\n' || (page[i] == '\r' && (i + 1 >= page.size() || page[i + 1] != '\n')))
            ++line;
    return line;
}

void checkRegions(QByteArrayView page, const writers::RegionScan &scan)
{
    if (!scan.ok())
        return;
    fuzz::check(!scan.regions.isEmpty(), "a page that can be updated has a region");
    qsizetype last = 0;
    for (const writers::CodeRegion &region : scan.regions) {
        fuzz::check(
            last <= region.begin && region.begin <= region.end && region.end <= page.size(),
            "the regions lie in order inside the page",
            QStringLiteral("%1 to %2 after %3").arg(region.begin).arg(region.end).arg(last));
        // The lines between two marker lines are named by the start marker's.
        const qsizetype line = lineOf(page, region.begin);
        fuzz::check(region.line == line || region.line == line - 1,
                    "a region names the line it starts on, or its start marker's",
                    QStringLiteral("%1, not %2").arg(region.line).arg(line));
        fuzz::check(region.lineBreak == "\r\n" || region.lineBreak == "\n" ||
                        region.lineBreak == "\r",
                    "a region's line break is one of a page's");
        last = region.end;
    }
}

// The bytes outside the regions.
QByteArray outside(QByteArrayView page, const writers::RegionScan &scan)
{
    QByteArray kept;
    qsizetype copied = 0;
    for (const writers::CodeRegion &region : scan.regions) {
        kept += page.sliced(copied, region.begin - copied);
        kept += '\0'; // where a region stood
        copied = region.end;
    }
    kept += page.sliced(copied);
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray page(reinterpret_cast<const char *>(data), qsizetype(size));
    const writers::RegionScan scan = writers::findCodeRegions(page);
    checkRegions(page, scan);

    const writers::PageUpdate update = writers::regeneratedPage(page, codeOf);
    fuzz::check(update.outcome == writers::PageOutcome::Refused || scan.ok(),
                "only a page whose regions are found is updated");
    if (update.outcome != writers::PageOutcome::Updated) {
        fuzz::check(update.after.isEmpty(), "a page not updated gets no new bytes");
        return 0;
    }
    fuzz::check(update.before == page && update.after != page, "an update changes the page");
    const writers::RegionScan again = writers::findCodeRegions(update.after);
    checkRegions(update.after, again);
    fuzz::check(again.ok() && again.regions.size() == scan.regions.size(),
                "the updated page has the same regions", again.error);
    fuzz::check(outside(update.after, again) == outside(page, scan),
                "an update changes the bytes inside the regions alone");
    const writers::PageUpdate twice = writers::regeneratedPage(update.after, codeOf);
    fuzz::check(twice.outcome == writers::PageOutcome::Current, "a page updated once is current",
                twice.reason);
    return 0;
}
