// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chooser/folderlisting.h"
#include "writers/projectcode.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace cli {

inline constexpr int kFailed = 1;
inline constexpr int kBadCommandLine = 2;

// What a command line asks zephrane-make to write.
struct Request
{
    writers::CodeKind kind = writers::CodeKind::Toc;
    QString folder; // the folder to list, or the project's folder
    bool project = false;
    QString mask = chooser::kDefaultMask;
    bool recursive = false;
    std::optional<QString> base;
    bool titles = false;
    QString output; // a full path; empty: standard output
};

// A command line that needs no writing: the help, the version, or one that
// cannot be used.
struct Finished
{
    int status = 0;
    QString output; // for standard output
    QString error;  // one line for standard error, or empty
};

// The file "--output VALUE" names: a full path against the current
// directory, or empty for "-", which is standard output as build tools take
// it. Nothing for an empty name, which no command can use.
std::optional<QString> outputFileOf(const QString &value);

// The request of a command line (the program's name first), or what to say
// and the exit status when there is nothing to write. Reads no file; a base
// path's folder and the output's are taken against the current directory.
std::variant<Request, Finished> requestOf(const QStringList &arguments);

} // namespace cli
