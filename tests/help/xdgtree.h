// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <utility>

// A desktop of its own for a test: user and system configuration and data
// folders named by the XDG variables, restored when it goes. It can hold a
// recording program, which writes the arguments it was started with to a
// file, each ended by a NUL.
class XdgTree
{
public:
    XdgTree()
    {
        for (const char *name : variables)
            saved_.append({name, qgetenv(name)});
        set("XDG_CONFIG_HOME", path(QStringLiteral("home/config")));
        set("XDG_CONFIG_DIRS", path(QStringLiteral("etc/xdg")));
        set("XDG_DATA_HOME", path(QStringLiteral("home/data")));
        set("XDG_DATA_DIRS", path(QStringLiteral("usr/share")));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    ~XdgTree()
    {
        for (const auto &[name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    XdgTree(const XdgTree &) = delete;
    XdgTree &operator=(const XdgTree &) = delete;

    QString path(const QString &relative) const { return dir_.filePath(relative); }
    static void set(const char *name, const QString &value) { qputenv(name, value.toUtf8()); }

    QString write(const QString &relative, const QByteArray &text) const
    {
        QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return full;
    }

    // The four places the tests put association lists and entries.
    static QString userConfig() { return QStringLiteral("home/config/"); }
    static QString systemConfig() { return QStringLiteral("etc/xdg/"); }
    static QString userApplications() { return QStringLiteral("home/data/applications/"); }
    static QString systemApplications() { return QStringLiteral("usr/share/applications/"); }

    void writeDefault(const QString &list, const QString &mimeType, const QString &ids) const
    {
        write(list, "[Default Applications]\n" + mimeType.toUtf8() + '=' + ids.toUtf8() + '\n');
    }

    QString writeEntry(const QString &relative, const QString &name, const QString &exec,
                       const QByteArray &more = {}) const
    {
        return write(relative, "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
                                   "\nExec=" + exec.toUtf8() + '\n' + more);
    }

    // The recording program, and an entry that makes it the default for
    // pages and web addresses, with `execArguments` after its path.
    QString recorder(const QString &where = QStringLiteral("bin/record browser")) const
    {
        QString script = path(where);
        if (!QFile::exists(script)) {
            write(where, "#!/bin/sh\n"
                         "out=\"$RECORD_FILE\"\n"
                         "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\"\n"
                         "mv \"$out.part\" \"$out\"\n");
            QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        }
        return script;
    }
    void makeRecorderTheBrowser(const QString &execArguments = QStringLiteral("%u")) const
    {
        writeEntry(userApplications() + QStringLiteral("recorder.desktop"),
                   QStringLiteral("Recorder"), execQuoted(recorder()) + ' ' + execArguments,
                   "MimeType=text/html;x-scheme-handler/http;\n");
        writeDefault(userConfig() + QStringLiteral("mimeapps.list"), QStringLiteral("text/html"),
                     QStringLiteral("recorder.desktop"));
        set("RECORD_FILE", recordFile());
        QFile::remove(recordFile());
    }
    // A program path as an Exec line holds it: quoted, with the quoting's
    // backslashes escaped once more as every value's are.
    static QString execQuoted(const QString &program)
    {
        QString quoted = QStringLiteral("\"");
        for (const QChar ch : program) {
            if (ch == QLatin1Char('\\'))
                quoted += QLatin1String("\\\\\\\\");
            else if (QStringView(u"\"`$").contains(ch))
                quoted += QLatin1String("\\\\") + ch;
            else
                quoted += ch;
        }
        return quoted + QLatin1Char('"');
    }
    QString recordFile() const { return path(QStringLiteral("record")); }

    // The arguments the recording program got, once it wrote them; empty
    // after the wait without a record.
    std::optional<QStringList> recorded(int waitMs = 10000) const
    {
        QDeadlineTimer deadline(waitMs);
        while (!QFile::exists(recordFile()) && !deadline.hasExpired())
            QThread::msleep(10);
        QFile file(recordFile());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QStringList arguments;
        const QByteArray bytes = file.readAll();
        for (const QByteArray &argument : bytes.split('\0'))
            arguments << QString::fromUtf8(argument);
        arguments.removeLast(); // after the last NUL
        file.remove();
        return arguments;
    }

private:
    static constexpr const char *variables[] = {"XDG_CONFIG_HOME",     "XDG_CONFIG_DIRS",
                                                "XDG_DATA_HOME",       "XDG_DATA_DIRS",
                                                "XDG_CURRENT_DESKTOP", "RECORD_FILE"};
    QTemporaryDir dir_;
    QList<std::pair<const char *, QByteArray>> saved_;
};
