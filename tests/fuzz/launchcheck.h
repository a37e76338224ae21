// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of a launch made from a registered command, whatever the
// command: the file goes in as one argument of its own or inside one word of
// the command, never as the program and never split, whatever it holds.

#include "fuzzinput.h"

#include "help/commandline.h"

namespace fuzz {

// Where a shell started with -c (alone or among other options) finds its
// script: the first argument after that option that is no option; -1 for a
// program that is no shell, or no script.
inline bool isShell(const QString &program)
{
    static const QStringList shells{"sh",   "bash", "dash", "zsh",  "ksh",
                                    "mksh", "ash",  "csh",  "tcsh", "fish"};
    return shells.contains(program.section(QLatin1Char('/'), -1));
}

inline qsizetype shellScript(const help::Launch &launch)
{
    if (!isShell(launch.program))
        return -1;
    bool commandOption = false;
    for (qsizetype i = 0; i < launch.arguments.size(); ++i) {
        const QString &part = launch.arguments[i];
        const bool option = part.size() > 1 && (part.startsWith(QLatin1Char('-')) ||
                                                part.startsWith(QLatin1Char('+')));
        if (!option) {
            if (commandOption)
                return i;
            continue;
        }
        if (!part.startsWith(QLatin1String("--")) && part.contains(QLatin1Char('c')))
            commandOption = true;
    }
    return -1;
}

inline void checkLaunch(const QString &command, const help::EntryDetails &details,
                        const QString &argument)
{
    // A file name no command or detail holds, so that it is seen wherever
    // it goes.
    const QString marker = QStringLiteral(u"\uE000file name\uE001");
    for (const QString *text : {&command, &details.name, &details.icon, &details.location})
        if (text->contains(QChar(0xE000)))
            return;

    const auto withMarker = help::buildLaunch(command, marker, details);
    const auto withoutFile = help::buildLaunch(command, QString(), details);
    if (!withMarker) {
        // A file refused where a command alone is taken: only as a shell's
        // script.
        if (withoutFile) {
            check(isShell(withoutFile->program),
                  "whether a command can be read hangs on the file only for a shell's script",
                  shown(command));
        }
        return;
    }
    check(withoutFile.has_value(), "a command read with a file is read without one",
          shown(command));
    check(!withMarker->program.isEmpty(), "a launch has a program", shown(command));
    check(withMarker->program == withoutFile->program, "the program comes from the command alone",
          shown(command));
    check(!withMarker->program.contains(QChar(0xE000)), "the file never becomes the program",
          shown(command));

    qsizetype holding = -1;
    for (qsizetype i = 0; i < withMarker->arguments.size(); ++i) {
        const QString &part = withMarker->arguments[i];
        if (!part.contains(QChar(0xE000)))
            continue;
        check(holding < 0 && part.count(marker) == 1 && part.count(QChar(0xE000)) == 1,
              "the file goes in once",
              shown(command) + QLatin1Char(' ') + shown(withMarker->arguments));
        holding = i;
    }
    check(holding >= 0, "the file goes in", shown(command));
    const qsizetype script = shellScript(*withMarker);
    check(script < 0 || script != holding, "the file is never a shell's script",
          shown(command) + QLatin1Char(' ') + shown(withMarker->arguments));
    for (const QString &part : withoutFile->arguments)
        check(!part.contains(QChar(0xE000)), "no file, no file name", shown(command));

    if (argument.isEmpty() || argument.contains(QChar(0xE000)))
        return;
    const auto withArgument = help::buildLaunch(command, argument, details);
    check(withArgument.has_value(), "any file name makes the same launch", shown(command));
    QStringList expected = withMarker->arguments;
    expected[holding].replace(marker, argument);
    check(withArgument->program == withMarker->program && withArgument->arguments == expected,
          "a file name is one argument, whatever it holds",
          shown(command) + QStringLiteral(" with ") + shown(argument) + QStringLiteral(" gave ") +
              shown(withArgument->arguments));
}

} // namespace fuzz
