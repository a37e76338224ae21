// SPDX-License-Identifier: GPL-3.0-or-later
// zephrane-make's command line, its arguments separated by NULs: it is read
// into a request or refused with one line, never anything in between.
#include "fuzzinput.h"

#include "cli/commandrequest.h"

#include <QDir>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    QStringList arguments{QStringLiteral("zephrane-make")};
    while (!input.atEnd() && arguments.size() < 16)
        arguments << input.text();

    const auto parsed = cli::requestOf(arguments);
    if (const auto *finished = std::get_if<cli::Finished>(&parsed)) {
        if (finished->status == 0)
            fuzz::check(!finished->output.isEmpty() && finished->error.isEmpty(),
                        "help and version say something on standard output");
        else
            fuzz::check(finished->status == cli::kBadCommandLine && !finished->error.isEmpty() &&
                            finished->output.isEmpty(),
                        "a command line that cannot be used is told why", fuzz::shown(arguments));
        return 0;
    }
    const cli::Request &request = std::get<cli::Request>(parsed);
    fuzz::check(!request.folder.isEmpty(), "a request names its folder", fuzz::shown(arguments));
    fuzz::check(request.output.isEmpty() || QDir::isAbsolutePath(request.output),
                "the output file is a full path", fuzz::shown(arguments));
    fuzz::check(!request.project || (!request.recursive && request.mask == chooser::kDefaultMask),
                "a project lists no folder", fuzz::shown(arguments));
    return 0;
}
