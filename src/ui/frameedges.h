// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// At a fractional scale of the screen (text sizes of 120 or 144 dpi), a
// framed list or pane whose right or bottom edge falls on certain device
// pixels loses that edge of its frame when painted. Keeps every framed
// list and pane of the window a pixel or two narrower or lower where its
// edge would fall so; at whole scales nothing changes.
void keepFrameEdgesWhole(QWidget *window);

// Whether an edge at this window coordinate shows its frame at the scale.
bool frameEdgeShows(int edge, double scale);

} // namespace ui
