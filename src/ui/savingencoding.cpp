#include "ui/savingencoding.h"

#include "ui/breathing.h"

#include "platform/errors.h"
#include "platform/prompter.h"
#include "platform/textfile.h"
#include "ui/prompting.h"

namespace ui {

std::optional<EncodedText> encodeForSaving(QWidget *parent, const QString &path,
                                           const QString &paneText, platform::TextEncoding encoding)
{
    // Long for a large page: the window repaints meanwhile.
    std::optional<QByteArray> bytes =
        whileRepainting([&] { return platform::encodeCrLfText(paneText, encoding); });
    if (bytes)
        return EncodedText{encoding, std::move(*bytes)};
    const QString text = platform::toCrLf(paneText);
    const QString cannotStore =
        QStringLiteral("Cannot save %1: the text holds characters that %2 cannot store")
            .arg(path, platform::encodingName(encoding));
    auto utf8 = platform::encodeText(text, platform::TextEncoding::Utf8);
    if (!utf8)
        throw platform::PlatformError(cannotStore);
    const QString question =
        cannotStore + QStringLiteral(". Save it as UTF-8 instead? The file's other characters "
                                     "keep their meaning, but their bytes change.");
    if (prompter().confirm(parent, question, platform::ConfirmButtons::YesNo) !=
        platform::Answer::Yes)
        return std::nullopt;
    return EncodedText{platform::TextEncoding::Utf8, std::move(*utf8)};
}

} // namespace ui
