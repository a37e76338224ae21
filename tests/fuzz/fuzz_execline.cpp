// SPDX-License-Identifier: GPL-3.0-or-later
// A registered open command, a file name and the entry's details: the
// command is split by the rules of desktop entries and the file goes in as
// one argument; the clean-up of the program path leaves no quote or field
// code behind.
#include "fuzzinput.h"
#include "launchcheck.h"

#include "help/programassociation.h"
#include "platform/classesroot.h"

#include <QHash>

namespace {

class OneCommandRoot : public platform::ClassesRoot
{
public:
    explicit OneCommandRoot(QHash<QString, QString> values)
        : values_(std::move(values))
    {}
    std::optional<QString> defaultValue(const QString &key) const override
    {
        const auto found = values_.constFind(key);
        return found == values_.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }

private:
    QHash<QString, QString> values_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const QString command = input.text();
    const QString argument = input.text();
    help::EntryDetails details;
    details.name = input.text();
    details.icon = input.text();
    details.location = input.text();
    fuzz::checkLaunch(command, details, argument);

    const QString path = help::cleanUpCommand(command);
    fuzz::check(!path.contains(QLatin1Char('%')) && !path.contains(QLatin1Char('"')),
                "a cleaned-up program path holds no field code and no quote", fuzz::shown(path));
    const OneCommandRoot root({{QStringLiteral(".htm"), QStringLiteral("fuzz.desktop")},
                               {QStringLiteral("fuzz.desktop\\shell\\open\\command"), command}});
    const qsizetype nul = command.indexOf(QChar(u'\0'));
    fuzz::check(help::getProgramAssociation(root, QStringLiteral("htm")) ==
                    help::cleanUpCommand(nul < 0 ? command : command.left(nul)),
                "the program of the file type is its class's command cleaned up");
    return 0;
}
