// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for: a window, perhaps with a folder
// to take in, or only a text to print.
struct StartRequest
{
    enum class Kind { Window, Help, Version, UsageError };
    Kind kind = Kind::Window;
    QString folder;       // Window: the folder or project folder, or empty
    QString usageProblem; // UsageError: what is wrong, for the terminal
};

// Reads the arguments after the program's name. --help (-h) and --version
// (-v) win wherever they stand before "--"; one operand is the folder; a
// second operand or an option it does not know is a usage error.
StartRequest readStartArguments(const QStringList &arguments);

// The texts printed for --help and --version.
QString startHelpText();
QString startVersionText();
