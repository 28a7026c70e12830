/*
 * Builds and places the label that a gate shows on a view. Draw gets the wording from text(), lets
 * placeBySegment() derive a position from the gate's pixel line, and paints the two together. The
 * wording starts with the first point's amplitude and gains a peak amplitude or flank position,
 * taken from the newest frame result if there is one and otherwise from the values published in
 * the session. The position is kept in members, so it can carry over to a later draw.
 */
#include "views/draw/cursors/yfhcpositiondisplay.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/viewrenderdata.h"

#include "config/scans/sampleaxis.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "ylib/logger.h"

using zel::param::Transaction;

namespace {
QString shownAmplitude(zel::session::CursorPos* pos)
{
    zel::param::Leaf* leaf = pos->amplitude();
    zel::param::Leaf* ui = leaf->uiLeaf();
    return (ui ? ui : leaf)->contentsString();
}

// An amplitude as `pos`'s amplitude would show it.
QString shownAmplitude(zel::session::CursorPos* pos, double amplitude)
{
    using Shown = zel::param::LeafT<zel::datatype::Amplitude>;
    zel::param::Leaf* leaf = pos->amplitude();
    auto* ui = dynamic_cast<Shown*>(leaf->uiLeaf());
    // The dynamic_cast gives null both for a missing uiLeaf() and for one of another type, so
    // either case falls back to the amplitude leaf. The static_cast is unchecked and relies on
    // amplitude() being a LeafT of Amplitude.
    return (ui ? ui : static_cast<Shown*>(leaf))->contentsStringOf(zel::datatype::Amplitude(amplitude));
}
} // namespace

YFHCPositionDisplay::YFHCPositionDisplay(
    YViewCursor* cursor, const QString& cursorName, zel::session::CursorPos* firstPoint, int labelSlot)
    : YSinglePositionDisplay(cursor, cursorName, firstPoint, labelSlot, zel::enums::Axis::Amplitude, true)
{
}

YFHCPositionDisplay::~YFHCPositionDisplay() = default;

// The limits reckon with a label 125 pixels wide. A segment of zero length fails the first test
// and is placed as a horizontal one.
void YFHCPositionDisplay::placeBySegment()
{
    const QLine line = mCursor->pixelLine();
    const int x1 = line.x1();
    const int y1 = line.y1();
    const int x2 = line.x2();
    const int y2 = line.y2();
    const int wv = mCursor->view()->renderData().width();
    const int hv = mCursor->view()->renderData().height();
    if (x1 == x2 && y1 != y2) {
        int x = x1;
        int y = qMax(y1, y2) + 3;
        // In a view 300 high, a lower end at 280 gives 301, so the label goes to 260 instead of
        // 283.
        if (qMax(y1, y2) + 21 >= hv)
            y = qMax(y1, y2) - 20;
        if (x + 125 >= wv)
            x = wv - 125;
        mLabelX = qMax(0, x);
        mLabelY = y;
    } else if (y1 == y2) {
        int x = 0;
        int y = 0;
        if (qMax(x1, x2) + 125 < wv) {
            x = qMax(x1, x2);
            y = y1 - 7 < 0 ? y1 + 2 : y1 - 7;
        } else {
            // Without room on the right the label starts 72 pixels before the left end; as 125 -
            // 72 = 53, the test asks whether it would still cross the right edge. In a view 600
            // wide, a segment from 400 to 550 puts it at 328.
            x = qMin(x1, x2) + 53 >= wv ? wv - 125 : qMin(x1, x2) - 72;
            y = y1 - 25;
            if (y < 0)
                y = y1 + 11;
            if (y < 0)
                y = y1 + 2;
        }
        mLabelX = qMax(0, x);
        mLabelY = y;
    }
    // A slanted segment keeps the remembered place.
}

void YFHCPositionDisplay::Draw(QPainter* painter)
{
    const QString shown = text();
    placeBySegment();
    drawLabel(painter, mLabelX + 7, mLabelY + 12, shown);
}

QString YFHCPositionDisplay::text()
{
    QString text;
    try {
        Transaction guard(true);
        auto* gate = dynamic_cast<zel::session::Gate*>(mCursor->sessionCursor());
        if (!gate)
            throw zel::param::ChildNotFoundException(mCursorName);
        zel::session::CursorPos* first = mPosition.data();
        if (!first) {
            zel::logger::error(QStringLiteral("NULL in YFHCPositionDisplay::Draw"));
            return QString();
        }
        text = shownAmplitude(first);
        // The peak or flank of the frame on show, as the gate's mark; the
        // published one before the first search.
        const bool byPeak = gate->triggeredBy()->value().toInt() == 0;
        PeakResult drawn;
        const bool fromFrame = mCursor->newestResult(!byPeak, drawn);
        // A frame result replaces the published state entirely: if that frame found nothing, no
        // peak or flank is added, even while peakFound() is true.
        if (fromFrame ? drawn.found : gate->peakFound()->value().value()) {
            if (byPeak) {
                text = QStringLiteral("%1 ^ %2").arg(text,
                    fromFrame ? shownAmplitude(gate->peak(), drawn.amplitude) : shownAmplitude(gate->peak()));
            } else {
                const zel::cursor::AxisPair& axes = mCursor->view()->cursorAxes();
                const zel::cursor::Axis& axis
                    = axes.horizontal.kind() == zel::enums::Axis::Amplitude ? axes.vertical : axes.horizontal;
                zel::param::Leaf* leaf = axis.userLeafOf(*gate->flank());
                using Path = zel::param::LeafT<zel::datatype::TravelLength>;
                // Null unless the axis is the metal path and the leaf has the matching type; the
                // flank's published text is then used even when a frame result exists.
                auto* path = axis.kind() == zel::enums::Axis::MetalPath ? dynamic_cast<Path*>(leaf) : nullptr;
                // The A-scan's path axis: the frame's flank sample as the
                // flank's place would have it.
                const QString place = fromFrame && path
                    ? path->contentsStringOf(zel::datatype::TravelLength(
                        zel::config::SampleAxis::of(mCursor->view()->scan()).pathOf(drawn.sample)))
                    : (leaf ? leaf->contentsString() : QString());
                text = QStringLiteral("%1 / %2").arg(text, place);
            }
        }
        if (mShowName)
            text = gate->shortName()->value().value() + QStringLiteral(": ") + text;
    } catch (const zel::param::ChildNotFoundException&) {
        // A missing gate or child gives an empty label, whereas the handler below logs and keeps
        // the text built so far.
        text.clear();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Exception caught in YFHCPositionDisplay: ") + e.message());
    }
    return text;
}
