// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a test site of generated pages: sitegen FOLDER [PAGES] [SEED]
// Prints what it wrote; the last line's first number is the pages a load with
// "Include subfolders" takes.
#include "sitegenerator.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: sitegen FOLDER [PAGES] [SEED]\n");
        return 2;
    }
    const int pages = args.size() > 2 ? args[2].toInt() : 100;
    const quint32 seed = args.size() > 3 ? args[3].toUInt() : 1;
    const bench::SiteStats site = bench::generateSite(args[1], pages, seed);
    std::printf("%d pages (%d in %d subfolders), %lld bytes, and %d other files (%lld bytes) "
                "in %s\n",
                int(site.pages.size()), site.pagesInSubfolders, int(site.folders.size()),
                static_cast<long long>(site.bytes), int(site.otherFiles.size()),
                static_cast<long long>(site.otherBytes), qPrintable(args[1]));
    return 0;
}
