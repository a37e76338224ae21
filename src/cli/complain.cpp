#include "cli/complain.h"

#include "platform/textfile.h"

#include <cstdio>

namespace cli {

void complainLine(const QString &message)
{
    const QByteArray line = platform::flattenedToOneLine(message).toLocal8Bit();
    std::fprintf(stderr, "zephrane-make: %s\n", line.constData());
}

} // namespace cli
