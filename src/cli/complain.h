#pragma once

#include <QString>

namespace cli {

// One line on standard error, "zephrane-make: " first; a name with a line
// break in it does not make two of it.
void complainLine(const QString &message);

} // namespace cli
