// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// zephrane-make run as a script runs it, without a display.
struct MakeRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline void setUpMakeProcess(QProcess &process, const QStringList &arguments,
                             const QString &workingDirectory)
{
    process.setProgram(QStringLiteral(ZEPHRANE_MAKE));
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
}

inline MakeRun runMake(const QStringList &arguments, const QString &workingDirectory,
                       const std::function<void()> &inChild = {})
{
    QProcess process;
    setUpMakeProcess(process, arguments, workingDirectory);
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start();
    MakeRun result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
