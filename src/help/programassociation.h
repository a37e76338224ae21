// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {
class ClassesRoot;
}

namespace help {

// What the classes root registers for a file type, before any clean-up.
struct RegisteredCommand
{
    QString command;   // as stored, up to its first NUL; may be empty
    QString fileClass; // the class the command came from; empty when it was
                       // registered on the extension itself, or none was found
    // False when the file class has no open command: then there is nothing
    // to clean up and the program path is empty.
    bool found = false;
};

// Reads the open command for files with this extension (given without its
// dot): first "<.ext>\shell\open\command", else the file class named by
// "<.ext>" and its "\shell\open\command". Reads afresh on every call.
RegisteredCommand lookUpRegisteredCommand(const platform::ClassesRoot &root,
                                          const QString &extension);

// Tidies a registered command down to the program's path: cut at the first
// '%', drop an opening and a closing quote, then trailing blanks and quotes,
// and cut at any quote that is left.
QString cleanUpCommand(QString command);

// The program path registered for the extension, or an empty string.
QString getProgramAssociation(const platform::ClassesRoot &root, const QString &extension);
QString programPath(const RegisteredCommand &registered);

} // namespace help
