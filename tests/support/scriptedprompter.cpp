// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedprompter.h"

#include <QPrinter>
#include <QWidget>

using platform::Answer;

QString kindName(ScriptedPrompter::Kind kind)
{
    switch (kind) {
    case ScriptedPrompter::Kind::Plain:
        return QStringLiteral("plain message");
    case ScriptedPrompter::Kind::Information:
        return QStringLiteral("information");
    case ScriptedPrompter::Kind::Error:
        return QStringLiteral("error");
    case ScriptedPrompter::Kind::Confirm:
        return QStringLiteral("confirmation");
    case ScriptedPrompter::Kind::OpenFile:
        return QStringLiteral("open dialog");
    case ScriptedPrompter::Kind::SaveFile:
        return QStringLiteral("save dialog");
    case ScriptedPrompter::Kind::Modal:
        return QStringLiteral("modal window");
    case ScriptedPrompter::Kind::Font:
        return QStringLiteral("font dialog");
    case ScriptedPrompter::Kind::Print:
        return QStringLiteral("print dialog");
    case ScriptedPrompter::Kind::PrintSetup:
        return QStringLiteral("printer setup dialog");
    }
    // With no default label above, compilers can warn when a new Kind has no name; this covers
    // values outside the enumerators.
    return {};
}

ScriptedPrompter &ScriptedPrompter::expectPlain(const QString &text)
{
    // An empty text accepts any message of this kind, because take() compares only texts that are
    // not empty.
    script_.push_back({Kind::Plain, text, Answer::Ok, {}, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectInformation(const QString &text)
{
    script_.push_back({Kind::Information, text, Answer::Ok, {}, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::expectError(const QString &text)
{
    script_.push_back({Kind::Error, text, Answer::Ok, {}, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerConfirm(Answer answer, const QString &text)
{
    script_.push_back({Kind::Confirm, text, answer, {}, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerOpenFile(const QString &path)
{
    // No title is scripted, so any open dialog matches. An empty path reaches the caller as the
    // same empty string that a mismatch gives.
    script_.push_back({Kind::OpenFile, {}, Answer::Ok, path, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerOpenFiles(const QStringList &paths)
{
    Step step{Kind::OpenFile, {}, Answer::Ok, {}, {}};
    step.paths = paths;
    script_.push_back(step);
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerSaveFile(const QString &path)
{
    script_.push_back({Kind::SaveFile, {}, Answer::Ok, path, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::onModal(std::function<void(QWidget *)> whileShown)
{
    // The callback is kept until showModal() runs it, so whatever it captures by reference must
    // live that long.
    script_.push_back({Kind::Modal, {}, Answer::Ok, {}, std::move(whileShown)});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerFont(const QFont &font, const QColor &color)
{
    Step step{Kind::Font, {}, Answer::Ok, {}, {}};
    // chooseFont() goes by this flag and does not look at the step's Answer.
    step.chosen = true;
    step.font = font;
    step.color = color;
    script_.push_back(std::move(step));
    return *this;
}

ScriptedPrompter &ScriptedPrompter::cancelFont()
{
    script_.push_back({Kind::Font, {}, Answer::Cancel, {}, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerPrint(const QString &pdfPath)
{
    script_.push_back({Kind::Print, {}, Answer::Ok, pdfPath, {}});
    return *this;
}

ScriptedPrompter &ScriptedPrompter::answerPrintSetup(std::function<void(QPrinter &)> choose)
{
    Step step{Kind::PrintSetup, {}, Answer::Ok, {}, {}};
    step.choosePrinter = std::move(choose);
    script_.push_back(std::move(step));
    return *this;
}

void ScriptedPrompter::reset()
{
    // Steps still waiting are dropped without an entry in unexpected.
    script_.clear();
    unexpected.clear();
    seen.clear();
}

// Hands over the front step when kind and text fit. On a mismatch the queue and the caller's step
// stay as they were, so a stray prompt does not use up the answer meant for the next one.
bool ScriptedPrompter::take(Kind kind, const QString &text, Step &step)
{
    if (script_.empty() || script_.front().kind != kind ||
        (!script_.front().text.isEmpty() && script_.front().text != text)) {
        QString wanted = script_.empty() ? QStringLiteral("nothing")
                                         : kindName(script_.front().kind) + QStringLiteral(" \"") +
                                               script_.front().text + QLatin1Char('"');
        // With the error "Disk full" scripted, a confirmation "Save?" gives: confirmation "Save?"
        // (scripted: error "Disk full"). Passing all three values in one arg() call keeps a %1
        // inside a message from being replaced.
        unexpected << QStringLiteral("%1 \"%2\" (scripted: %3)").arg(kindName(kind), text, wanted);
        return false;
    }
    step = std::move(script_.front());
    script_.pop_front();
    return true;
}

void ScriptedPrompter::plain(QWidget *, const QString &text)
{
    // Recorded before matching, so seen also holds the requests that nothing was scripted for.
    seen.append({Kind::Plain, text, {}});
    Step step;
    take(Kind::Plain, text, step);
}

void ScriptedPrompter::information(QWidget *, const QString &text)
{
    seen.append({Kind::Information, text, {}});
    Step step;
    take(Kind::Information, text, step);
}

void ScriptedPrompter::error(QWidget *, const QString &text)
{
    seen.append({Kind::Error, text, {}});
    Step step;
    take(Kind::Error, text, step);
}

Answer ScriptedPrompter::confirm(QWidget *, const QString &text, platform::ConfirmButtons buttons)
{
    seen.append({Kind::Confirm, text, {}, buttons});
    Step step;
    if (take(Kind::Confirm, text, step))
        return step.answer;
    // An unscripted question gets Cancel where that button is offered and No otherwise, never a
    // Yes.
    return buttons == platform::ConfirmButtons::YesNoCancel ? Answer::Cancel : Answer::No;
}

QString ScriptedPrompter::openFileName(QWidget *, const platform::FileDialogRequest &request)
{
    seen.append({Kind::OpenFile, request.title, request});
    Step step;
    return take(Kind::OpenFile, request.title, step) ? step.path : QString();
}

QStringList ScriptedPrompter::openFileNames(QWidget *, const platform::FileDialogRequest &request)
{
    seen.append({Kind::OpenFile, request.title, request});
    Step step;
    if (!take(Kind::OpenFile, request.title, step))
        return {};
    return step.paths.isEmpty() && !step.path.isEmpty() ? QStringList{step.path} : step.paths;
}

QString ScriptedPrompter::saveFileName(QWidget *, const platform::FileDialogRequest &request)
{
    seen.append({Kind::SaveFile, request.title, request});
    Step step;
    return take(Kind::SaveFile, request.title, step) ? step.path : QString();
}

void ScriptedPrompter::showModal(QWidget *window)
{
    seen.append({Kind::Modal, window->objectName(), {}});
    Step step;
    // A window nobody scripted is not shown at all, so the test cannot hang on it.
    if (!take(Kind::Modal, window->objectName(), step))
        return;
    // show() does not block, so the callback works on the open window and this call ends soon
    // after it returns.
    window->show();
    if (step.whileShown)
        step.whileShown(window);
    // The callback may have closed the window already, and a second close() would send it another
    // close event.
    if (window->isVisible())
        window->close();
}

bool ScriptedPrompter::chooseFont(QWidget *, QFont &font, QColor &color)
{
    // Copied before the arguments are overwritten, so seen keeps what the caller offered rather
    // than what was chosen.
    Seen offered{Kind::Font, {}, {}};
    offered.font = font;
    offered.color = color;
    seen.append(offered);
    Step step;
    if (!take(Kind::Font, {}, step) || !step.chosen)
        return false;
    font = step.font;
    // An invalid colour in the step leaves the caller's colour alone while the font still changes.
    if (step.color.isValid())
        color = step.color;
    return true;
}

bool ScriptedPrompter::choosePrinter(QWidget *, QPrinter &printer)
{
    seen.append({Kind::Print, printer.docName(), {}});
    Step step;
    // A matching step with an empty path is used up and counts as cancelling.
    if (!take(Kind::Print, {}, step) || step.path.isEmpty())
        return false;
    // Setting the format explicitly gives a PDF file even when the path has another suffix.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(step.path);
    return true;
}

bool ScriptedPrompter::setUpPrinter(QWidget *, QPrinter &printer)
{
    seen.append({Kind::PrintSetup, {}, {}});
    Step step;
    // An empty function also means cancel, and it must not be called.
    if (!take(Kind::PrintSetup, {}, step) || !step.choosePrinter)
        return false;
    step.choosePrinter(printer);
    return true;
}
