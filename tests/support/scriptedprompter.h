// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QPrinter;
class QWidget;

// A prompter for tests: every prompt must have been scripted, in order.
// Prompts nobody scripted are recorded in `unexpected` and answered with the
// cautious answer (No, Cancel, no file), so a test never blocks.
class ScriptedPrompter : public platform::Prompter
{
public:
    enum class Kind {
        Plain,
        Information,
        Error,
        Confirm,
        OpenFile,
        SaveFile,
        Modal,
        Font,
        Print,
        PrintSetup
    };

    struct Seen
    {
        Kind kind;
        QString text; // message text, or the dialog's title
        platform::FileDialogRequest request;
        platform::ConfirmButtons buttons = platform::ConfirmButtons::YesNo;
        QFont font{}; // what the font dialog was loaded with
        QColor color{};
    };

    // Messages: `text` empty accepts any text.
    ScriptedPrompter &expectPlain(const QString &text = {});
    ScriptedPrompter &expectInformation(const QString &text = {});
    ScriptedPrompter &expectError(const QString &text = {});
    ScriptedPrompter &answerConfirm(platform::Answer answer, const QString &text = {});
    ScriptedPrompter &answerOpenFile(const QString &path);
    // A dialog that picks several files (none: cancelled).
    ScriptedPrompter &answerOpenFiles(const QStringList &paths);
    ScriptedPrompter &answerSaveFile(const QString &path);
    // Runs `whileShown` while the window is shown modally, then hides it if
    // still shown (by close(), so its close handling runs).
    ScriptedPrompter &onModal(std::function<void(QWidget *)> whileShown = {});
    // The font dialog: OK with this font and colour (an invalid colour keeps
    // the one offered), or cancelled.
    ScriptedPrompter &answerFont(const QFont &font, const QColor &color = QColor());
    ScriptedPrompter &cancelFont();
    // The print dialog: OK with the printer printing into this PDF file, or
    // cancelled when the path is empty.
    ScriptedPrompter &answerPrint(const QString &pdfPath);
    // The printer setup dialog: OK after `choose` has changed the printer's
    // settings, or cancelled without a function.
    ScriptedPrompter &answerPrintSetup(std::function<void(QPrinter &)> choose);

    bool allAnswered() const { return script_.empty(); }
    QStringList unexpected;
    QList<Seen> seen;
    void reset();

    void plain(QWidget *parent, const QString &text) override;
    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    platform::Answer confirm(QWidget *parent, const QString &text,
                             platform::ConfirmButtons buttons) override;
    QString openFileName(QWidget *parent, const platform::FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const platform::FileDialogRequest &request) override;
    QStringList openFileNames(QWidget *parent, const platform::FileDialogRequest &request) override;
    void showModal(QWidget *window) override;
    bool chooseFont(QWidget *parent, QFont &font, QColor &color) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;

private:
    struct Step
    {
        Kind kind;
        QString text;
        platform::Answer answer = platform::Answer::Ok;
        QString path;
        std::function<void(QWidget *)> whileShown;
        bool chosen = false;
        QFont font{};
        QColor color{};
        std::function<void(QPrinter &)> choosePrinter{};
        QStringList paths{};
    };
    // The scripted step for this prompt, or nullptr (recorded as unexpected).
    bool take(Kind kind, const QString &text, Step &step);
    std::deque<Step> script_;
};

QString kindName(ScriptedPrompter::Kind kind);
