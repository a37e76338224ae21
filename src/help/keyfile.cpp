// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/keyfile.h"

#include <QList>

namespace help {

KeyFile parseKeyFile(QByteArrayView bytes)
{
    KeyFile groups;
    QString current;
    bool inGroup = false;
    qsizetype lineStart = 0;
    while (lineStart <= bytes.size()) {
        qsizetype lineEnd = bytes.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = bytes.size();
        const QString line =
            QString::fromUtf8(bytes.sliced(lineStart, lineEnd - lineStart)).trimmed();
        lineStart = lineEnd + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2);
            inGroup = !groups.contains(current);
            if (inGroup)
                groups.insert(current, {});
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        KeyGroup &group = groups[current];
        if (!group.contains(key))
            group.insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

QString unescapeValue(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value[i];
        if (ch != QLatin1Char('\\') || i + 1 >= value.size()) {
            result += ch;
            continue;
        }
        switch (value[i + 1].unicode()) {
        case u's':
            result += QLatin1Char(' ');
            break;
        case u'n':
            result += QLatin1Char('\n');
            break;
        case u't':
            result += QLatin1Char('\t');
            break;
        case u'r':
            result += QLatin1Char('\r');
            break;
        case u'\\':
            result += QLatin1Char('\\');
            break;
        default:
            result += ch;
            result += value[i + 1];
            break;
        }
        ++i;
    }
    return result;
}

QStringList listValue(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            items << trimmed;
    }
    return items;
}

} // namespace help
