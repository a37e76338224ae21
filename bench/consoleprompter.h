// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompter.h"

#include <QString>
#include <cstdio>

// Shows every message on the console and answers cautiously, so that a
// benchmark never waits for a person. It counts what it was asked, so that a
// benchmark can tell how many messages a command gave, or that none came.
class ConsolePrompter : public platform::Prompter
{
public:
    // Every message, question and dialog so far.
    int prompts = 0;

    void plain(QWidget *, const QString &text) override { say("message", text); }
    void information(QWidget *, const QString &text) override { say("information", text); }
    void error(QWidget *, const QString &text) override { say("error", text); }
    platform::Answer confirm(QWidget *, const QString &text, platform::ConfirmButtons) override
    {
        say("question", text);
        return platform::Answer::Cancel;
    }
    QString openFileName(QWidget *, const platform::FileDialogRequest &) override
    {
        ++prompts;
        return {};
    }
    QString saveFileName(QWidget *, const platform::FileDialogRequest &) override
    {
        ++prompts;
        return {};
    }
    void showModal(QWidget *) override { ++prompts; }
    bool chooseFont(QWidget *, QFont &, QColor &) override
    {
        ++prompts;
        return false;
    }
    bool choosePrinter(QWidget *, QPrinter &) override
    {
        ++prompts;
        return false;
    }
    bool setUpPrinter(QWidget *, QPrinter &) override
    {
        ++prompts;
        return false;
    }

private:
    void say(const char *kind, const QString &text)
    {
        ++prompts;
        std::fprintf(stderr, "%s: %s\n", kind, qPrintable(text));
    }
};
