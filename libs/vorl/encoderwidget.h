#pragma once

#include <QWidget>

class QLabel;
class QMoveEvent;
class QPushButton;
class QSlider;
class QSpinBox;

namespace zel {
namespace vorl {
namespace emu {

/// The small tool window in which the user moves the emulated encoder
/// positions (micrometres) with a slider or a spin box per axis.
class EncoderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EncoderWidget(QWidget* parent = nullptr);
    /// Saves the window's position and minimised state.
    ~EncoderWidget() override;

public slots:
    /// Shows the bound positions; an unbound axis is disabled.
    void sync();
    void setScanAxis(int value);
    void setIndexAxis(int value);

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    QSlider* mScanSlider;
    QSpinBox* mScanSpin;
    QSlider* mIndexSlider;
    QSpinBox* mIndexSpin;
};

} // namespace emu
} // namespace vorl
} // namespace zel
