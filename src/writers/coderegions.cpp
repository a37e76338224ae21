// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/coderegions.h"

#include "writers/templates.h"

#include <array>
#include <optional>

namespace writers {

namespace {

enum class Marker {
    TocStart,
    TocEnd,
    HeadStart,
    HeadEnd,
    BodyStart,
    BodyEnd,
    Addresses,
    Titles,
};
constexpr std::size_t kMarkers = 8;

// The marker lines as the templates write them: the very lines a user copies
// along with the code.
const std::array<QByteArray, kMarkers> &markerTexts()
{
    static const std::array<QByteArray, kMarkers> texts = [] {
        const QStringList menu = menuTopLines();
        return std::array<QByteArray, kMarkers>{
            tocTopLines().constLast().toLatin1(),
            tocBottomLines().constFirst().toLatin1(),
            menu.at(4).toLatin1(),
            menu.at(21).toLatin1(),
            menu.at(30).toLatin1(),
            menuBottomLines().at(4).toLatin1(),
            QByteArrayLiteral("MyURLs=new Array("),
            QByteArrayLiteral("MyTitles=new Array("),
        };
    }();
    return texts;
}

QByteArrayView markerText(Marker marker)
{
    return markerTexts()[std::size_t(marker)];
}

bool isLineBreak(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Where the line holding `at` ends (its break excluded), and its break.
qsizetype lineEnd(QByteArrayView page, qsizetype at)
{
    while (at < page.size() && !isLineBreak(page[at]))
        ++at;
    return at;
}

QByteArray breakAt(QByteArrayView page, qsizetype at)
{
    if (at >= page.size())
        return {};
    if (page[at] == '\r' && at + 1 < page.size() && page[at + 1] == '\n')
        return QByteArrayLiteral("\r\n");
    return QByteArray(1, page[at]);
}

qsizetype lineStart(QByteArrayView page, qsizetype at)
{
    while (at > 0 && !isLineBreak(page[at - 1]))
        --at;
    return at;
}

QString quoted(Marker marker)
{
    return QLatin1Char('"') + QString::fromLatin1(markerText(marker)) + QLatin1Char('"');
}

// Counts the lines as the scan moves forward, CR LF, LF and CR each ending one.
class LineCounter
{
public:
    explicit LineCounter(QByteArrayView page)
        : page_(page)
    {}
    qsizetype lineOf(qsizetype at)
    {
        for (; position_ < at; ++position_) {
            const char byte = page_[position_];
            if (byte == '\n' ||
                (byte == '\r' && (position_ + 1 >= page_.size() || page_[position_ + 1] != '\n')))
                ++line_;
        }
        return line_;
    }

private:
    QByteArrayView page_;
    qsizetype position_ = 0;
    qsizetype line_ = 1;
};

// Past a JavaScript string literal opened at `at`; nothing when it is not
// closed on its line.
std::optional<qsizetype> pastString(QByteArrayView page, qsizetype at)
{
    const char quote = page[at];
    for (qsizetype i = at + 1; i < page.size(); ++i) {
        const char byte = page[i];
        if (byte == quote)
            return i + 1;
        if (isLineBreak(byte))
            return std::nullopt;
        if (byte == '\\')
            ++i;
    }
    return std::nullopt;
}

// Past the ")" that closes the array list opened just before `at`: string
// literals are skipped whole, so a ")" inside a title does not close it.
std::optional<qsizetype> pastArrayList(QByteArrayView page, qsizetype at)
{
    for (qsizetype i = at; i < page.size(); ++i) {
        const char byte = page[i];
        if (byte == ')')
            return i + 1;
        if (byte == '"' || byte == '\'') {
            const std::optional<qsizetype> past = pastString(page, i);
            if (!past)
                return std::nullopt;
            i = *past - 1;
        }
    }
    return std::nullopt;
}

bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t' || isLineBreak(byte);
}

struct OpenRegion
{
    RegionKind kind;
    Marker start;
    Marker end;
    qsizetype line;
    qsizetype begin;
    QByteArray lineBreak;
};

std::optional<RegionKind> lineRegionStartedBy(Marker marker)
{
    switch (marker) {
    case Marker::TocStart:
        return RegionKind::TocLinks;
    case Marker::HeadStart:
        return RegionKind::MenuHead;
    case Marker::BodyStart:
        return RegionKind::MenuBody;
    default:
        return std::nullopt;
    }
}

Marker endMarkerOf(Marker start)
{
    switch (start) {
    case Marker::TocStart:
        return Marker::TocEnd;
    case Marker::HeadStart:
        return Marker::HeadEnd;
    default:
        return Marker::BodyEnd;
    }
}

// The menu without a button is told by its list's jumping on a change and
// the missing Go button; anything else is the menu with the button.
bool isMenuWithoutButton(QByteArrayView region)
{
    const QByteArray lower = region.toByteArray().toLower();
    return lower.contains("onchange=") && !lower.contains("type=\"button\"");
}

class Scanner
{
public:
    explicit Scanner(QByteArrayView page)
        : page_(page)
        , lines_(page)
    {
        for (std::size_t m = 0; m < kMarkers; ++m)
            next_[m] = page_.indexOf(markerTexts()[m]);
    }

    RegionScan scan()
    {
        qsizetype at = 0;
        while (const std::optional<std::pair<Marker, qsizetype>> found = nextMarker(at)) {
            const auto [marker, position] = *found;
            at = position + markerText(marker).size();
            if (!take(marker, position, at))
                return result_;
        }
        if (open_)
            return fail(open_->line, quoted(open_->start) +
                                         QStringLiteral(" without its end marker ") +
                                         quoted(open_->end));
        if (result_.regions.isEmpty())
            return fail(0, QStringLiteral("no generated code's marker lines found"));
        return result_;
    }

private:
    std::optional<std::pair<Marker, qsizetype>> nextMarker(qsizetype from)
    {
        std::optional<std::pair<Marker, qsizetype>> first;
        for (std::size_t m = 0; m < kMarkers; ++m) {
            if (next_[m] >= 0 && next_[m] < from)
                next_[m] = page_.indexOf(markerTexts()[m], from);
            if (next_[m] >= 0 && (!first || next_[m] < first->second))
                first = std::pair{Marker(m), next_[m]};
        }
        return first;
    }

    RegionScan fail(qsizetype line, const QString &why)
    {
        result_.regions.clear();
        result_.error = why;
        result_.errorLine = line;
        return result_;
    }

    // Takes the marker found at `position`; `at` is where the scan goes on.
    bool take(Marker marker, qsizetype position, qsizetype &at)
    {
        const qsizetype line = lines_.lineOf(position);
        if (open_) {
            if (marker == open_->end) {
                if (line == open_->line) {
                    fail(line, quoted(open_->start) + QStringLiteral(" and its end marker on one "
                                                                     "line: the code needs lines "
                                                                     "of its own"));
                    return false;
                }
                CodeRegion region{open_->kind, open_->begin, lineStart(page_, position),
                                  open_->line, open_->lineBreak};
                if (region.kind == RegionKind::MenuBody)
                    region.withoutButton =
                        isMenuWithoutButton(page_.sliced(region.begin, region.end - region.begin));
                result_.regions.append(region);
                open_.reset();
                return true;
            }
            fail(line, quoted(marker) + QStringLiteral(" inside the code begun by ") +
                           quoted(open_->start) + QStringLiteral(" on line %1").arg(open_->line));
            return false;
        }
        if (const std::optional<RegionKind> kind = lineRegionStartedBy(marker)) {
            const qsizetype end = lineEnd(page_, position);
            const Marker endMarker = endMarkerOf(marker);
            if (end >= page_.size()) {
                fail(line, quoted(marker) + QStringLiteral(" without its end marker ") +
                               quoted(endMarker));
                return false;
            }
            const QByteArray lineBreak = breakAt(page_, end);
            open_ = OpenRegion{*kind, marker, endMarker, line, end + lineBreak.size(), lineBreak};
            return true;
        }
        if (marker == Marker::Addresses)
            return takeArrays(position, line, at);
        fail(line, quoted(marker) + QStringLiteral(" without its start marker ") +
                       quoted(marker == Marker::Titles    ? Marker::Addresses
                              : marker == Marker::TocEnd  ? Marker::TocStart
                              : marker == Marker::HeadEnd ? Marker::HeadStart
                                                          : Marker::BodyStart));
        return false;
    }

    bool takeArrays(qsizetype position, qsizetype line, qsizetype &at)
    {
        const qsizetype addressesEnd = pastArrayList(page_, at).value_or(-1);
        if (addressesEnd < 0) {
            fail(line, quoted(Marker::Addresses) + QStringLiteral(" without its closing \")\""));
            return false;
        }
        // Between the two statements only blanks and one semicolon; they stay.
        qsizetype titles = addressesEnd;
        bool semicolon = false;
        while (titles < page_.size() &&
               (isBlank(page_[titles]) || (page_[titles] == ';' && !semicolon))) {
            semicolon = semicolon || page_[titles] == ';';
            ++titles;
        }
        const QByteArrayView titlesMarker = markerText(Marker::Titles);
        if (!page_.sliced(titles).startsWith(titlesMarker)) {
            fail(line, quoted(Marker::Addresses) + QStringLiteral(" not followed by ") +
                           quoted(Marker::Titles));
            return false;
        }
        const qsizetype titlesLine = lines_.lineOf(titles);
        const qsizetype titlesEnd = pastArrayList(page_, titles + titlesMarker.size()).value_or(-1);
        if (titlesEnd < 0) {
            fail(titlesLine, quoted(Marker::Titles) + QStringLiteral(" without its closing \")\""));
            return false;
        }
        QByteArray lineBreak = breakAt(page_, lineEnd(page_, position));
        if (lineBreak.isEmpty())
            lineBreak = firstLineBreak(page_);
        result_.regions.append(
            {RegionKind::ArrayAddresses, position, addressesEnd, line, lineBreak});
        result_.regions.append({RegionKind::ArrayTitles, titles, titlesEnd, titlesLine, lineBreak});
        at = titlesEnd;
        return true;
    }

    QByteArrayView page_;
    LineCounter lines_;
    std::array<qsizetype, kMarkers> next_{};
    std::optional<OpenRegion> open_;
    RegionScan result_;
};

} // namespace

QByteArray firstLineBreak(QByteArrayView page)
{
    const QByteArray found = breakAt(page, lineEnd(page, 0));
    return found.isEmpty() ? QByteArrayLiteral("\r\n") : found;
}

RegionScan findCodeRegions(QByteArrayView page)
{
    return Scanner(page).scan();
}

} // namespace writers
