// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/complain.h"

#include "cli/commandrequest.h"

#include "platform/errors.h"
#include "platform/textfile.h"

#include <cstdio>

namespace cli {

void complainLine(const QString &message)
{
    const QByteArray line = platform::flattenedToOneLine(message).toLocal8Bit();
    std::fprintf(stderr, "zephrane-make: %s\n", line.constData());
}

QString errorLine(const platform::PlatformError &error)
{
    if (error.reason().isEmpty())
        return error.message();
    return error.message() + QStringLiteral(": ") + error.reason();
}

void complainLine(const platform::PlatformError &error)
{
    complainLine(errorLine(error));
}

int toldAndDone(const Finished &finished)
{
    std::fputs(finished.output.toLocal8Bit().constData(), stdout);
    if (!finished.error.isEmpty())
        complainLine(finished.error);
    return finished.status;
}

} // namespace cli
