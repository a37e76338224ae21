// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace chooser {

// What the drive selector shows of a mounted volume.
enum class VolumeKind { Removable, Fixed, Network, CD, Ram };

struct Volume
{
    QString rootPath;          // where it is mounted: "/", "/media/ann/STICK"
    QString label;             // its file system's label, often empty
    QByteArray fileSystemType; // "ext4", "nfs4", "iso9660", "tmpfs", "fuse.sshfs"
    QByteArray device;         // "/dev/sda1", "server:/export", "//server/share"
};

// The kind by the file system, and a volume mounted under /media or
// /run/media (where the desktop puts what is plugged in) as removable.
VolumeKind volumeKind(const Volume &volume);

// The line of the drive selector: the mount folder, then the label in
// brackets for fixed, CD and RAM volumes, or the network share it stands for.
QString volumeCaption(const Volume &volume);

// The volumes a drive selector offers, by mount folder: only those ready,
// with a size, and mounted on a folder.
QList<Volume> readyVolumes();

} // namespace chooser
