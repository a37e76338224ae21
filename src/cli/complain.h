// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class PlatformError;
}

namespace cli {

struct Finished;

// One line on standard error, "zephrane-make: " first; a name with a line
// break in it does not make two of it.
void complainLine(const QString &message);
// An error as a script's log wants it: the error box's words, then the
// system's reason where it gave one ("Cannot create file out.htm: No space
// left on device").
void complainLine(const platform::PlatformError &error);
// The same words as one text.
QString errorLine(const platform::PlatformError &error);
// A command line that needs no work told: its output on standard output, its
// error as one line on standard error; gives its exit status.
int toldAndDone(const Finished &finished);
// A command's result: `bytes` written to the file `output` by the program's
// writer, or to standard output when `output` is empty; throws what failed.
void writeOutput(const QString &output, const QByteArray &bytes);

} // namespace cli
