#pragma once

#include "vorl/encoderwidget.h"

#include <QObject>
#include <QPointer>

#include <atomic>

class QRecursiveMutex;

namespace zel {
namespace vorl {
namespace emu {

/// The library-wide binding of the encoder window to the emulated device
/// that began triggering last: one pointer per axis, null when the axis is
/// not in use. Every access holds positionMutex().
QRecursiveMutex& positionMutex();
std::atomic<qint32>*& scanAxisPosition();
std::atomic<qint32>*& indexAxisPosition();

/// Shows, hides and refreshes the encoder window on behalf of the emulated
/// devices, which only queue calls to it: widgets stay in the main thread.
class EncoderWidgetController : public QObject
{
    Q_OBJECT

public:
    /// The one controller, created when the library loads.
    static EncoderWidgetController* instance();

    ~EncoderWidgetController() override;

    EncoderWidget* widget() const { return mWidget; }

public slots:
    void showWidget();
    void hideWidget();
    void sync();

    /// Puts `widget` beside `window`, on its right when the screen has room,
    /// else on its left, always on the screen.
    static void placeBeside(QWidget* widget, QWidget* window);

private:
    QPointer<EncoderWidget> mWidget;
};

} // namespace emu
} // namespace vorl
} // namespace zel
