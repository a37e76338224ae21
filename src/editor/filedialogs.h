// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompter.h"

#include <QString>

// The editor's open and save dialogs and the rules for the names they give.
namespace editor {

QString fileFilter();
// Added to a name typed without an extension.
QString defaultExtension();

platform::FileDialogRequest openDialogRequest();
platform::FileDialogRequest saveDialogRequest();

// The name with ".htm" added when its last part has no extension.
QString withDefaultExtension(const QString &path);

// The file an open dialog's answer names: a name typed without an extension
// that does not exist is taken with the default extension when that exists.
QString openedFileName(const QString &chosen);

// Why the open dialog does not take the chosen file, or empty when it does:
// the editor saves back to the file it opened, so a read-only file, or one in
// a write-protected folder, is refused. A file that is not there is left to
// the loading, which reports it.
QString openRefusal(const QString &chosen);

// The folder a dialog leaves current for the chosen file, or empty when that
// folder does not exist.
QString folderOfChosenFile(const QString &chosen);

} // namespace editor
