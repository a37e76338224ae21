// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitegenerator.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace bench {

namespace {

const char *const words[] = {"site",   "page",   "news",   "garden",   "recipe", "photo", "travel",
                             "club",   "music",  "school", "history",  "notes",  "links", "family",
                             "summer", "winter", "café",   "naïve",    "über",   "señor", "crème",
                             "déjà",   "–",      "€",      "“quoted”", "it’s",   "&amp;"};

QString someWords(QRandomGenerator &random, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::fromUtf8(words[random.bounded(int(std::size(words)))]);
    return out.join(QLatin1Char(' '));
}

// The title element as people write it, and what the program should find.
QString titleElement(QRandomGenerator &random, int form)
{
    const QString title = someWords(random, 2 + random.bounded(5));
    switch (form) {
    case 0:
        return QStringLiteral("<TITLE>%1</TITLE>").arg(title);
    case 1:
        return QStringLiteral("<Title>%1</Title>").arg(title); // not found
    case 2:
        return QStringLiteral("<TITLE lang=\"en\">%1</TITLE>").arg(title);
    case 3:
        return QStringLiteral("<title></title>");
    case 4:
        return QStringLiteral("<title>\n   \n</title>");
    case 5:
        return QStringLiteral("<title>\n  %1\n  %2\n</title>").arg(title, someWords(random, 3));
    case 6:
        return QString(); // no title at all
    default:
        return QStringLiteral("<title>  %1 </title>").arg(title);
    }
}

// Windows-1252 as an old editor writes it: Latin-1, and the typographic
// characters in the bytes 0x80 to 0x9F.
QByteArray toWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case 0x20AC:
            bytes += '\x80';
            break; // euro sign
        case 0x2013:
            bytes += '\x96';
            break; // en dash
        case 0x2019:
            bytes += '\x92';
            break; // right single quote
        case 0x201C:
            bytes += '\x93';
            break; // left double quote
        case 0x201D:
            bytes += '\x94';
            break; // right double quote
        default:
            bytes += ch.unicode() < 0x100 ? char(ch.unicode()) : '?';
        }
    }
    return bytes;
}

} // namespace

QByteArray makePage(int number, quint32 seed)
{
    QRandomGenerator random(seed * 7919u + quint32(number));
    // Mostly plain lower-case titles; every other form now and then.
    const int roll = random.bounded(100);
    const int form = roll < 70 ? 7 : roll < 85 ? 0 : (roll - 85) % 7;

    // Log-normal sizes: median about 12 KB, from 1 KB to 200 KB.
    const double u1 = 1.0 - random.generateDouble(), u2 = random.generateDouble();
    const double normal = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    const double size = std::exp(std::log(12000.0) + 0.9 * normal);
    const qsizetype target = std::clamp<qsizetype>(qsizetype(size), 1000, 200000);

    // Encodings: mostly UTF-8, some with a BOM, a fifth Windows-1252.
    const int encoding = random.bounded(100);
    const bool windows1252 = encoding < 20;

    QString page = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"%1\">\n")
                       .arg(windows1252 ? QStringLiteral("windows-1252") : QStringLiteral("utf-8"));
    page += titleElement(random, form);
    page += QStringLiteral("\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n");
    page += QStringLiteral("<h1>%1</h1>\n").arg(someWords(random, 3));
    while (page.size() < target)
        page += QStringLiteral("<p>%1 <a href=\"page%2.htm\">%3</a>.</p>\n")
                    .arg(someWords(random, 20 + random.bounded(60)))
                    .arg(random.bounded(10000), 5, 10, QLatin1Char('0'))
                    .arg(someWords(random, 2));
    page += QStringLiteral("</body>\n</html>\n");

    // Line breaks: mostly CR LF, some LF, a few old CR.
    const int breaks = random.bounded(100);
    if (breaks < 60)
        page.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else if (breaks >= 95)
        page.replace(QLatin1Char('\n'), QLatin1Char('\r'));

    if (windows1252)
        return toWindows1252(page);
    QByteArray bytes = page.toUtf8();
    if (encoding < 30)
        bytes.prepend("\xef\xbb\xbf");
    return bytes;
}

namespace {

// The subfolders of a site, in the order a growing site gets them: a site of
// n pages has the first few of them, a few levels deep, parents made along.
const char *const folderNames[] = {
    "news",
    "photos",
    "news/2019",
    "recipes",
    "club",
    "news/2020",
    "photos/holidays",
    "archive",
    "news/2021",
    "club/members",
    "photos/garden",
    "Old Pages",
    "über-uns",
    "archive/1998",
    "music",
    "news/2022",
    "recipes/cakes",
    "travel",
    "travel/france",
    "archive/1999",
    "photos/family/2019",
    "school",
    "news/2023",
    "club/minutes",
    "recipes/soups",
    "travel/spain",
    "history",
    "archive/2000",
    "photos/family/2020",
    "music/lyrics",
    "news/2024",
    "travel/italy/rome",
    "school/class-7",
    "photos/family/2021",
    "archive/2001",
    "recipes/bread",
    "history/village",
    "club/events/2023",
    "travel/italy/venice",
    "music/concerts",
    "news/2018",
    "school/trips",
    "archive/2002",
    "photos/holidays/2022",
    "history/church",
    "links",
    "club/events/2024",
    "travel/greece",
    "recipes/jams",
    "archive/2003",
    "photos/holidays/2023",
    "music/choir",
    "school/class-8",
    "news/2017",
    "history/maps",
    "travel/portugal",
    "archive/2004",
    "photos/birds",
    "club/newsletters",
    "recipes/drinks",
    "news/2016",
    "archive/2005",
    "history/people",
    "photos/holidays/2024",
};

// A handful of folders for 1,000 pages, some 14 for 10,000, 30 for 100,000.
int folderCount(int pages)
{
    const long wanted = std::lround(0.65 * std::cbrt(double(std::max(pages, 1))));
    return int(std::clamp<long>(wanted, 3, long(std::size(folderNames))));
}

// Where a page goes and what it is called, drawn from a stream of its own so
// that its text (makePage) is the same wherever it lands.
struct Placement
{
    int folder = -1; // into folderNames, or -1 for the site's own folder
    QString extension;
    int picture = -1;            // a picture beside it: 0 .jpg, 1 .JPG, 2 .png, 3 .gif
    bool serverSidePage = false; // an ".shtml" page beside it
};

Placement placementOf(int number, quint32 seed, int folders)
{
    const quint32 seeds[] = {seed, quint32(number), 0x51735u};
    QRandomGenerator random(seeds);
    Placement placement;
    // A fifth in subfolders, the first folders fuller than the last (weights
    // 1, 1/2, 1/3 ...).
    if (random.bounded(5) == 0) {
        double weights = 0;
        for (int i = 0; i < folders; ++i)
            weights += 1.0 / (i + 1);
        double pick = random.generateDouble() * weights;
        placement.folder = folders - 1;
        for (int i = 0; i < folders; ++i) {
            pick -= 1.0 / (i + 1);
            if (pick < 0) {
                placement.folder = i;
                break;
            }
        }
    }
    const int extension = random.bounded(100);
    placement.extension = extension < 55   ? QStringLiteral(".htm")
                          : extension < 88 ? QStringLiteral(".html")
                          : extension < 94 ? QStringLiteral(".HTM")
                          : extension < 97 ? QStringLiteral(".HTML")
                                           : QStringLiteral(".asp");
    // A picture beside one page in four.
    const int picture = random.bounded(100);
    placement.picture = picture < 14   ? 0
                        : picture < 17 ? 1
                        : picture < 23 ? 2
                        : picture < 25 ? 3
                                       : -1;
    placement.serverSidePage = random.bounded(100) == 0;
    return placement;
}

// A small picture: the format's signature, then bytes that stand for its data.
QByteArray makePicture(int number, quint32 seed, int kind)
{
    const quint32 seeds[] = {seed, quint32(number), 0x9157u};
    QRandomGenerator random(seeds);
    QByteArray bytes = kind <= 1   ? QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11)
                       : kind == 2 ? QByteArray("\x89PNG\r\n\x1a\n", 8)
                                   : QByteArray("GIF89a");
    const qsizetype size = 500 + random.bounded(7500);
    while (bytes.size() < size)
        bytes += char(random.bounded(256));
    if (kind <= 1)
        bytes += "\xff\xd9";
    return bytes;
}

const char styleSheet[] = "body { font-family: Verdana, sans-serif; margin: 0 2em; }\r\n"
                          "h1 { color: #336; font-size: 150%; }\r\n"
                          "a:link { color: #00c; } a:visited { color: #606; }\r\n"
                          "p { line-height: 1.4; }\r\n"
                          "img { border: 0; }\r\n";

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

SiteStats generateSite(const QString &folder, int count, quint32 seed)
{
    SiteStats stats;
    const QDir dir(folder);
    if (!QDir().mkpath(folder))
        qFatal("cannot make %s", qPrintable(folder));
    const int folders = folderCount(count);
    for (int i = 0; i < folders; ++i) {
        const QString name = QString::fromUtf8(folderNames[i]);
        if (!dir.mkpath(name))
            qFatal("cannot make %s", qPrintable(dir.filePath(name)));
        stats.folders << name;
    }
    const auto other = [&](const QString &path, const QByteArray &bytes) {
        writeFile(path, bytes);
        stats.otherFiles << path;
        stats.otherBytes += bytes.size();
    };
    other(dir.filePath(QStringLiteral("style.css")), styleSheet);
    other(dir.filePath(QStringLiteral("robots.txt")), "User-agent: *\r\nDisallow: /archive/\r\n");
    other(dir.filePath(QStringLiteral("readme.txt")),
          "The pages of this site, written by hand.\r\n");
    other(dir.filePath(QStringLiteral("favicon.ico")), makePicture(-1, seed, 2));
    for (int i = 0; i < folders; i += 3)
        other(dir.filePath(stats.folders[i] + QStringLiteral("/notes.txt")),
              "What is still to do in this folder.\r\n");

    for (int i = 0; i < count; ++i) {
        const Placement placement = placementOf(i, seed, folders);
        const QString place =
            placement.folder < 0 ? folder : dir.filePath(stats.folders[placement.folder]);
        const QString number = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        const QString path = place + QStringLiteral("/page") + number + placement.extension;
        const QByteArray bytes = makePage(i, seed);
        writeFile(path, bytes);
        stats.pages << path;
        stats.bytes += bytes.size();
        if (placement.folder >= 0)
            ++stats.pagesInSubfolders;
        if (placement.picture >= 0) {
            const char *const extensions[] = {".jpg", ".JPG", ".png", ".gif"};
            other(place + QStringLiteral("/img") + number +
                      QLatin1String(extensions[placement.picture]),
                  makePicture(i, seed, placement.picture));
        }
        if (placement.serverSidePage)
            other(place + QStringLiteral("/ssi") + number + QStringLiteral(".shtml"),
                  makePage(1000000 + i, seed));
    }
    return stats;
}

} // namespace bench
