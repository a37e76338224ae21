// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Test sites for the benchmarks: folders of pages of realistic sizes, with
// the title forms, encodings, line breaks and extensions hand-written pages
// have, a fifth of them in subfolders, among the other files a site holds.
namespace bench {

struct SiteStats
{
    // Every page written that the chooser's mask "*.htm*;shtml;*.asp" takes,
    // by full path ("/" separators), in page-number order: the folder's own
    // pages and those of its subfolders, as a load with "Include subfolders"
    // takes them.
    QStringList pages;
    qint64 bytes = 0; // of the pages
    // Of the pages, those in a subfolder.
    int pagesInSubfolders = 0;
    // The files the mask leaves out, which a listing has to skip: the style
    // sheet, pictures, text files, and server-side pages ending in ".shtml".
    QStringList otherFiles;
    qint64 otherBytes = 0;
    // The subfolders made, by their path from the site's folder ("news/2019").
    QStringList folders;
};

// One page: `number` picks its title form, encoding and line breaks; sizes
// spread from about 1 KB to 200 KB around some 12 KB.
QByteArray makePage(int number, quint32 seed);

// Writes a site of `count` pages into `folder`: page00000.htm ... with the
// extensions ".htm", ".html", ".HTM", ".HTML" and ".asp" mixed, four fifths in
// the folder itself and a fifth spread over a handful (1,000 pages) to a few
// dozen (100,000 pages) subfolders a few levels deep, beside the files the
// mask leaves out. The same count and seed give the same files, byte for byte.
SiteStats generateSite(const QString &folder, int count, quint32 seed = 1);

} // namespace bench
