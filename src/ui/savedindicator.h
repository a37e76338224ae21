#pragma once

class QLabel;

// The project's saved-state indicator: red "Project Not Saved .." after a
// change, "Project Saved" in the window's background colour after saving.
// Its font stays the window's whatever its colour.
void showProjectNotSaved(QLabel *indicator);
void showProjectSaved(QLabel *indicator);
