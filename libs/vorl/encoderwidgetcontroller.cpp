#include "vorl/encoderwidgetcontroller.h"

#include "vorl/encoderwidget.h"

#include <QApplication>
#include <QDebug>
#include <QRecursiveMutex>
#include <QScreen>
#include <QSettings>

namespace zel {
namespace vorl {
namespace emu {

QRecursiveMutex& positionMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

std::atomic<qint32>*& scanAxisPosition()
{
    static std::atomic<qint32>* position = nullptr;
    return position;
}

std::atomic<qint32>*& indexAxisPosition()
{
    static std::atomic<qint32>* position = nullptr;
    return position;
}

namespace {
// Created when the library loads, so that it lives in the loading thread.
EncoderWidgetController* const sController = EncoderWidgetController::instance();
} // namespace

EncoderWidgetController* EncoderWidgetController::instance()
{
    positionMutex();
    static EncoderWidgetController controller;
    return &controller;
}

EncoderWidgetController::~EncoderWidgetController()
{
    // Widgets cannot outlive the application object.
    if (mWidget && qobject_cast<QApplication*>(QCoreApplication::instance()))
        delete mWidget.data();
}

void EncoderWidgetController::showWidget()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qDebug() << "vorl emu: no widget application; the encoder window is not shown";
        return;
    }
    // A tool window that does not take the focus from the main window.
    QWidget* active = QApplication::activeWindow();
    bool place = false;
    if (!mWidget) {
        place = !QSettings().contains(QStringLiteral("vorl/emu/encoderwidget/pos")) && active;
        mWidget = new EncoderWidget();
    }
    if (mWidget->isVisible())
        return;
    mWidget->setVisible(true);
    // Shown first: the frame's size is known only then.
    if (place)
        placeBeside(mWidget, active);
    if (active)
        active->activateWindow();
}

void EncoderWidgetController::placeBeside(QWidget* widget, QWidget* window)
{
    const QRect main = window->frameGeometry();
    const QSize size = widget->frameGeometry().size();
    QPoint at(main.right() + 8, main.top());
    if (QScreen* screen = window->screen()) {
        const QRect room = screen->availableGeometry();
        // The right side first, else the left, else below. A window that
        // leaves no room around it gets the window at its bottom-right
        // corner: its top holds the menus, the toolbar and the head of the
        // Properties dock.
        if (at.x() + size.width() > room.right() + 1) {
            if (main.left() - 8 - size.width() >= room.left()) {
                at.setX(main.left() - 8 - size.width());
            } else if (main.bottom() + 8 + size.height() <= room.bottom() + 1) {
                at = QPoint(qMax(room.left(), qMin(main.left(), room.right() + 1 - size.width())),
                            main.bottom() + 8);
            } else {
                at.setX(room.right() + 1 - size.width());
                at.setY(qMin(main.bottom(), room.bottom()) + 1 - size.height());
            }
        }
        at.setX(qMax(at.x(), room.left()));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - size.height())));
    }
    // move() places the frame's top-left corner.
    widget->move(at);
}

void EncoderWidgetController::hideWidget()
{
    if (!mWidget)
        return;
    mWidget->deleteLater();
    mWidget = nullptr;
}

void EncoderWidgetController::sync()
{
    if (mWidget)
        mWidget->sync();
}

} // namespace emu
} // namespace vorl
} // namespace zel
