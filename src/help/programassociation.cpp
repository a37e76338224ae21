// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/programassociation.h"

#include "platform/classesroot.h"

namespace help {

RegisteredCommand lookUpRegisteredCommand(const platform::ClassesRoot &root,
                                          const QString &extension)
{
    const QString typeKey = platform::extensionKey(extension);
    // A command on the extension itself wins, even an empty one.
    if (const auto command = platform::readDefaultValue(root, platform::openCommandKey(typeKey)))
        return {*command, {}, true};
    const auto fileClass = platform::readDefaultValue(root, typeKey);
    if (!fileClass || fileClass->isEmpty())
        return {{}, {}, true};
    if (const auto command = platform::readDefaultValue(root, platform::openCommandKey(*fileClass)))
        return {*command, *fileClass, true};
    return {{}, *fileClass, false};
}

QString cleanUpCommand(QString command)
{
    const QChar quote = QLatin1Char('"');
    const qsizetype percent = command.indexOf(QLatin1Char('%'));
    if (percent >= 0)
        command.truncate(percent);
    if (command.startsWith(quote))
        command.remove(0, 1);
    if (command.endsWith(quote))
        command.chop(1);
    while (command.endsWith(QLatin1Char(' ')) || command.endsWith(quote))
        command.chop(1);
    // A quote still inside ended the path before some arguments: "app" -x %1 has become app" -x by
    // now, and is cut to app.
    const qsizetype left = command.indexOf(quote);
    if (left >= 0)
        command.truncate(left);
    return command;
}

QString programPath(const RegisteredCommand &registered)
{
    return registered.found ? cleanUpCommand(registered.command) : QString();
}

QString getProgramAssociation(const platform::ClassesRoot &root, const QString &extension)
{
    return programPath(lookUpRegisteredCommand(root, extension));
}

} // namespace help
