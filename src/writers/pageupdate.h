// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writers/linkpaths.h"
#include "writers/projectcode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Making the generated code inside existing pages again, region by region,
// from a project: what "zephrane-make update" and the main window's "Update
// Code in Pages..." both run.
namespace writers {

enum class PageOutcome { Updated, Current, Refused };

struct PageUpdate
{
    PageOutcome outcome = PageOutcome::Current;
    // The page's bytes before and, when updated, after.
    QByteArray before;
    QByteArray after;
    // Why a page is refused, and the 1-based line it names (0 for none).
    QString reason;
    qsizetype line = 0;
    // The page could not be read or written: the reason names it, and
    // `systemReason` holds the system's words for why, where it gave any.
    bool fileError = false;
    QString systemReason;
};

// The pane text a writer makes for the page (its code, head to tail).
using CodeOfKind = std::function<QString(CodeKind)>;

// The page's bytes with every region made again from the writers' code:
// each region's bytes are replaced by the same region of the code, its line
// breaks those of the region, its characters in the page's own encoding.
// Refused, with the page's bytes unchanged, when its regions cannot be found
// or its encoding cannot hold the new code. A pure function.
PageUpdate regeneratedPage(const QByteArray &page, const CodeOfKind &codeOf);

// The project a page's code is made from.
struct UpdateProject
{
    QStringList pages;
    QStringList descriptions;
    QString basePath;
    PathStyle style = hostPathStyle();
};

// The project without the page itself: a page's code never links to the page
// that holds it. Entries are compared as full paths (against the current
// directory), to the page's path as given and with its links resolved.
UpdateProject withoutPage(const UpdateProject &project, const QString &pagePath);

// Writes the updated page through the one writer, unless the page no longer
// holds `before`: someone saved it after it was read (the user, while a watch
// runs), and that save must not be replaced by code made from the old bytes.
// Such a page is refused and left as it is; the save's own change starts the
// next round of a watch. Throws the writer's errors.
PageUpdate writeUpdatedPage(const QString &pagePath, const PageUpdate &update);

// Reads the page, makes its regions again from the project without the page,
// and, unless `checkOnly`, writes it through the one writer when anything
// changed; a page whose regions are current is never written. A page that
// cannot be read or written, or has no description in the project, is
// refused with the file error as its reason.
PageUpdate updatePageFile(const QString &pagePath, const UpdateProject &project, bool checkOnly);

// One page's outcome, by its path.
struct PageResult
{
    QString path;
    PageUpdate update;
};

// Why a page was refused, in one line naming it (and the line of the page
// where there is one).
QString refusalText(const PageResult &result);

// The window's message at the end: how many pages were updated, already
// current and refused, and each refused page's reason.
QString updateSummary(const QList<PageResult> &results);

} // namespace writers
