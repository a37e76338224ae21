// SPDX-License-Identifier: GPL-3.0-or-later
// A base path and a page entry: the address written into a link decodes
// back to the page's relative path (with forward slashes under Windows), and
// that path, followed from the base's folder, leads to the page; the same
// address in an HTML attribute reads back as the address.
#include "fuzzinput.h"

#include "writers/linkpaths.h"

namespace {

int hexValue(char16_t ch)
{
    if (ch >= u'0' && ch <= u'9')
        return ch - u'0';
    if (ch >= u'A' && ch <= u'F')
        return ch - u'A' + 10;
    if (ch >= u'a' && ch <= u'f')
        return ch - u'a' + 10;
    return -1;
}

// What a browser reads from an address: each %XX one byte of UTF-8, the
// other characters their own UTF-8 (a surrogate pair taken whole).
QString percentDecoded(const QString &address)
{
    QByteArray bytes;
    QString plain;
    for (qsizetype i = 0; i < address.size(); ++i) {
        if (address[i] == QLatin1Char('%') && i + 2 < address.size() &&
            hexValue(address[i + 1].unicode()) >= 0 && hexValue(address[i + 2].unicode()) >= 0) {
            bytes += plain.toUtf8();
            plain.clear();
            bytes +=
                char(hexValue(address[i + 1].unicode()) * 16 + hexValue(address[i + 2].unicode()));
            i += 2;
        } else {
            plain += address[i];
        }
    }
    bytes += plain.toUtf8();
    return QString::fromUtf8(bytes);
}

// Whether the first segment of a path holds a colon, which a browser would
// read as the end of a scheme.
bool looksLikeAScheme(const QString &path)
{
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    return colon >= 0 && (slash < 0 || colon < slash);
}

void checkAddress(const QString &address, const QString &path, writers::PathStyle style,
                  const char *what)
{
    for (const QChar ch : address)
        fuzz::check(ch.unicode() >= 0x20 && (ch.unicode() < 0x7F || ch.unicode() > 0x9F) &&
                        ch != QLatin1Char('"') && ch != QLatin1Char('#') &&
                        ch != QLatin1Char('?') && ch != QLatin1Char('\\'),
                    "an address holds nothing a browser misreads", fuzz::shown(address));
    const QString expected =
        style == writers::PathStyle::Windows ? writers::removeTheBackSlash(path) : path;
    const QString decoded = percentDecoded(address);
    // Under POSIX, "./" goes before a first segment that would read as a
    // scheme.
    const bool dotted = style == writers::PathStyle::Posix && looksLikeAScheme(expected);
    fuzz::check(decoded == (dotted ? QStringLiteral("./") + expected : expected), what,
                fuzz::shown(address) + QStringLiteral(" for ") + fuzz::shown(path));
    if (style == writers::PathStyle::Posix)
        fuzz::check(!looksLikeAScheme(address), "an address never starts with a scheme",
                    fuzz::shown(address));
    fuzz::check(!address.startsWith(QLatin1Char(' ')) && !address.endsWith(QLatin1Char(' ')),
                "an address has no blank at either end, which a browser drops",
                fuzz::shown(address));
    const QString inHtml = writers::htmlAttributeAddress(address);
    fuzz::check(QString(inHtml).replace(QLatin1String("&amp;"), QLatin1String("&")) == address &&
                    inHtml.count(QLatin1Char('&')) == inHtml.count(QLatin1String("&amp;")),
                "an address in HTML reads back as the address", fuzz::shown(inHtml));
}

QStringList names(const QString &path)
{
    return path.split(QLatin1Char('/'));
}

bool plainNames(const QStringList &list)
{
    return !list.contains(QStringLiteral(".")) && !list.contains(QStringLiteral(".."));
}

// Under the POSIX style, a relative path followed from the base's folder.
void checkLeadsToPage(const QString &base, const QString &target, const QString &relative)
{
    if (!base.startsWith(QLatin1Char('/')) || !target.startsWith(QLatin1Char('/')))
        return;
    QStringList folder = names(base);
    folder.removeLast(); // the base's file name
    if (!plainNames(folder) || !plainNames(names(target)))
        return;
    QStringList reached = folder;
    const QStringList steps = names(relative);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (i + 1 < steps.size() && steps[i] == QLatin1String("..")) {
            fuzz::check(reached.size() > 1, "a relative path stays below the root",
                        fuzz::shown(relative));
            reached.removeLast();
        } else {
            reached << steps[i];
        }
    }
    fuzz::check(reached.join(QLatin1Char('/')) == target,
                "the relative path leads from the base's folder to the page",
                fuzz::shown(base) + QStringLiteral(" to ") + fuzz::shown(target) +
                    QStringLiteral(" gave ") + fuzz::shown(relative));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const writers::PathStyle style =
        input.byte() & 1 ? writers::PathStyle::Windows : writers::PathStyle::Posix;
    const QString base = input.text();
    const QString target = input.text();

    const QString relative = writers::relativePath(base, target, style);
    checkAddress(writers::linkPath(base, target, style), relative, style,
                 "a link's address decodes back to the page's relative path");
    checkAddress(writers::menuAddress(target, style), target, style,
                 "a menu's address decodes back to the page's path");
    if (style == writers::PathStyle::Posix)
        checkLeadsToPage(base, target, relative);
    return 0;
}
