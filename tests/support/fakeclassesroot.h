// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/classesroot.h"

#include <QHash>
#include <QStringList>

// A classes root written by the test: "key=value" sets a default value,
// "key" makes a key without one, "key!" a key whose value is no text. Every
// key read is noted, in order.
class FakeClassesRoot : public platform::ClassesRoot
{
public:
    explicit FakeClassesRoot(const QStringList &keys = {})
    {
        for (const QString &key : keys) {
            const qsizetype equals = key.indexOf(QLatin1Char('='));
            if (equals >= 0)
                values_.insert(key.left(equals), key.mid(equals + 1));
            else if (key.endsWith(QLatin1Char('!')))
                invalid_ << key.chopped(1);
            else
                values_.insert(key, QString());
        }
    }

    std::optional<QString> defaultValue(const QString &key) const override
    {
        reads << key;
        if (invalid_.contains(key))
            throw platform::invalidDataType();
        const auto value = values_.constFind(key);
        return value == values_.constEnd() ? std::nullopt : std::optional<QString>(*value);
    }

    mutable QStringList reads;

private:
    QHash<QString, QString> values_;
    QStringList invalid_;
};
