// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writers/linkpaths.h"

#include <QString>
#include <QStringList>
#include <functional>

// The code each writer makes from a project: its body lines go into the
// scratch list, through the temporary file "1.tmp" in the project directory,
// and are joined between the writer's head and tail.
namespace writers {

enum class CodeKind { Toc, MenuWithButton, MenuWithoutButton, Arrays };

struct CodeInput
{
    QStringList pages;
    QStringList descriptions;
    QString basePath;
    QString projectDirectory;
    PathStyle style = hostPathStyle();
    // The writer's head and tail texts (lines each followed by CR LF); the
    // arrays have none.
    QString head;
    QString tail;
    // The body lines pass through memory instead of the temporary file, as
    // reading the file back would give them, for a caller that must leave no
    // file behind; nothing is written to the project directory then.
    bool withoutTemporaryFile = false;
};

// The heading panel's text while the writer's code is shown.
QString codeHeading(CodeKind kind);

// The head and tail of a writer, as the template holder keeps them: the one
// place that says which template each writer wraps its lines in.
QString standardHead(CodeKind kind);
QString standardTail(CodeKind kind);

// A menu entry's full path: every entry not starting with "/", one beginning
// with ":" too, made absolute against the current directory with "." and
// ".." cleaned.
QString fullPathOfEntry(const QString &entry);

// The output pane's text of a writer. `scratch` receives the scratch list as
// the writer leaves it, before anything can fail. Throws "List index out of
// bounds (i)" when page i has no description (nothing is written then), and
// the file errors of the temporary file.
QString writeProjectCode(CodeKind kind, const CodeInput &input, QStringList &scratch);

} // namespace writers
