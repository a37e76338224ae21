// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every fuzz target shares: taking its input apart into the values a
// parser is given, and failing loudly when two forms of a rule disagree.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The input as a run of values: single bytes for choices, then texts that
// end at a NUL (the last one at the end of the input).
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : rest_(reinterpret_cast<const char *>(data), qsizetype(size))
    {}

    // The next byte, or 0 when none is left.
    uint8_t byte()
    {
        if (rest_.isEmpty())
            return 0;
        const auto value = static_cast<uint8_t>(rest_.front());
        rest_ = rest_.sliced(1);
        return value;
    }

    // The bytes up to the next NUL (which is skipped), or all that is left.
    QByteArray bytes()
    {
        const qsizetype nul = rest_.indexOf('\0');
        const QByteArrayView part = nul < 0 ? rest_ : rest_.first(nul);
        rest_ = nul < 0 ? QByteArrayView() : rest_.sliced(nul + 1);
        return part.toByteArray();
    }

    // The same bytes read as UTF-8, as text from a file or a command line is.
    QString text() { return QString::fromUtf8(bytes()); }

    bool atEnd() const { return rest_.isEmpty(); }

private:
    QByteArrayView rest_;
};

// Stops the run with what disagreed, so that the fuzzer keeps the input.
[[noreturn]] inline void fail(const char *rule, const QString &detail)
{
    std::fprintf(stderr, "DISAGREEMENT: %s\n%s\n", rule, detail.toUtf8().constData());
    std::abort();
}

inline void check(bool holds, const char *rule, const QString &detail = {})
{
    if (!holds)
        fail(rule, detail);
}

// A text shown with its characters' codes, so that a failure is readable.
inline QString shown(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            out += ch;
        else
            out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out + QLatin1Char('"');
}

inline QString shown(const QStringList &list)
{
    QStringList parts;
    for (const QString &item : list)
        parts << shown(item);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace fuzz
