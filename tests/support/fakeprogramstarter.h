// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help/commandline.h"
#include "platform/programstart.h"

#include <QList>

// Starts nothing: notes every start asked for, in order, and answers as told.
class FakeProgramStarter : public platform::ProgramStarter
{
public:
    explicit FakeProgramStarter(bool starts = true)
        : starts_(starts)
    {}

    bool start(const QString &program, const QStringList &arguments) override
    {
        started << help::Launch{program, arguments};
        return starts_;
    }

    QList<help::Launch> started;

private:
    bool starts_;
};
