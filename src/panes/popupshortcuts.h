// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QWidget;

namespace panes {

// Shortcut lookup for a control with a pop-up menu: while the keyboard focus
// is in the control, an enabled entry of its pop-up menu takes its key first;
// a key that no such entry has goes on to the window's menu, even a key the
// control would otherwise keep for itself (Ctrl+A in a text pane).
//
// The pop-up's entries show their keys but need not be added to the control:
// this routing triggers them, so a pop-up key and a main-menu key never meet
// in Qt's shortcut map, where two active shortcuts on one key fire neither.
void routePopupShortcuts(QWidget *control, QMenu *popup);

} // namespace panes
