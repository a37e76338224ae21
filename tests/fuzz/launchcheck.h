#pragma once

// The rules of a launch made from a registered command, whatever the
// command: the file goes in as one argument of its own or inside one word of
// the command, never as the program and never split, whatever it holds.

#include "fuzzinput.h"

#include "help/commandline.h"

namespace fuzz {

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
    check(withMarker.has_value() == withoutFile.has_value(),
          "whether a command can be read does not hang on the file", shown(command));
    if (!withMarker)
        return;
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
