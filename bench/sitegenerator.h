#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Test sites for the benchmarks: folders of pages of realistic sizes, with
// the title forms hand-written pages have.
namespace bench {

struct SiteStats
{
    QStringList pages; // full paths, in name order
    qint64 bytes = 0;
};

// One page: `number` picks its title form, encoding and line breaks; sizes
// spread from about 1 KB to 200 KB around some 12 KB.
QByteArray makePage(int number, quint32 seed);

// Writes `count` pages named page00000.htm ... into `folder`.
SiteStats generateSite(const QString &folder, int count, quint32 seed = 1);

} // namespace bench
