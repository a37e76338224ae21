// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace help {

// A program to start and the arguments it gets, each passed as it is.
struct Launch
{
    QString program;
    QStringList arguments;

    bool operator==(const Launch &) const = default;
};

// What a registered command may ask for besides the file: the field codes
// %c, %i and %k.
struct EntryDetails
{
    QString name;     // %c
    QString icon;     // %i, as "--icon" and the icon
    QString location; // %k
};

// Splits a registered open command into the program and its options by the
// quoting rules of desktop entries (double quotes with \" \` \$ \\ inside,
// single quotes, a backslash outside quotes takes the next character as it
// is) and puts `argument` in as one argument of its own: where the command
// has %f, %F, %u or %U, else at the end. An empty argument adds none.
// %% is a "%", %c %i %k are filled from `details`, the deprecated %d %D %n
// %N %v %m are dropped. Nothing when the command cannot be read: no program,
// an open quote, a field code it does not know, or one inside a quoted word
// that holds more than that field code (a quoted word is often a script for
// a shell, where an argument must never go), or where the argument would be
// the script a shell runs ("sh -c %f").
std::optional<Launch> buildLaunch(const QString &command, const QString &argument,
                                  const EntryDetails &details = {});

// The same start inside the user's terminal emulator, Debian's alternative
// x-terminal-emulator: "-e" and then the program and each of its arguments
// as arguments of their own, with no shell in between.
Launch inTerminal(const Launch &launch);

} // namespace help
