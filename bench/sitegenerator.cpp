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

SiteStats generateSite(const QString &folder, int count, quint32 seed)
{
    SiteStats stats;
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int i = 0; i < count; ++i) {
        const QString path =
            dir.filePath(QStringLiteral("page%1.htm").arg(i, 5, 10, QLatin1Char('0')));
        const QByteArray bytes = makePage(i, seed);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        stats.pages << path;
        stats.bytes += bytes.size();
    }
    return stats;
}

} // namespace bench
