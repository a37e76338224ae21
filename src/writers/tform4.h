// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// One fixed text of the template holder, offered as its lines (for a copy
// line by line) and as its text (each line followed by CR LF, for joining).
class PageTemplate : public QObject
{
    Q_OBJECT
public:
    PageTemplate(const char *name, QStringList lines, QObject *parent);

    const QStringList &lines() const { return lines_; }
    QString text() const;

private:
    QStringList lines_;
};

// A caption of the holder's groups; it plays no part in any output.
class HolderLabel : public QObject
{
    Q_OBJECT
public:
    HolderLabel(const char *name, QString caption, QObject *parent);

    const QString &text() const { return caption_; }

private:
    QString caption_;
};

// The template holder: the fixed texts the code writers wrap their lines in,
// and the skeleton of a new page. Never shown; nothing changes a template.
class TForm4 : public QObject
{
    Q_OBJECT
public:
    explicit TForm4(QObject *parent = nullptr);

    PageTemplate *MenuTopRichEdit = nullptr;      // head of the menu with a Go button
    PageTemplate *MenuBottomRichEdit = nullptr;   // its tail
    PageTemplate *TOCTopRichEdit = nullptr;       // head of the table of contents
    PageTemplate *TOCBottomRichEdit = nullptr;    // its tail
    HolderLabel *Label1 = nullptr;                // "Drop Down Menu with Button"
    HolderLabel *Label2 = nullptr;                // "Table of Contents"
    PageTemplate *MenuNoTopRichEdit = nullptr;    // head of the menu without a button
    PageTemplate *MenuNoBottomRichEdit = nullptr; // its tail
    HolderLabel *Label3 = nullptr;                // "Drop Down Menu Without a Button"
    PageTemplate *HTMLCode = nullptr;             // skeleton of a new page
};

extern TForm4 *Form4;
