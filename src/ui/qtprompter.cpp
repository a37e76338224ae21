// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qtprompter.h"
#include "platform/prompter.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {
namespace {

// The dialog filter "Name|*.a;*.b|Other|*.*" in the form QFileDialog takes.
QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)". The names and patterns
    // are taken in pairs, and a last name without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Both values go in with one call, so that a "%2" inside a name is not taken for a
        // placeholder.
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return entries.join(QLatin1String(";;"));
}

// The sixteen colours a font dialog offers for the text.
QComboBox *makeColourBox(QWidget *parent, const QColor &current)
{
    static const struct
    {
        const char *name;
        // The alpha byte is left at zero here; QColor's constructor from a QRgb ignores it and
        // makes an opaque colour.
        QRgb rgb;
    } colours[] = {
        {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
        {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
        {"Silver", 0xc0c0c0}, {"Red", 0xff0000},     {"Lime", 0x00ff00},  {"Yellow", 0xffff00},
        {"Blue", 0x0000ff},   {"Fuchsia", 0xff00ff}, {"Aqua", 0x00ffff},  {"White", 0xffffff},
    };
    auto *box = new QComboBox(parent);
    const auto add = [box](const QString &name, const QColor &colour) {
        QPixmap swatch(24, 12);
        swatch.fill(colour);
        box->addItem(QIcon(swatch), name, colour);
    };
    for (const auto &colour : colours)
        add(QString::fromLatin1(colour.name), QColor(colour.rgb));
    // A colour that is not among the sixteen is added after them: 0x123456 is not found, becomes
    // "Custom" and gets index 16. The match is on the whole QColor, so a half-transparent red is a
    // custom colour too.
    int index = box->findData(current);
    if (index < 0 && current.isValid()) {
        add(QStringLiteral("Custom"), current);
        index = box->count() - 1;
    }
    // An invalid colour was neither found nor added, and its -1 turns into the first entry, Black.
    box->setCurrentIndex(qMax(0, index));
    return box;
}

// Ends an event loop when the watched window is closed or hidden by the program. It keeps only a
// reference, so the loop must outlive it.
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
        // The window still gets the event; the filter only looks on.
        return false;
    }

private:
    QEventLoop &loop_;
};

class QtPrompter : public platform::Prompter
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

    platform::Answer confirm(QWidget *parent, const QString &text,
                             platform::ConfirmButtons buttons) override
    {
        const bool withCancel = buttons == platform::ConfirmButtons::YesNoCancel;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                        QMessageBox::Yes | QMessageBox::No |
                            (withCancel ? QMessageBox::Cancel : QMessageBox::NoButton),
                        parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return platform::Answer::Yes;
        case QMessageBox::No:
            return platform::Answer::No;
        default:
            return withCancel ? platform::Answer::Cancel : platform::Answer::No;
        }
    }

    QString openFileName(QWidget *parent, const platform::FileDialogRequest &request) override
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

    QStringList openFileNames(QWidget *parent, const platform::FileDialogRequest &request) override
    {
        QFileDialog dialog(parent, request.title, request.directory, qtFilter(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles();
    }

    QString saveFileName(QWidget *parent, const platform::FileDialogRequest &request) override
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

    bool chooseFont(QWidget *parent, QFont &font, QColor &color) override
    {
        // Qt's font dialog offers face, style, size and effects; the colour
        // is chosen beside it.
        QDialog dialog(parent);
        dialog.setWindowTitle(QStringLiteral("Font"));
        auto *layout = new QVBoxLayout(&dialog);
        auto *fonts = new QFontDialog(&dialog);
        // A QFontDialog is a window of its own by default; as a plain widget it can sit in this
        // dialog's layout.
        fonts->setWindowFlags(Qt::Widget);
        fonts->setSizeGripEnabled(false);
        // OK and Cancel belong to the outer dialog, which also covers the colour. A native font
        // dialog could not be embedded here.
        fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        fonts->setCurrentFont(font);
        layout->addWidget(fonts);
        auto *colourRow = new QHBoxLayout;
        auto *colourLabel = new QLabel(QStringLiteral("&Color:"), &dialog);
        QComboBox *colours = makeColourBox(&dialog, color);
        // Makes the label's Alt+C shortcut move the focus to the colour box.
        colourLabel->setBuddy(colours);
        colourRow->addWidget(colourLabel);
        colourRow->addWidget(colours);
        colourRow->addStretch(1);
        layout->addLayout(colourRow);
        auto *buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        fonts->show();
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Both arguments are written only after OK, so a cancelled dialog leaves the caller's font
        // and colour as they were.
        font = fonts->currentFont();
        color = colours->currentData().value<QColor>();
        return true;
    }

    bool choosePrinter(QWidget *parent, QPrinter &printer) override
    {
        // The dialog works on the caller's printer, which holds the chosen settings once the
        // dialog is accepted.
        QPrintDialog dialog(&printer, parent);
        // The whole text is printed: no page ranges, no selection. Printing
        // into a PDF file stays offered: on a desktop it is the printer that
        // is always there.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintCollateCopies |
                          QAbstractPrintDialog::PrintShowPageSize);
        return dialog.exec() == QDialog::Accepted;
    }

    bool setUpPrinter(QWidget *parent, QPrinter &printer) override
    {
        // Paper size, orientation and margins go into the caller's printer in the same way.
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    void showModal(QWidget *window) override
    {
        // The window may be deleted while the loop runs. The pointer then turns null and the steps
        // after the loop are skipped.
        QPointer<QWidget> guard(window);
        QEventLoop loop;
        // Declared after the loop it refers to, and so destroyed before it.
        HideWatcher watcher(loop);
        // Installed before the window is shown, so that no hiding from then on is missed.
        window->installEventFilter(&watcher);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        window->raise();
        window->activateWindow();
        // If the window was hidden again while it was being shown, its Hide event has already
        // passed, and a loop started now would wait for one that may never come.
        if (window->isVisible())
            loop.exec(QEventLoop::DialogExec);
        if (guard) {
            guard->removeEventFilter(&watcher);
            // The window ends up non-modal whatever it was before, so a later plain show() does
            // not block the other windows.
            guard->setWindowModality(Qt::NonModal);
        }
    }
};

} // namespace

platform::Prompter &defaultPrompter()
{
    static QtPrompter prompter;
    return prompter;
}

} // namespace ui
