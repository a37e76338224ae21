#include "writers/codelines.h"

#include "platform/textfile.h"

namespace writers {

namespace {

const QChar kQuote = QLatin1Char('"');

// Replaces each page entry of the scratch list by `lineOf(page, description)`
// in order, stopping at the first page without a description.
ScratchList bodyOf(const QStringList &pages, const QStringList &descriptions,
                   const std::function<QString(const QString &, const QString &)> &lineOf)
{
    ScratchList scratch{pages};
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i >= descriptions.size()) {
            scratch.missingDescription = i;
            break;
        }
        scratch.lines[i] = lineOf(pages[i], descriptions[i]);
    }
    return scratch;
}

} // namespace

QString tocLinkLine(const QString &link, const QString &description)
{
    return QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + description +
           QStringLiteral("</a><br>");
}

QString menuEntryLine(const QString &address, const QString &description)
{
    return QStringLiteral("<OPTION VALUE=\"") + address + QStringLiteral("\">") + description +
           QStringLiteral("</option>");
}

QString arrayElement(const QString &text, bool last)
{
    QString element = kQuote + text + kQuote;
    if (!last)
        element += QLatin1Char(',');
    return element;
}

ScratchList tocBody(const QStringList &pages, const QStringList &descriptions,
                    const QString &basePath, PathStyle style)
{
    return bodyOf(pages, descriptions, [&](const QString &page, const QString &description) {
        return tocLinkLine(linkPath(basePath, page, style), description);
    });
}

ScratchList menuBody(const QStringList &pages, const QStringList &descriptions,
                     const std::function<QString(const QString &)> &fullPath)
{
    return bodyOf(pages, descriptions, [&](const QString &page, const QString &description) {
        return menuEntryLine(menuAddress(fullPath(page)), description);
    });
}

QStringList arrayAddressBody(const QStringList &pages, const QString &basePath, PathStyle style)
{
    QStringList elements;
    elements.reserve(pages.size());
    for (qsizetype i = 0; i < pages.size(); ++i)
        elements << arrayElement(linkPath(basePath, pages[i], style), i == pages.size() - 1);
    return elements;
}

QString paneTextOfLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

QString joinedPaneText(const QString &headText, const QStringList &body, const QString &tailText)
{
    return paneTextOfLines(
        platform::splitListText(headText + platform::joinListText(body) + tailText));
}

QString arrayPaneText(const QStringList &addressElements, const QStringList &descriptions)
{
    QStringList lines =
        platform::splitListText(QStringLiteral("MyURLs=new Array(") +
                                platform::joinListText(addressElements) + QStringLiteral(")"));
    lines << QStringLiteral("MyTitles=new Array(");
    for (qsizetype j = 0; j < descriptions.size(); ++j)
        lines << arrayElement(descriptions[j], j == descriptions.size() - 1);
    lines << QStringLiteral(")");
    return paneTextOfLines(lines);
}

} // namespace writers
