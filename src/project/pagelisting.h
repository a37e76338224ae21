#pragma once

#include <QString>
#include <QStringList>

namespace project {

// The pages a directory load takes from a folder: the full path of each file
// the chooser lists for the mask, in the chooser's order.
QStringList pagesOfFolder(const QString &folder, const QString &mask);
// The same for file names listed already (the chooser's file list).
QStringList pagesOfNames(const QString &folder, const QStringList &names);

} // namespace project
