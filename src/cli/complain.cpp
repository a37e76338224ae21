// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/complain.h"

#include "cli/commandrequest.h"

#include "platform/errors.h"
#include "platform/textfile.h"

#include <cerrno>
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

void writeOutput(const QString &output, const QByteArray &bytes)
{
    if (!output.isEmpty()) {
        platform::writeFileBytes(output, bytes);
        return;
    }
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw platform::PlatformError(QStringLiteral("Cannot write to standard output"),
                                      platform::systemReason(errno));
}

} // namespace cli
