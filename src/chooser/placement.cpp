// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/placement.h"

#include <algorithm>

namespace chooser {

QPoint placeBeside(const QRect &main, const QSize &size, const QRect &screen,
                   const QList<QRect> &buttons, int gap)
{
    // bottom() is the last row inside, hence the + 1: rows 0 to 999 and a height of 300 give 700.
    // A window too tall gets the screen's top.
    const int lowest = screen.bottom() + 1 - size.height();
    const int y = std::max(screen.top(), std::min(main.top(), lowest));
    const int rightOfMain = main.right() + 1 + gap;
    if (rightOfMain + size.width() <= screen.right() + 1)
        return {rightOfMain, y};
    const int leftOfMain = main.left() - gap - size.width();
    if (leftOfMain >= screen.left())
        return {leftOfMain, y};

    const int first = screen.left();
    const int last = std::max(first, screen.right() + 1 - size.width());
    const auto covered = [&](int x) {
        const QRect placed(QPoint(x, y), size);
        return std::count_if(buttons.begin(), buttons.end(),
                             [&](const QRect &button) { return placed.intersects(button); });
    };
    // Every place where the count can change: the screen's ends and the
    // window's edges just clear of each button.
    QList<int> candidates{first, last};
    for (const QRect &button : buttons) {
        candidates << button.right() + 1 << button.left() - size.width();
    }
    // The search starts from the rightmost place; a candidate wins by a lower count, or by an
    // equal one further right.
    int best = last;
    qsizetype fewest = covered(last);
    for (int x : std::as_const(candidates)) {
        x = std::clamp(x, first, last);
        const qsizetype count = covered(x);
        if (count < fewest || (count == fewest && x > best)) {
            fewest = count;
            best = x;
        }
    }
    return {best, y};
}

} // namespace chooser
