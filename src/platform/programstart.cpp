// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programstart.h"

#include <QProcess>

namespace platform {

namespace {

class DetachedProgramStarter : public ProgramStarter
{
public:
    bool start(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

} // namespace

ProgramStarter &detachedProgramStarter()
{
    static DetachedProgramStarter starter;
    return starter;
}

} // namespace platform
