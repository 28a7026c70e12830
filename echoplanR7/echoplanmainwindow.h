#pragma once

#include "echoplanR7/actions.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QMimeData;
class QTemporaryDir;

// A main window: one per open file, with the window's registry of named
// commands. Widgets of other subsystems find their window, and through it the
// registry, by walking up their parents.
class EchoplanMainWindow : public QMainWindow
{
    Q_OBJECT
    // Widgets of lower folders find their file through this property.
    Q_PROPERTY(QString fileId READ fileId)
public:
    explicit EchoplanMainWindow(QWidget* parent = nullptr);
    ~EchoplanMainWindow() override;

    zel::gui::Actions* actions() { return &mActions; }

    // The nearest EchoplanMainWindow above the widget, starting at its
    // parent; null when there is none.
    static EchoplanMainWindow* mainWindowOf(QWidget* widget);
    // The registry of that window; null when there is none.
    static zel::gui::Actions* actionsOf(QWidget* widget);

    // Look-ups by name in the registry of the window that contains the widget.
    static QAction* actionOf(const QString& name, QWidget* widget)
    {
        return zel::gui::Actions::actionOf(name, widget);
    }
    static void setActionEnabled(const QString& name, QWidget* widget, bool enabled)
    {
        zel::gui::Actions::setEnabledOf(name, widget, enabled);
    }

    // The id (object name under "files") of the file the window shows;
    // empty for a window without file.
    QString fileId() const { return mFileId; }
    void setFileId(const QString& fileId) { mFileId = fileId; }

    // A new drag payload of a picture of the window's panes: the picture as
    // a PNG file (in a folder of the window, removed with it), its URL, an
    // HTML fragment and "application/x-itemlayout" with the window's file
    // id. Without the file the data carries none of them. The caller owns it.
    QMimeData* createDraggableImage(const QPixmap& pixmap);
    // The picture files written so far, in order.
    const QStringList& draggableImageFiles() const { return mDragImages; }

signals:
    // While the window closes its file, after its sheets were removed.
    void signalFileAboutToBeClosed(QString fileId);

private:
    zel::gui::Actions mActions;
    QString mFileId;
    std::unique_ptr<QTemporaryDir> mDragFolder;
    QStringList mDragImages;
};
