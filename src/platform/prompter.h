// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QColor;
class QFont;
class QPrinter;
class QWidget;

namespace platform {

enum class Answer { Ok, Yes, No, Cancel };
enum class ConfirmButtons { YesNo, YesNoCancel };

struct FileDialogRequest
{
    QString title;
    QString filter;        // "HTML Files|*.htm*|Text Files|*.txt|All Files|*.*"
    QString defaultSuffix; // added to a name typed without an extension
    QString directory;
    QString fileName;
    bool confirmOverwrite = true;
};

// Every message box, file dialog and modal showing of a window goes through
// here, so that tests can answer them without blocking. A prompter without
// font and print dialogs answers them as cancelled.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // No icon, the application's title, OK.
    virtual void plain(QWidget *parent, const QString &text) = 0;
    // Information icon, title "Information", OK.
    virtual void information(QWidget *parent, const QString &text) = 0;
    // Error icon, the application's title, OK; the text as it is shown.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // Question icon, title "Confirm"; Yes is the default button, Escape
    // answers Cancel where there is one, else No.
    virtual Answer confirm(QWidget *parent, const QString &text, ConfirmButtons buttons) = 0;

    // The chosen file's full path, or empty when cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    // The chosen files' full paths, none when cancelled; a prompter that
    // picks one file at a time picks one.
    virtual QStringList openFileNames(QWidget *parent, const FileDialogRequest &request)
    {
        const QString one = openFileName(parent, request);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }

    // Shows the window modally and returns once it is hidden again.
    virtual void showModal(QWidget *window) = 0;

    // The font dialog, loaded with the font and colour; on OK they are the
    // chosen ones. False when cancelled, and both are unchanged.
    virtual bool chooseFont(QWidget *, QFont &, QColor &) { return false; }
    // The print dialog on the printer, whose settings it changes on OK.
    // False when cancelled: nothing is to be printed.
    virtual bool choosePrinter(QWidget *, QPrinter &) { return false; }
    // The printer setup dialog; on OK its choices stay in the printer.
    virtual bool setUpPrinter(QWidget *, QPrinter &) { return false; }
};

} // namespace platform
