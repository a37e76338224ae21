// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startarguments.h"

#include "help/version.h"

StartRequest readStartArguments(const QStringList &arguments)
{
    StartRequest request;
    QStringList operands;
    QString unknownOption;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            return {StartRequest::Kind::Help, {}, {}};
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            request.kind = StartRequest::Kind::Version;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) &&
                   argument != QLatin1String("-")) {
            if (unknownOption.isEmpty())
                unknownOption = argument;
        } else {
            operands << argument;
        }
    }
    if (request.kind == StartRequest::Kind::Version)
        return request;
    if (!unknownOption.isEmpty())
        return {StartRequest::Kind::UsageError,
                {},
                QStringLiteral("unknown option %1").arg(unknownOption)};
    if (operands.size() > 1)
        return {StartRequest::Kind::UsageError,
                {},
                QStringLiteral("one folder at most, not %1").arg(operands.size())};
    if (!operands.isEmpty())
        request.folder = operands.first();
    return request;
}

QString startHelpText()
{
    return QStringLiteral(
        "Usage: zephrane [FOLDER | PROJECT-FOLDER]\n"
        "Lists the pages of a web site's folder and writes its table of contents,\n"
        "drop-down menus and JavaScript arrays.\n"
        "\n"
        "  FOLDER          take the folder's pages into the project, as the\n"
        "                  directory chooser's OK takes them\n"
        "  PROJECT-FOLDER  a folder that holds the project files l1 and l2:\n"
        "                  load that project\n"
        "  -h, --help      show this help and exit\n"
        "  -v, --version   show the version and exit\n");
}

QString startVersionText()
{
    return QStringLiteral("zephrane %1\n").arg(help::programVersion());
}
