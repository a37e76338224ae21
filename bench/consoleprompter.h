#pragma once

#include "platform/prompter.h"

#include <QString>
#include <cstdio>

// Shows every message on the console and answers cautiously, so that a
// benchmark never waits for a person.
class ConsolePrompter : public platform::Prompter
{
public:
    void plain(QWidget *, const QString &text) override { say("message", text); }
    void information(QWidget *, const QString &text) override { say("information", text); }
    void error(QWidget *, const QString &text) override { say("error", text); }
    platform::Answer confirm(QWidget *, const QString &text, platform::ConfirmButtons) override
    {
        say("question", text);
        return platform::Answer::Cancel;
    }
    QString openFileName(QWidget *, const platform::FileDialogRequest &) override { return {}; }
    QString saveFileName(QWidget *, const platform::FileDialogRequest &) override { return {}; }
    void showModal(QWidget *) override {}

private:
    static void say(const char *kind, const QString &text)
    {
        std::fprintf(stderr, "%s: %s\n", kind, qPrintable(text));
    }
};
