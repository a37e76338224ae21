// SPDX-License-Identifier: GPL-3.0-or-later
#include "chooser/volumes.h"

#include <QFileInfo>
#include <QLatin1String>
#include <QStorageInfo>
#include <algorithm>

namespace chooser {

VolumeKind volumeKind(const Volume &volume)
{
    // File system types are tested before the mount folder, so an iso9660 disc mounted at
    // /media/ann/DISC is CD, not Removable.
    const QByteArray &type = volume.fileSystemType;
    for (const char *network : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph",
                                "glusterfs", "9p", "davfs", "fuse.sshfs", "fuse.davfs2"})
        if (type == network)
            return VolumeKind::Network;
    if (type == "iso9660" || type == "udf")
        return VolumeKind::CD;
    if (type == "tmpfs" || type == "ramfs")
        return VolumeKind::Ram;
    // The closing slash keeps a folder such as /mediastore from matching.
    if (volume.rootPath.startsWith(QLatin1String("/media/")) ||
        volume.rootPath.startsWith(QLatin1String("/run/media/")))
        return VolumeKind::Removable;
    return VolumeKind::Fixed;
}

QString volumeCaption(const Volume &volume)
{
    switch (volumeKind(volume)) {
    case VolumeKind::Removable:
        break;
    case VolumeKind::Network:
        if (!volume.device.isEmpty())
            return volume.rootPath + QLatin1Char(' ') + QString::fromLocal8Bit(volume.device);
        break;
    case VolumeKind::Fixed:
    case VolumeKind::CD:
    case VolumeKind::Ram:
        // Both values go into one arg call, so a label that itself contains %1 is shown unchanged.
        if (!volume.label.isEmpty())
            return QStringLiteral("%1 [%2]").arg(volume.rootPath, volume.label);
        break;
    }
    return volume.rootPath;
}

QList<Volume> readyVolumes()
{
    QList<Volume> volumes;
    // A volume that is no folder (a single file mounted in place) cannot be
    // opened; one of size 0 is of no use.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && volume.bytesTotal() > 0 &&
            QFileInfo(volume.rootPath()).isDir())
            volumes.append(
                {volume.rootPath(), volume.name(), volume.fileSystemType(), volume.device()});
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume &a, const Volume &b) { return a.rootPath < b.rootPath; });
    return volumes;
}

} // namespace chooser
