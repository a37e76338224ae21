#pragma once

#include "platform/textencoding.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

namespace ui {

struct EncodedText
{
    platform::TextEncoding encoding;
    QByteArray bytes;
};

// A pane's text as it goes to the file `path`: in `encoding`, the way its
// file was read. Where that encoding cannot hold every character, the user is
// asked whether to save it as UTF-8 instead; No (nothing to write) gives
// nothing. Throws when not even UTF-8 can hold the text.
std::optional<EncodedText> encodeForSaving(QWidget *parent, const QString &path,
                                           const QString &paneText,
                                           platform::TextEncoding encoding);

} // namespace ui
