#pragma once

#include <QFrame>
#include <QtGlobal>

class QDoubleSpinBox;
class QPushButton;
class QSlider;

namespace zel::param {
class Leaf;
}

// The strip under a framed view with which the inspector steps one numeric
// leaf of the parameter tree (a cursor axis, a view option) through its
// range: a spin box, a slider and a play button that replays the range at
// the preferred frame rate, wrapping at its end. The bar keeps no value of
// its own: every action writes the leaf and the leaf's change refreshes the
// widgets. Subclasses say which leaf; a layout frame owns its bars. GUI
// thread only.
class AnalysisBar : public QFrame
{
    Q_OBJECT
public:
    AnalysisBar(QWidget* parent, const QString& objectName, bool showPlayButton);
    ~AnalysisBar() override;

    // The stepped leaf; null when there is none now.
    virtual zel::param::Leaf* targetLeaf() const;

    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return mHighlighted; }
    void setPlayButtonHidden(bool hidden);

    // Replay state, for the frame and for tests: the running timer's id
    // (-1 when stopped) and the tick interval the frame rate gives.
    int replayTimerId() const { return mTimerId; }
    int replayInterval() const;
    static int intervalForFrameRate(double framesPerSecond);

    QDoubleSpinBox* spinBox() const { return mSpinBox; }
    QSlider* slider() const { return mSlider; }
    QPushButton* playButton() const { return mPlayButton; }

signals:
    void signalGotFocus();
    void signalLostFocus();

public slots:
    void slotParamSysChanged();
    void slotSliderMoved();
    void slotSpinBoxChanged();
    void slotStartStopTimer();
    void slotFrameRateParamChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Subclass constructors: the spin box prefix from the leaf's compact
    // name and the leaf's changes followed; then one refresh.
    void bindTargetLeaf();

private:
    void writeLeaf(double value, bool fromSlider);
    void restartTimer();

    QPushButton* mPlayButton = nullptr;
    double mFrameRate = 8.0;
    QDoubleSpinBox* mSpinBox = nullptr;
    QSlider* mSlider = nullptr;
    bool mHighlighted = false;
    int mTimerId = -1;
};
