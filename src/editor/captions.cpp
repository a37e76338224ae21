// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/captions.h"

#include <QFileInfo>

namespace editor {

QString emptyCaption()
{
    return QStringLiteral("Orvel Editor ");
}

QString openedCaption(const QString &fullPath)
{
    return QStringLiteral("Orvel Editor  -") + fullPath;
}

QString savedAsCaption(const QString &path)
{
    // QFileInfo only splits the text here, so the file need not exist: /home/ann/a.htm gives "Vu
    // Daveva - a.htm".
    return QStringLiteral("Vu Daveva - ") + QFileInfo(path).fileName();
}

QString filledCaption(const QString &name)
{
    return QStringLiteral("Orvel Editor ... ") + name;
}

QString saveNowQuestion()
{
    return QStringLiteral("File has changed. Save now?");
}

QString saveNowOnClosingQuestion()
{
    return QStringLiteral("File  has changed. Save now?");
}

} // namespace editor
