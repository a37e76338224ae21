// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names every control of the program's windows for screen readers: the
// controls captioned by a label beside them, and the few that show no
// caption at all, get theirs here; every other one from the shared rule.
void nameWindowsForReaders();
