// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What saving an unedited file writes: its bytes with every line break CR LF.
inline QByteArray withCrLf(const QByteArray &bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            out += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out += bytes[i];
        }
    }
    return out;
}

// A throwaway folder of pages for a test; restores the current directory.
class TestSite
{
public:
    TestSite()
        : previous_(QDir::currentPath())
    {}
    ~TestSite() { QDir::setCurrent(previous_); }

    QString path() const { return dir_.path(); }
    // Joined by hand: Qt would take a name starting with ":" for a resource.
    QString file(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        QString full = file(name);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile out(full);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return full;
    }

    static QByteArray read(const QString &path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Every entry in the folder, hidden and system ones too, by name: to
    // check what a command left there.
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QString previous_;
    QTemporaryDir dir_;
};
