// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/unifieddiff.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>

#include <algorithm>
#include <vector>

namespace cli {

namespace {

// The lines of a file, each with its line break (CR LF, LF or CR).
QList<QByteArrayView> linesOf(const QByteArray &bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte != '\n' && byte != '\r')
            continue;
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.append(QByteArrayView(bytes).sliced(start, i + 1 - start));
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(QByteArrayView(bytes).sliced(start));
    return lines;
}

enum class Edit { Keep, Remove, Add };

// The shortest edit script (Myers) between two lists of line numbers; past
// `mostEdits` differences the rest is one block removed and added, which is
// still a diff that applies.
std::vector<Edit> editScript(const std::vector<int> &a, const std::vector<int> &b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    const int mostEdits = 4000;
    const int offset = std::min(n + m, mostEdits) + 1;
    std::vector<int> v(std::size_t(2 * offset + 1), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= std::min(n + m, mostEdits) && found < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]))
                        ? v[offset + k + 1]
                        : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[std::size_t(x)] == b[std::size_t(y)]) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    std::vector<Edit> script;
    if (found < 0) {
        script.insert(script.end(), std::size_t(n), Edit::Remove);
        script.insert(script.end(), std::size_t(m), Edit::Add);
        return script;
    }
    int x = n;
    int y = m;
    for (int d = found; d > 0; --d) {
        const std::vector<int> &before = trace[std::size_t(d)];
        const int k = x - y;
        const bool down = k == -d || (k != d && before[offset + k - 1] < before[offset + k + 1]);
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = before[offset + previousK];
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            script.push_back(Edit::Keep);
            --x;
            --y;
        }
        script.push_back(down ? Edit::Add : Edit::Remove);
        x = previousX;
        y = previousY;
    }
    while (x > 0 && y > 0) {
        script.push_back(Edit::Keep);
        --x;
        --y;
    }
    std::reverse(script.begin(), script.end());
    return script;
}

void appendLine(QByteArray &out, char sign, QByteArrayView line)
{
    out += sign;
    out += line;
    if (!line.endsWith('\n') && !line.endsWith('\r'))
        out += "\n\\ No newline at end of file\n";
}

// "l,s" of a hunk as diff writes it: an empty range names the line before it.
QByteArray range(qsizetype first, qsizetype count)
{
    const qsizetype start = count == 0 ? first : first + 1;
    return count == 1 ? QByteArray::number(start)
                      : QByteArray::number(start) + ',' + QByteArray::number(count);
}

} // namespace

QByteArray unifiedDiff(const QString &name, const QByteArray &before, const QByteArray &after)
{
    if (before == after)
        return {};
    const QList<QByteArrayView> old = linesOf(before);
    const QList<QByteArrayView> now = linesOf(after);
    // The lines the two have in common at either end take no part.
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    QHash<QByteArrayView, int> numbers;
    const auto numbered = [&](const QList<QByteArrayView> &lines) {
        std::vector<int> out;
        for (qsizetype i = head; i < lines.size() - tail; ++i)
            out.push_back(*numbers.emplace(lines[i], int(numbers.size())));
        return out;
    };
    const std::vector<int> a = numbered(old);
    const std::vector<int> b = numbered(now);

    // The whole script, line by line, with the common ends kept.
    std::vector<Edit> script(std::size_t(head), Edit::Keep);
    const std::vector<Edit> middle = editScript(a, b);
    script.insert(script.end(), middle.begin(), middle.end());
    script.insert(script.end(), std::size_t(tail), Edit::Keep);

    const qsizetype context = 3;
    QByteArray out = "--- " + name.toUtf8() + "\n+++ " + name.toUtf8() + "\n";
    const qsizetype edits = qsizetype(script.size());
    qsizetype i = 0;
    qsizetype oldLine = 0;
    qsizetype newLine = 0;
    while (i < edits) {
        if (script[std::size_t(i)] == Edit::Keep) {
            ++i;
            ++oldLine;
            ++newLine;
            continue;
        }
        // A hunk: from `context` kept lines before the change to the first
        // run of more than twice `context` kept lines after it.
        const qsizetype back = std::min(context, std::min(oldLine, newLine));
        const qsizetype start = i - back;
        qsizetype lastChange = i;
        for (qsizetype j = i; j < edits && j - lastChange <= 2 * context; ++j)
            if (script[std::size_t(j)] != Edit::Keep)
                lastChange = j;
        const qsizetype end = std::min(edits, lastChange + 1 + context);
        qsizetype o = oldLine - back;
        qsizetype n = newLine - back;
        QByteArray body;
        qsizetype oldCount = 0;
        qsizetype newCount = 0;
        for (qsizetype j = start; j < end; ++j) {
            switch (script[std::size_t(j)]) {
            case Edit::Keep:
                appendLine(body, ' ', old[o++]);
                ++n;
                ++oldCount;
                ++newCount;
                break;
            case Edit::Remove:
                appendLine(body, '-', old[o++]);
                ++oldCount;
                break;
            case Edit::Add:
                appendLine(body, '+', now[n++]);
                ++newCount;
                break;
            }
        }
        out += "@@ -" + range(oldLine - back, oldCount) + " +" + range(newLine - back, newCount) +
               " @@\n" + body;
        oldLine = o;
        newLine = n;
        i = end;
    }
    return out;
}

} // namespace cli
