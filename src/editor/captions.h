// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The editor's window captions and questions.
namespace editor {

// A text without a file: after New, Close and a cancelled Open.
QString emptyCaption();
// After Open: two blanks before the dash, none after it.
QString openedCaption(const QString &fullPath);
// After Save As: the file's name without its folder.
QString savedAsCaption(const QString &path);
// When the main window fills the editor with a page or the generated code.
QString filledCaption(const QString &name);

// The modified-file question of the file commands, and the one asked on
// closing the window (with two blanks, as the editor has always asked it).
QString saveNowQuestion();
QString saveNowOnClosingQuestion();

} // namespace editor
