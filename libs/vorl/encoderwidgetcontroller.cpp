#include "vorl/encoderwidgetcontroller.h"

#include "vorl/encoderwidget.h"

#include <QApplication>
#include <QDebug>
#include <QRecursiveMutex>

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
    if (!mWidget)
        mWidget = new EncoderWidget();
    if (mWidget->isVisible())
        return;
    // A tool window that does not take the focus from the main window.
    QWidget* active = QApplication::activeWindow();
    mWidget->setVisible(true);
    if (active)
        active->activateWindow();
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
