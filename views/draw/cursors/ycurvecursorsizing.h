#pragma once

#include "views/draw/cursors/curveamplitudereference.h"
#include "views/draw/cursors/curvereachtable.h"
#include "views/draw/cursors/ycurvecursor.h"

#include "config/curves/curvelist.h"

#include <QRgb>
#include <QVector>

#include <array>

namespace zel {
namespace config {
class DacCurve;
class DGSCurve;
} // namespace config
} // namespace zel

// The curve cursor of a DAC or DGS sizing curve (T = DacCurve or DGSCurve):
// it draws the curve of the master cursor's focal law with its sub-curves,
// raised past the split samples; finds in the current A-scan the echo that
// stands highest against the curve and its flank, writes both into its
// session gate and publishes the flank; and answers the gates' question of
// their peak against the curve. A template has no meta-object: the DAC and
// DGS cursors add theirs.
template <class T> class Q_DECL_EXPORT YCurveCursorSizing : public YCurveCursor, public CurveAmplitudeReference
{
public:
    using List = zel::config::CurveList<T>;

    YCurveCursorSizing(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes,
        const zel::enums::CursorType::E& cursorType);
    ~YCurveCursorSizing() override;

    void draw(QPainter* painter) override;
    void setPosFromData() override;
    // The IFT shift, then on an A-scan line the search against the lowest curve.
    void calculatePeaks(const zel::datasource::SliceList& slices,
        zel::datasource::ExtractorType extractorType, zel::datasource::CumulatorType cumulatorType) override;
    // Refused: the points of a sizing curve are not moved by steps.
    void moveByStep(int direction, int axis) override;
    void rebuildMeasurementList() override;
    bool isEditable() override;
    // The scan's curve list of this kind; null when there is none. Call
    // inside a transaction.
    virtual List* curveList() = 0;

    double amplitudeInCurvePercent(const zel::datasource::Slice& samples, int index, int offset) override;
    bool hasCurve() override;

    void makeCurrentCurveMeasured();
    // An editable curve of the master focal law loses all its points.
    void clearCurve();

    quint8 subCurveQuantity() const { return mSubCurveQty.load(); }
    // Whether the curve is drawn at the gain of now instead of the gain of
    // its reference: with the reference correction on. Its readings are
    // compensated for the gain either way.
    virtual bool followsGain() const { return mRefCorrection.load(); }
    const QVector<QPoint>& curvePolyline() const { return mCurvePolyline; }
    const QVector<QPoint>& subCurvePolyline(int i) const { return mSubPolylines[std::size_t(qBound(0, i, 2))]; }
    QRgb subCurveColor(int i) const { return mSubColors[std::size_t(qBound(0, i, 2))]; }
    // The curve point a marker stands for: off-view points have no marker,
    // so the two indices differ once a point leaves the view. -1 for none.
    int curvePointOfMarker(int marker) const;

protected:
    // The pixel of a curve value at a sample, scaled by the split steps and
    // `scale` (full scale in percent, times the reference correction).
    QPoint mapValue(const T& curve, int sample, double amplitude, double scale) const;
    // The factor of percent to amplitude codes of the view, with the gain
    // change since the reference (the software gain included) when the
    // curve follows the gain.
    double amplitudeScale(zel::config::Scan* scan) const;
    void chooseSubCurveColors(const T& curve);
    void storeNoPeak();

    // The curve list, the master beam, its curve and the scan's gain offset
    // as one hold of the transaction sees them: a frame's search and each
    // gate that asks for its curve reference in the same frame read them
    // once, and no search changes them. Under the transaction.
    struct FrameCurve
    {
        quint64 transaction = 0;
        List* list = nullptr;
        int focalLaw = 0;
        T* curve = nullptr;
        double gainOffset = 0.0;
        // referencelevel::gainFactor of the gain offset.
        double gainFactor = 1.0;
        // The curve's visible points for the list's samples: whether it
        // has any, and the samples of the first and the last.
        bool visible = false;
        int firstVisible = 0;
        int lastVisible = 0;
        int bound = 0;
    };
    const FrameCurve& frameCurve();

    std::atomic<quint8> mSubCurveQty { 0 };
    std::atomic<bool> mRefCorrection { false };
    QVector<QPoint> mCurvePolyline;
    std::array<QVector<QPoint>, 3> mSubPolylines;
    std::array<QVector<QPoint>, 3> mSubVertices;
    std::array<QRgb, 3> mSubColors;
    QVector<int> mMarkerPoints;
    FrameCurve mFrameCurve;
    // The search's levels for the curve as it last was; the view thread's.
    CurveReachTable mReach;
};

extern template class YCurveCursorSizing<zel::config::DacCurve>;
extern template class YCurveCursorSizing<zel::config::DGSCurve>;
