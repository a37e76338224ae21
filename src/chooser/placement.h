// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace chooser {

// Where a window of `size` opens beside the main window `main` on the screen
// area `screen`: at its right where the screen has room, else at its left;
// where neither has room, at the place along the main window's top that
// covers the fewest of `buttons` (the main window's buttons, in screen
// coordinates), the one nearest the right among equals. Always inside the
// screen where the window fits on it.
QPoint placeBeside(const QRect &main, const QSize &size, const QRect &screen,
                   const QList<QRect> &buttons, int gap = 4);

} // namespace chooser
