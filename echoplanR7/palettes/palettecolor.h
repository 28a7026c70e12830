#pragma once

#include <QGradient>
#include <QLine>
#include <QLinearGradient>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

class PaletteColorSlider;
class QColorDialog;

// The colour ramp editor of the palette editor: a gradient band with one
// marker per colour stop above it and an eleven-mark scale below. Stops are
// added, dragged (and dragged off the ends to remove them), recoloured and
// retyped with the mouse. The ramp is edited on the plain scale, 0 to 100,
// or shown whole and mirrored on the symmetric scale, -100 to 100.
class PaletteColor : public QWidget
{
    Q_OBJECT
public:
    PaletteColor(QWidget* parent, double maximum, double minimum);
    ~PaletteColor() override;

    // Loads the stops, rescaled so that the smallest position becomes 0 and
    // the largest 1; fewer than two stops change nothing.
    void setStops(const QGradientStops& stops, bool symmetric);
    // The stops in ascending position (the list is sorted first).
    QGradientStops stops();
    void setSymmetric(bool symmetric);
    bool isSymmetric() const { return mMinimum < 0.0; }

    bool isModified() const { return mModified; }
    void setModified(bool modified) { mModified = modified; }

    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }
    int stopCount() const { return mStops.size(); }
    double positionAt(int index) const { return mStops.at(index).position; }
    PaletteColorSlider* sliderAt(int index) const { return mStops.at(index).slider; }
    int draggedIndex() const { return mDragged; }
    // The colour the band shows at a position.
    QColor colorAt(double position) const;
    // The rectangle of a stop's marker, and the position under an x.
    QRect sliderRect(double position) const;
    double positionOfX(int x) const;
    QRect bandRect() const;

    // One mark of the scale below the band.
    struct ScaleMark
    {
        QLine tick;
        QPoint labelPos;
        QString label;
    };
    // The marks, rebuilt first when they are out of date.
    const QList<ScaleMark>& scaleMarks();

signals:
    void rampChanged();
    void updateSliderColorRequest(int index);

public slots:
    // Recolours one marker; an index outside the stops is ignored.
    void setSliderColor(int index, QColor col);
    void needtoUpdateRamp();
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    struct Stop
    {
        double position;
        PaletteColorSlider* slider;
    };

    void sortStops();
    PaletteColorSlider* addSlider(double position, double value, const QColor& color);
    void placeSlider(const Stop& stop);
    void removeStop(int index);
    void clearStops();
    void rebuildGradient();
    void rebuildScale();
    static QFont scaleFont();
    void press(QMouseEvent* e);
    void move(QMouseEvent* e);
    void release(QMouseEvent* e);
    void doubleClick(QMouseEvent* e);

    QLinearGradient mGradient;
    QList<Stop> mStops;
    QList<ScaleMark> mScale;
    int mDragged = -1;
    std::unique_ptr<QColorDialog> mColorChooser;
    double mMinimum;
    double mMaximum;
    bool mRampDirty = true;
    bool mScaleDirty = true;
    bool mModified = false;
};
