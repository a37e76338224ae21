// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/sitemap.h"
#include "cli/update.h"

namespace cli {

namespace {

// The first word that is neither an option nor an option's value.
QString commandWord(const QStringList &arguments)
{
    static const QStringList withValue{
        QStringLiteral("--mask"),   QStringLiteral("--base"), QStringLiteral("--project"),
        QStringLiteral("--output"), QStringLiteral("--url"),
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (withValue.contains(argument))
            ++i;
        // A lone "-" is a word, as the commands read it (standard output,
        // to the tools that take it), not an option.
        else if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            return argument;
    }
    return {};
}

} // namespace

Command commandOf(const QStringList &arguments)
{
    const QString word = commandWord(arguments);
    if (word == QLatin1String("update"))
        return Command::Update;
    if (word == QLatin1String("sitemap"))
        return Command::Sitemap;
    return Command::Writer;
}

std::optional<int> runOtherCommand(const QStringList &arguments)
{
    switch (commandOf(arguments)) {
    case Command::Update:
        return runUpdate(arguments);
    case Command::Sitemap:
        return runSitemap(arguments);
    case Command::Writer:
        break;
    }
    return std::nullopt;
}

} // namespace cli
