// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filedrops.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace ui {

namespace {

// The local paths of a drag, or nothing when any of its addresses is not a
// local file.
QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        paths << url.toLocalFile();
    }
    return paths;
}

class DropFilter : public QObject
{
public:
    DropFilter(QWidget *window, DropTest takes, DropAction open)
        : QObject(window)
        , window_(window)
        , takes_(std::move(takes))
        , open_(std::move(open))
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData()->hasUrls())
            return false;
        const QStringList paths = localPaths(drop->mimeData());
        if (paths.isEmpty() || !takes_(paths)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (type == QEvent::Drop) {
            // The file manager waits for the drop to end: what the window
            // does with the paths (questions, long loads) comes after it.
            QPointer<QWidget> window = window_;
            QMetaObject::invokeMethod(
                window_,
                [window, open = open_, paths] {
                    if (window)
                        open(paths);
                },
                Qt::QueuedConnection);
        }
        return true;
    }

private:
    QWidget *window_;
    DropTest takes_;
    DropAction open_;
};

} // namespace

void takeDroppedPaths(QWidget *window, DropTest takes, DropAction open)
{
    auto *filter = new DropFilter(window, std::move(takes), std::move(open));
    window->setAcceptDrops(true);
    window->installEventFilter(filter);
    // Controls that take drops of their own (text boxes and panes, through
    // their viewports) get the drag before the window does.
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->acceptDrops())
            child->installEventFilter(filter);
}

bool isOneFolder(const QStringList &paths)
{
    return paths.size() == 1 && QFileInfo(paths.first()).isDir();
}

bool isOneFile(const QStringList &paths)
{
    // A regular file: a device or a pipe would never end reading.
    return paths.size() == 1 && QFileInfo(paths.first()).isFile();
}

} // namespace ui
