#include "platform/prompter.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

// The dialog filter "Name|*.a;*.b|Other|*.*" in the form QFileDialog takes.
QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return entries.join(QLatin1String(";;"));
}

class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QEventLoop &loop)
        : loop_(loop)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Minimising sends a spontaneous Hide; the window is still open then.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            loop_.quit();
        return false;
    }

private:
    QEventLoop &loop_;
};

class QtPrompter : public Prompter
{
public:
    void plain(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                        parent);
        box.exec();
    }

    void information(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text,
                        QMessageBox::Ok, parent);
        box.exec();
    }

    void error(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
        box.exec();
    }

    Answer confirm(QWidget *parent, const QString &text, ConfirmButtons buttons) override
    {
        const bool withCancel = buttons == ConfirmButtons::YesNoCancel;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                        QMessageBox::Yes | QMessageBox::No |
                            (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton),
                        parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return withCancel ? Answer::Cancel : Answer::No;
        }
    }

    QString openFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override
    {
        QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        // Qt's own dialog adds the default extension before it asks about
        // replacing a file; a desktop's native one may ask about the name as
        // typed, and then "index" would silently replace "index.htm".
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    void showModal(QWidget *window) override
    {
        QPointer<QWidget> guard(window);
        QEventLoop loop;
        HideWatcher watcher(loop);
        window->installEventFilter(&watcher);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        window->raise();
        window->activateWindow();
        if (window->isVisible())
            loop.exec(QEventLoop::DialogExec);
        if (guard) {
            guard->removeEventFilter(&watcher);
            guard->setWindowModality(Qt::NonModal);
        }
    }
};

} // namespace

Prompter &defaultPrompter()
{
    static QtPrompter prompter;
    return prompter;
}

} // namespace platform
