// The frame's palette ruler: ramp, scale, threshold indicator and place.
#include "views/class/yviewframe.h"

#include "views/class/framelookups.h"
#include "views/class/frame/paletteruler.h"
#include "views/process/limitsprocess.h"

#include "config/prefs.h"
#include "config/scans/scan.h"
#include "config/scans/scangainleaves.h"
#include "dorvutils/catchall.h"
#include "enums/viewenums.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/views/options/palettethreshold.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/colorpalette.h"
#include "ylib/gradientstops.h"
#include "ylib/logger.h"

#include <QGridLayout>

#include <algorithm>
#include <cmath>

using zel::param::Param;
using zel::param::Transaction;
namespace fl = framelookups;
using framelookups::typeIn;
using VT = zel::enums::View2dType;

namespace {

// The display range in amplitude mode: the A-scan display range of the
// preferences (100, 150 or 200 % of full screen height).
double amplitudeRange(zel::config::Scan*)
{
    return aScanPercentFsh();
}

// Amplitude mode unless the depth option applies and says depth.
bool isDepthMode(zel::session::ViewOptions2dData* options)
{
    Param* mode = options->depthPathMode();
    // Applicability is tested first, so a view to which the option does not apply counts as
    // amplitude mode whatever value is stored.
    return mode->isApplicable()
        && mode->variantValue().toInt() == zel::enums::viewoptions::DepthAmplitude::DepthMode;
}

zel::session::CursorPos* masterPoint(zel::session::Cursor* cursor, int point)
{
    const QList<Param*>& points = cursor->points()->children();
    // A bad index becomes an exception, which the calling slot logs, instead of a read past the
    // list.
    if (point < 0 || point >= points.size())
        throw zel::Exception(
            QStringLiteral("the master cursor has no point %1").arg(point), zel::Exception::SeverityMissing);
    // The cast is unchecked and relies on the children of points() being cursor positions.
    return static_cast<zel::session::CursorPos*>(points.at(point));
}

// In the unit the ruler names, as the depth thresholds are read.
double uiPosition(Param* leaf)
{
    return fl::uiLeaf<zel::datatype::Position>(leaf)->variantValue().toDouble();
}

} // namespace

// Rebuilds the whole ruler from the options in two steps: everything is read inside a transaction,
// then the ruler is updated after it has ended. A return or exception during the reading leaves
// the ruler as it was.
void YViewFrame::SlotPaletteValueChanged()
{
    if (!mPaletteRuler || !mView)
        return;
    try {
        // The unit for amplitude mode; depth mode replaces it below.
        zel::param::Unit unit = zel::param::Unit(26);
        zel::interpolation::PiecewiseInterpolant scale;
        QGradientStops stops;
        bool mirrored = false;
        double u = 200.0;
        double lowFraction = 0.0;
        double highFraction = 1.0;
        {
            Transaction guard;
            zel::session::View2dData* entry = viewEntry();
            if (!entry)
                return;
            zel::session::ViewOptions2dData* o = entry->options();
            const QString name = o->palette()->variantValue().toString();
            const bool depth = isDepthMode(o);
            zel::config::Scan* scan = entry->scan();
            // An entry without a scan is treated as rectified, so its amplitude scale starts at
            // zero.
            const bool rectified = !scan || scan->gain().signalRectification()->variantValue().toInt() != 0;
            // Thresholds are percentages in both modes. Depth mode divides them by a fixed 200,
            // amplitude mode by the display range. slotPaletteThresholdChanged must use the same
            // divisor to convert back.
            u = depth ? 200.0 : amplitudeRange(scan);
            // With a range of 200, a low threshold of 50 gives the fraction 0.25.
            lowFraction = o->lowThreshold()->variantValue().toDouble() / u;
            const double high = o->highThreshold()->variantValue().toDouble();
            const auto found = zel::gui::colorPalettes.constFind(name);
            // An unknown palette name leaves the ruler with its former colours and scale.
            if (found == zel::gui::colorPalettes.constEnd())
                return;
            stops = found.value().stops;
            double rulerMin = 0.0;
            double rulerMax = u;
            if (!depth) {
                mirrored = rectified;
                // Without rectification the scale runs on both sides of zero. With u at 100 it
                // spans -100 to 100, so a fraction of 0.5 lies at amplitude 0.
                rulerMin = rectified ? 0.0 : -u;
            } else {
                unit = zel::param::Unit(zel::param::Prefs::isImperial() ? 8 : 2);
                mirrored = true;
                const int type = mView->viewType();
                // Depth mode takes its ends from the view kind: the master cursor for top and end
                // views, the depth thresholds for C-scans. Any other kind keeps the range from 0
                // to 200 set above.
                if (typeIn(type,
                        { VT::Top, VT::EncodedTop, VT::ScrollingTop, VT::MergedTop, VT::MergedTopEncoded })
                    || typeIn(type, { VT::End, VT::EncodedEnd, VT::ScrollingEnd })) {
                    zel::session::Cursor* master = entry->masterCursor()->cursorOrNull();
                    if (!master)
                        throw zel::Exception(
                            QStringLiteral("the view has no master cursor"), zel::Exception::SeverityMissing);
                    const bool top = typeIn(type,
                        { VT::Top, VT::EncodedTop, VT::ScrollingTop, VT::MergedTop, VT::MergedTopEncoded });
                    // A top view is bounded by the z positions of points 0 and 1, an end view by
                    // the x positions of points 2 and 0.
                    const double a = top ? uiPosition(masterPoint(master, 0)->zUser())
                                         : uiPosition(masterPoint(master, 2)->xUser());
                    const double b = top ? uiPosition(masterPoint(master, 1)->zUser())
                                         : uiPosition(masterPoint(master, 0)->xUser());
                    // The two cursor points may lie in either order; sorting them keeps the scale
                    // ascending.
                    rulerMin = std::min(a, b);
                    rulerMax = std::max(a, b);
                } else if (typeIn(type,
                               { VT::CScan, VT::EncodedCScan, VT::ScrollingCScan, VT::MergedCScan,
                                   VT::MergedCScanEncoded })) {
                    zel::session::DepthThreshold* lowDepth = o->lowDepthThreshold();
                    zel::session::DepthThreshold* highDepth = o->highDepthThreshold();
                    if (!lowDepth || !highDepth)
                        throw zel::Exception(QStringLiteral("the depth thresholds are missing"),
                            zel::Exception::SeverityMissing);
                    // The scale spans from the lower limit of the low threshold to the upper limit
                    // of the high one, both in the displayed unit.
                    rulerMin = fl::uiLeaf<zel::datatype::Position>(lowDepth->minDepthLeaf())->variantValue().toDouble();
                    rulerMax = fl::uiLeaf<zel::datatype::Position>(highDepth->maxDepthLeaf())->variantValue().toDouble();
                }
            }
            // The tolerance is relative to the smaller end. Two ends at 10 differ by 0 against
            // 1e-11, so no segment is added and the scale stays empty. If one end is 0 the
            // tolerance is 0 and any difference counts.
            const double tolerance = 1e-12 * std::min(std::fabs(rulerMin), std::fabs(rulerMax));
            if (std::fabs(rulerMin - rulerMax) > tolerance)
                scale.addLinearSegment(zel::interpolation::Domain{0.0, 1.0}, zel::interpolation::Point{0.0, rulerMin},
                    zel::interpolation::Point{1.0, rulerMax});
            highFraction = high / u;
        }
        // Fits the palette's colours between the two threshold fractions, using the same mirroring
        // flag that setPalette receives below.
        stops = zel::gui::rescaleGradientStops(stops, lowFraction, highFraction, mirrored);
        mPaletteRuler->setUnit(unit);
        mPaletteRuler->setInterpolant(scale);
        mPaletteRuler->setIndicatorStart(Ruler::Indicator4, lowFraction);
        mPaletteRuler->setIndicatorEnd(Ruler::Indicator4, highFraction);
        mPaletteRuler->setPalette(stops, mirrored, u);
    } catch (...) {
        // Every exception type is caught, since Qt does not support exceptions leaving a slot.
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("SlotPaletteValueChanged error: ") + message);
        });
    }
}

// The way back from SlotPaletteValueChanged: turns the dragged indicator fractions into threshold
// percentages. Other indicators are ignored.
void YViewFrame::slotPaletteThresholdChanged(Ruler::Indicator indicator)
{
    if (indicator != Ruler::Indicator4 || !mPaletteRuler || !mView)
        return;
    try {
        double f1 = mPaletteRuler->indicatorStart(Ruler::Indicator4);
        double f2 = mPaletteRuler->indicatorEnd(Ruler::Indicator4);
        // Vertical fractions count from the top.
        if (mPaletteRuler->side() == Ruler::Right || mPaletteRuler->side() == Ruler::Left) {
            // On a left or right ruler with a range of 200, a start of 0.75 becomes 0.25 and is
            // stored as a low threshold of 50.
            f1 = 1.0 - f1;
            f2 = 1.0 - f2;
        }
        Transaction guard;
        zel::session::View2dData* entry = viewEntry();
        if (!entry)
            return;
        zel::session::ViewOptions2dData* o = entry->options();
        const double u = isDepthMode(o) ? 200.0 : amplitudeRange(entry->scan());
        {
            // Each threshold is written in its own nested transaction, so the low one is completed
            // before the high one begins.
            Transaction nested;
            o->lowThreshold()->setValue(zel::datatype::Percent(f1 * u));
        }
        {
            Transaction nested;
            o->highThreshold()->setValue(zel::datatype::Percent(f2 * u));
        }
        (void)o->lowAmplitudeThreshold()->variantValue();
        (void)o->highAmplitudeThreshold()->variantValue();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("slotPaletteThresholdChanged error: ") + e.message());
    }
}

// When the display range changes, keeps unrectified thresholds at the same amplitudes by
// recomputing their percentages, then redraws the ruler. In depth mode or with rectification the
// percentages stay untouched.
void YViewFrame::SlotRefAmplitudeChanged()
{
    if (!mView)
        return;
    try {
        Transaction guard;
        zel::session::View2dData* entry = viewEntry();
        zel::config::Scan* scan = entry ? entry->scan() : nullptr;
        if (entry && scan && !isDepthMode(entry->options())
            && scan->gain().signalRectification()->variantValue().toInt() == 0) {
            zel::session::ViewOptions2dData* o = entry->options();
            const double m = amplitudeRange(scan);
            // The stored values: the amplitudes as they were under the old range.
            zel::param::LeafT<zel::datatype::Percent>* low = o->lowAmplitudeThreshold();
            zel::param::LeafT<zel::datatype::Percent>* high = o->highAmplitudeThreshold();
            if (low && high) {
                // The qualified call uses the base class's value() and bypasses any override,
                // which yields the stored amplitude.
                const double a1 = low->zel::param::LeafT<zel::datatype::Percent>::value().value();
                const double a2 = high->zel::param::LeafT<zel::datatype::Percent>::value().value();
                // Equal amplitudes span no range, so the thresholds are then left alone.
                if (a1 != a2) {
                    // Maps an amplitude between -m and m to a fraction, then to a percentage of m.
                    // An amplitude of -50 gives 25 when m is 100, and 150 / 400 * 200 = 75 when m
                    // is 200. SlotPaletteValueChanged then places 75 at 0.375 of -200 to 200,
                    // which is -50 again.
                    o->lowThreshold()->setValue(zel::datatype::Percent((a1 + m) / (2.0 * m) * m));
                    o->highThreshold()->setValue(zel::datatype::Percent((a2 + m) / (2.0 * m) * m));
                }
            }
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("SlotRefAmplitudeChanged error: ") + e.message());
    }
    // Runs after the transaction has closed, and also when the conversion failed or did not apply.
    SlotPaletteValueChanged();
}

void YViewFrame::hidePaletteRuler()
{
    if (mPaletteRuler)
        mPaletteRuler->hideRuler();
}

// Needs an existing ruler, because the pointer is used unchecked; SlotPaletteOptionChanged ensures
// one first.
void YViewFrame::placePaletteRuler(int position)
{
    struct Place
    {
        bool reversed;
        Ruler::Side side;
        int row, column;
    };
    // Left, Right, Top, Bottom; anything else is Right.
    static const Place places[] = {
        {true, Ruler::Left, 3, 1}, {true, Ruler::Right, 3, 5}, {false, Ruler::Top, 1, 3}, {false, Ruler::Bottom, 5, 3}};
    // Positions count from 1, so 3 picks places[2], the top side at row 1, column 3. Zero never
    // arrives from SlotPaletteOptionChanged, which hides the ruler for it.
    const Place& place = position >= 1 && position <= 4 ? places[position - 1] : places[1];
    // Takes the ruler out of its old cell before it is added to the new one; the widget itself is
    // not deleted.
    mLayout->removeWidget(mPaletteRuler);
    mPaletteRuler->setReversed(place.reversed);
    mPaletteRuler->setSide(place.side);
    mLayout->addWidget(mPaletteRuler, place.row, place.column);
    // Needed because an earlier option change may have hidden the ruler.
    mPaletteRuler->show();
}

void YViewFrame::SlotPaletteOptionChanged()
{
    if (!mView)
        return;
    try {
        int position = 0;
        {
            // The transaction covers only the reading of the position and ends before the layout
            // is touched.
            Transaction guard;
            zel::session::View2dData* entry = viewEntry();
            if (!entry) {
                hidePaletteRuler();
                return;
            }
            position = entry->options()->palettePos()->variantValue().toInt();
        }
        if (position == 0) {
            hidePaletteRuler();
        } else {
            // Must precede the placing, which dereferences the ruler.
            ensurePaletteRuler();
            placePaletteRuler(position);
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("SlotPaletteOptionChanged error: ") + e.message());
        // After a failure the ruler is hidden rather than left at a place that may not match the
        // option.
        hidePaletteRuler();
    }
}
