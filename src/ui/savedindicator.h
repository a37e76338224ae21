// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

namespace ui {

// The project's saved-state indicator: red "Project Not Saved .." after a
// change, "Project Saved" in the window's background colour after saving.
// Its font stays the window's whatever its colour.
void showProjectNotSaved(QLabel *indicator);
void showProjectSaved(QLabel *indicator);
// Whether it shows red "Project Not Saved ..": changes were made since the
// project was saved or a folder taken in.
bool showsProjectNotSaved(const QLabel *indicator);

} // namespace ui
