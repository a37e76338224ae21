// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/pageupdate.h"

#include "platform/currentdirectory.h"
#include "platform/errors.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "writers/coderegions.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <optional>

namespace writers {

namespace {

PageUpdate refused(const QByteArray &page, qsizetype line, const QString &why)
{
    PageUpdate update;
    update.outcome = PageOutcome::Refused;
    update.before = page;
    update.reason = why;
    update.line = line;
    return update;
}

// The menu the page's head code is made from: the page's own menu where it
// has one, so that one menu is written for both of its regions.
CodeKind menuKindOf(const RegionScan &scan)
{
    for (const CodeRegion &region : scan.regions)
        if (region.kind == RegionKind::MenuBody)
            return region.withoutButton ? CodeKind::MenuWithoutButton : CodeKind::MenuWithButton;
    return CodeKind::MenuWithButton;
}

CodeKind codeKindOf(const CodeRegion &region, CodeKind menuKind)
{
    switch (region.kind) {
    case RegionKind::TocLinks:
        return CodeKind::Toc;
    case RegionKind::MenuHead:
        return menuKind;
    case RegionKind::MenuBody:
        return region.withoutButton ? CodeKind::MenuWithoutButton : CodeKind::MenuWithButton;
    case RegionKind::ArrayAddresses:
    case RegionKind::ArrayTitles:
        break;
    }
    return CodeKind::Arrays;
}

// A writer's code once made, and its regions.
struct Code
{
    QByteArray bytes; // UTF-8, '\n' line breaks
    RegionScan scan;
};

// The first character of the text that the encoding cannot hold.
QString firstUnstorable(const QString &text, platform::TextEncoding encoding)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QString character = text.mid(i, length);
        if (!platform::encodeText(character, encoding))
            return character;
        i += length - 1;
    }
    return {};
}

bool sameRegions(const RegionScan &one, const RegionScan &other)
{
    if (!one.ok() || !other.ok() || one.regions.size() != other.regions.size())
        return false;
    for (qsizetype i = 0; i < one.regions.size(); ++i)
        if (one.regions[i].kind != other.regions[i].kind ||
            one.regions[i].withoutButton != other.regions[i].withoutButton)
            return false;
    return true;
}

} // namespace

PageUpdate regeneratedPage(const QByteArray &page, const CodeOfKind &codeOf)
{
    const RegionScan scan = findCodeRegions(page);
    if (!scan.ok())
        return refused(page, scan.errorLine, scan.error);
    platform::TextEncoding encoding = platform::encodingOf(page);
    if (encoding == platform::TextEncoding::Utf8WithBom)
        encoding = platform::TextEncoding::Utf8; // the BOM stays where it is, outside
    const CodeKind menuKind = menuKindOf(scan);

    std::map<CodeKind, Code> codes;
    const auto codeFor = [&](CodeKind kind) -> const Code & {
        auto found = codes.find(kind);
        if (found == codes.end()) {
            Code code;
            code.bytes = codeOf(kind).toUtf8();
            code.scan = findCodeRegions(code.bytes);
            found = codes.emplace(kind, std::move(code)).first;
        }
        return found->second;
    };

    QByteArray after;
    after.reserve(page.size());
    qsizetype copied = 0;
    for (const CodeRegion &region : scan.regions) {
        const Code &code = codeFor(codeKindOf(region, menuKind));
        const CodeRegion *made = nullptr;
        for (const CodeRegion &candidate : code.scan.regions)
            if (candidate.kind == region.kind) {
                made = &candidate;
                break;
            }
        if (!made)
            return refused(page, region.line,
                           QStringLiteral("the new code cannot be told apart from the page: a "
                                          "description holds the code's own marker text"));
        const QString text =
            QString::fromUtf8(code.bytes.sliced(made->begin, made->end - made->begin));
        std::optional<QByteArray> bytes = platform::encodeText(text, encoding);
        if (!bytes)
            return refused(
                page, region.line,
                QStringLiteral("the page is %1, which cannot hold \"%2\" of the new "
                               "code; the page is left as it was")
                    .arg(platform::encodingName(encoding), firstUnstorable(text, encoding)));
        if (region.lineBreak != "\n")
            bytes->replace('\n', region.lineBreak);
        after.append(page.constData() + copied, region.begin - copied);
        after.append(*bytes);
        copied = region.end;
    }
    after.append(page.constData() + copied, page.size() - copied);

    PageUpdate update;
    update.before = page;
    if (after == page)
        return update;
    // A description that holds a marker's text would leave a page that the
    // next run could no longer read the same way: refused now instead.
    if (!sameRegions(scan, findCodeRegions(after)))
        return refused(page, 0,
                       QStringLiteral("the new code would hold the code's own marker text (in a "
                                      "description?); the page is left as it was"));
    update.outcome = PageOutcome::Updated;
    update.after = std::move(after);
    return update;
}

UpdateProject withoutPage(const UpdateProject &project, const QString &pagePath)
{
    const QString asGiven = QDir::cleanPath(platform::absoluteAgainstCurrent(pagePath));
    const QString resolved = QFileInfo(asGiven).canonicalFilePath();
    UpdateProject without;
    without.basePath = project.basePath;
    without.style = project.style;
    for (qsizetype i = 0; i < project.pages.size(); ++i) {
        const QString full = QDir::cleanPath(fullPathOfEntry(project.pages[i]));
        const bool itself = full == asGiven || (!resolved.isEmpty() && full == resolved);
        if (!itself)
            without.pages.append(project.pages[i]);
        if (i < project.descriptions.size() && !itself)
            without.descriptions.append(project.descriptions[i]);
    }
    // Descriptions past the pages stay, as the array writer takes them all.
    for (qsizetype i = project.pages.size(); i < project.descriptions.size(); ++i)
        without.descriptions.append(project.descriptions[i]);
    return without;
}

PageUpdate writeUpdatedPage(const QString &pagePath, const PageUpdate &update)
{
    // Read again just before the write: what is left between the two is the
    // writer's own rename, a moment instead of the whole round.
    if (platform::readFileBytes(pagePath) != update.before)
        return refused(update.before, 0,
                       QStringLiteral("The page changed while its code was being made; it is "
                                      "left as it is."));
    platform::writeFileBytes(pagePath, update.after);
    return update;
}

PageUpdate updatePageFile(const QString &pagePath, const UpdateProject &project, bool checkOnly)
{
    QByteArray page;
    try {
        page = platform::readFileBytes(pagePath);
    } catch (const platform::PlatformError &error) {
        PageUpdate update = refused({}, 0, error.message());
        update.fileError = true;
        update.systemReason = error.reason();
        return update;
    }
    const UpdateProject own = withoutPage(project, pagePath);
    const auto codeOf = [&](CodeKind kind) {
        CodeInput input;
        input.pages = own.pages;
        input.descriptions = own.descriptions;
        input.basePath = own.basePath;
        input.style = own.style;
        input.head = standardHead(kind);
        input.tail = standardTail(kind);
        input.withoutTemporaryFile = true; // updating pages leaves no file behind
        QStringList scratch;
        return writeProjectCode(kind, input, scratch);
    };
    PageUpdate update;
    try {
        update = regeneratedPage(page, codeOf);
    } catch (const platform::PlatformError &error) {
        return refused(page, 0, error.message());
    }
    if (update.outcome != PageOutcome::Updated || checkOnly)
        return update;
    try {
        return writeUpdatedPage(pagePath, update);
    } catch (const platform::PlatformError &error) {
        PageUpdate failed = refused(page, 0, error.message());
        failed.fileError = true;
        failed.systemReason = error.reason();
        return failed;
    }
}

QString refusalText(const PageResult &result)
{
    const PageUpdate &update = result.update;
    if (update.fileError)
        return update.reason;
    if (update.line > 0)
        return QStringLiteral("%1, line %2: %3")
            .arg(result.path)
            .arg(update.line)
            .arg(update.reason);
    return result.path + QStringLiteral(": ") + update.reason;
}

QString updateSummary(const QList<PageResult> &results)
{
    qsizetype updated = 0;
    qsizetype current = 0;
    QStringList refusals;
    for (const PageResult &result : results) {
        switch (result.update.outcome) {
        case PageOutcome::Updated:
            ++updated;
            break;
        case PageOutcome::Current:
            ++current;
            break;
        case PageOutcome::Refused:
            refusals << refusalText(result);
            break;
        }
    }
    QString text = QStringLiteral("%1 %2 updated, %3 already current, %4 refused.")
                       .arg(updated)
                       .arg(updated == 1 ? QStringLiteral("page") : QStringLiteral("pages"))
                       .arg(current)
                       .arg(refusals.size());
    if (!refusals.isEmpty())
        text += QStringLiteral("\n\n") + refusals.join(QLatin1Char('\n'));
    return text;
}

} // namespace writers
