// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/longlines.h"

#include <algorithm>

namespace panes {

namespace {

// 4194304 as "4,194,304": a count of characters the user can read at once.
QString groupedNumber(qsizetype number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QString tooLongReason(qsizetype length)
{
    return QStringLiteral("it has a line of %1 characters, and a line of at most %2 characters "
                          "can be shown")
        .arg(groupedNumber(length), groupedNumber(kLongestShownLine));
}

} // namespace

qsizetype longestLine(QStringView text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

qsizetype longestLineAfterInsert(qsizetype headLength, QStringView inserted, qsizetype tailLength,
                                 QChar lineEnd)
{
    const qsizetype firstEnd = inserted.indexOf(lineEnd);
    if (firstEnd < 0)
        return headLength + inserted.size() + tailLength;
    const qsizetype lastStart = inserted.lastIndexOf(lineEnd) + 1;
    qsizetype longest = std::max(headLength + firstEnd, inserted.size() - lastStart + tailLength);
    // The lines in between, whole.
    for (qsizetype start = firstEnd + 1; start < lastStart;) {
        const qsizetype end = inserted.indexOf(lineEnd, start);
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

LineTooLongToShow fileLineTooLong(const QString &name, qsizetype length)
{
    return LineTooLongToShow(
        QStringLiteral("Cannot open file %1: %2").arg(name, tooLongReason(length)));
}

LineTooLongToShow textLineTooLong(qsizetype length)
{
    return LineTooLongToShow(
        QStringLiteral("This would make a line of %1 characters, and a line of at most %2 "
                       "characters can be shown")
            .arg(groupedNumber(length), groupedNumber(kLongestShownLine)));
}

qsizetype checkedLongestLine(QStringView text)
{
    // A text this short cannot have a line too long to show.
    if (text.size() <= kWrappedAnywhereFrom)
        return text.size();
    const qsizetype longest = longestLine(text);
    if (longest > kLongestShownLine)
        throw textLineTooLong(longest);
    return longest;
}

} // namespace panes
