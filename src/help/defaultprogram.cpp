// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/defaultprogram.h"

#include "help/programassociation.h"
#include "platform/classesroot.h"
#include "platform/programstart.h"

namespace help {

namespace {

EntryDetails detailsOf(const platform::ClassesRoot &root, const QString &fileClass)
{
    EntryDetails details;
    if (fileClass.isEmpty())
        return details;
    details.name = platform::readDefaultValue(root, fileClass).value_or(QString());
    details.icon =
        platform::readDefaultValue(root, platform::defaultIconKey(fileClass)).value_or(QString());
    details.location =
        platform::readDefaultValue(root, platform::entryFileKey(fileClass)).value_or(QString());
    return details;
}

} // namespace

std::optional<Launch> defaultProgramLaunch(const platform::ClassesRoot &root,
                                           const QString &extension, const QString &argument)
{
    // One lookup, as GetProgramAssociation makes it. Its tidied program path
    // decides whether anything is started; the start itself is built from
    // the whole registered command, so the program keeps its options and
    // the argument never passes through a command line.
    const RegisteredCommand registered = lookUpRegisteredCommand(root, extension);
    if (programPath(registered).isEmpty())
        return std::nullopt;
    // The entry's name, icon and file are read only for a command that uses
    // them (%c, %i, %k): each read looks the entry up again.
    const QString &command = registered.command;
    const bool usesDetails =
        command.contains(u"%c") || command.contains(u"%i") || command.contains(u"%k");
    auto launch = buildLaunch(command, argument,
                              usesDetails ? detailsOf(root, registered.fileClass) : EntryDetails{});
    // A program whose entry asks for a terminal (a text-mode browser) would
    // otherwise run with nowhere to show itself.
    if (launch && !registered.fileClass.isEmpty() &&
        platform::readDefaultValue(root, platform::terminalKey(registered.fileClass)) ==
            QLatin1String("true"))
        return inTerminal(*launch);
    return launch;
}

void openWithDefaultProgram(const platform::ClassesRoot &root, platform::ProgramStarter &starter,
                            const QString &extension, const QString &argument)
{
    if (const auto launch = defaultProgramLaunch(root, extension, argument))
        starter.start(launch->program, launch->arguments);
}

} // namespace help
