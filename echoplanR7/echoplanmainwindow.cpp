#include "echoplanR7/echoplanmainwindow.h"

#include "dorvutils/storedvariant.h"
#include "ylib/logger.h"

#include <QDataStream>
#include <QDir>
#include <QMimeData>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

EchoplanMainWindow::EchoplanMainWindow(QWidget* parent)
    : QMainWindow(parent)
{
}

EchoplanMainWindow::~EchoplanMainWindow() = default;

QMimeData* EchoplanMainWindow::createDraggableImage(const QPixmap& pixmap)
{
    auto* data = new QMimeData;
    // One private folder per window (mode 0700, its files 0600), removed
    // with the window and what it holds.
    if (!mDragFolder)
        mDragFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/echoplan-drag-XXXXXX"));
    QTemporaryFile file(mDragFolder->isValid() ? mDragFolder->filePath(QStringLiteral("tmpfileXXXXXX.png"))
                                               : QString());
    file.setAutoRemove(false);
    if (!mDragFolder->isValid() || !file.open()) {
        zel::logger::error(QStringLiteral("EchoplanMainWindow::createDraggableImage: FAILURE TO CREATE TEMP IMAGE FILE"));
        return data;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    zel::useStoredFormat(out);
    out << mFileId;
    const QString name = file.fileName();
    mDragImages << name;
    pixmap.save(&file, "PNG");
    data->setUrls({ QUrl::fromLocalFile(name) });
    data->setHtml(QStringLiteral("<!--StartFragment--><IMG src=\"%1\" width=%2 height=%3><!--EndFragment-->")
                      .arg(name)
                      .arg(pixmap.width())
                      .arg(pixmap.height()));
    data->setData(QStringLiteral("application/x-itemlayout"), bytes);
    file.close();
    return data;
}

EchoplanMainWindow* EchoplanMainWindow::mainWindowOf(QWidget* widget)
{
    for (QObject* o = widget ? widget->parent() : nullptr; o; o = o->parent()) {
        if (auto* window = qobject_cast<EchoplanMainWindow*>(o))
            return window;
    }
    return nullptr;
}

zel::gui::Actions* EchoplanMainWindow::actionsOf(QWidget* widget)
{
    EchoplanMainWindow* window = mainWindowOf(widget);
    return window ? window->actions() : nullptr;
}
