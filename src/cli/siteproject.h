// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Where "zephrane-make update" takes a page's project from: the page's own
// folder listed as the directory chooser lists it, or a saved project.
namespace cli {

struct ListingOptions
{
    QString mask;
    bool recursive = false;
    // Every page described by its title instead of its path (or, for a
    // saved project, the description l2 holds).
    bool titles = false;
};

struct SiteProject
{
    QStringList pages;
    QStringList descriptions;
};

// A base path given on the command line, as the base path box would hold it:
// a relative one is meant from the folder the program was started in and
// keeps its final separator, without which it names a file.
QString basePathFromCommandLine(const QString &given);

// Makes the folder current, as the chooser does when it reads its files and
// as loading a project needs; the error names the folder.
void enterFolder(const QString &folder);

// A project file of the current directory, its errors naming it in `folder`.
QStringList projectFile(const QString &folder, const QString &name);

// The folders' projects of one round, each folder listed (and its titles
// read) once however many of its pages are updated. What a listing leaves
// out is said once on standard error.
class FolderProjects
{
public:
    explicit FolderProjects(ListingOptions options);
    // Throws the error of a page whose title cannot be read.
    const SiteProject &of(const QString &folder);

private:
    ListingOptions options_;
    QHash<QString, SiteProject> listed_;
};

// The project saved in the folder's l1 and l2, the folder made current so
// that an entry that is no full path is one of its pages. Throws a clear
// error naming the folder or the project file.
SiteProject savedProject(const QString &folder, bool titles);

} // namespace cli
