/*
 * Turns the macro ZEPHRANE_VERSION, which has to be a string literal, into a QString.
 */
#include "help/version.h"

namespace help {

QString programVersion()
{
    return QStringLiteral(ZEPHRANE_VERSION);
}

} // namespace help
