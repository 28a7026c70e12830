/*
 * Specialises the cross-hair for a cursor that other views extract from. Creating its default
 * links also ties its point to the extractors of the master cursor's view and, on some linear
 * scans, to an angular cursor of its own view. Drawing and default placement replace the base
 * versions without calling them, but share mDefaultPlaced, mPixelPos and the label drawing with
 * them. Positioning from the session and the thickness readings are inherited unchanged.
 */
#include "views/draw/cursors/ycartextractorcursor.h"

#include "views/draw/cursors/axislines.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"

#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "dorvutils/catchall.h"
#include "enums/viewenums.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"

#include <QPainter>

#include <cmath>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;
using VT = zel::enums::View2dType;

YCartExtractorCursor::YCartExtractorCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes)
    : YCartesianCursor(layoutId, view, axes, zel::enums::CursorType::CartesianExtractor)
{
    mOneLine = true;
}

YCartExtractorCursor::~YCartExtractorCursor() = default;

void YCartExtractorCursor::createDefaultLinks()
{
    // The base links come first and lie outside the try, so a failure while joining the extractors
    // costs only a warning, and an exception from the base call goes on to the caller.
    YViewCursor::createDefaultLinks();
    try {
        linkExtractors();
    } catch (const zel::Exception& e) {
        zel::logger::warnf("thread:\"%s\" - YCartExtractorCursor::createDefaultLinks(): Can't access "
                           "zel::session::Cursor: %s",
            zel::logger::threadName(), e.message().toLocal8Bit().constData());
    }
}

void YCartExtractorCursor::linkExtractors()
{
    Transaction guard;
    Cursor* self = sessionCursor();
    Cursor* master = mView->masterCursor();
    // Without a master there is no owner view to compare with, so both kinds of link below are
    // given up.
    if (!master)
        throw zel::param::ChildNotFoundException(QStringLiteral("master cursor"));
    const QString owner = self->ownerView()->value().value();
    const QString masterOwner = master->ownerView()->value().value();
    const QList<zel::param::Param*> cursors = mView->session()->cursors()->children();
    CursorPos* mine = (*self->points())[0];
    const zel::cursor::AxisPair& axes = self->axes();
    // Joining is for a cursor whose view differs from the master's. Within the master's own view
    // this block is skipped and only the angular link below is considered.
    if (owner != masterOwner) {
        // Encoder positions and depth are shared whatever the view shows; the last two entries add
        // the view's own axes. A view with Z as its vertical axis therefore has Z linked twice.
        const zel::cursor::Axis along[] = {zel::cursor::Axis(zel::enums::Axis::ScanEncoder),
            zel::cursor::Axis(zel::enums::Axis::IndexEncoder), zel::cursor::Axis(zel::enums::Axis::Z),
            axes.horizontal, axes.vertical};
        for (zel::param::Param* child : cursors) {
            auto* other = dynamic_cast<Cursor*>(child);
            // The type test also guards against children that are not cursors, and the point count
            // must be checked before the first point is taken below.
            if (!other || other->cursorType()->value().toInt() != zel::enums::CursorType::CartesianExtractor
                || other->ownerView()->value().value() != masterOwner || other->objectName() == mName
                || other->points()->count() < 1)
                continue;
            CursorPos* theirs = (*other->points())[0];
            // The new extractor takes the place of the one it joins, as a
            // new cursor takes its master's: one restored from a layout
            // keeps its stored place, and this one is restored after.
            for (const zel::cursor::Axis& axis : along)
                axis.link(*theirs, *mine);
        }
    }
    const int type = mView->viewType();
    zel::config::Scan* scan = self->scan();
    // The class type is tested before the cast, which relies on it. The tolerance accepts an angle
    // of zero with rounding error, while an angle of 0.5 makes no link.
    if ((type == VT::SLScan || type == VT::LScan) && scan->classType() == zel::enums::Scan::Type::Linear
        && std::fabs(static_cast<zel::config::LScan*>(scan)->angle()->value().value()) <= 1e-12) {
        for (zel::param::Param* child : cursors) {
            auto* other = dynamic_cast<Cursor*>(child);
            if (!other || other->cursorType()->value().toInt() != zel::enums::CursorType::Angular
                || other->ownerView()->value().value() != owner || other->points()->count() < 1)
                continue;
            // Here this cursor's point comes first, the reverse of the extractor links above, so
            // the angular cursor takes its X from this one. Only the first angular cursor found in
            // the same view is linked.
            zel::cursor::Axis(zel::enums::Axis::X).link(*mine, *(*other->points())[0]);
            break;
        }
    }
}

void YCartExtractorCursor::draw(QPainter* painter)
{
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    mTargetHalfSize = int(setup.targetPixelSize);
    // Stays false when the session cursor cannot be read, so the cursor is then painted in the
    // style of one that is not current.
    bool current = false;
    try {
        updateColor();
        // The transaction ends with the try block, before any line is painted.
        Transaction guard(true);
        current = sessionCursor()->isCurrent()->value().value();
    } catch (...) {
        zel::reportCaught(
            [&](const QString& message) { logDrawFailure("YCartExtractorCursor::draw", message); });
    }
    const int width = int(setup.lineWidth);
    const int x = mPixelPos[0];
    const int y = mPixelPos[1];
    const int bw = bufferWidth();
    const int bh = bufferHeight();
    painter->setBrush(Qt::NoBrush);
    if (current) {
        painter->setPen(QPen(QColor(mColor), width, Qt::SolidLine));
    } else {
        // Difference blending keeps the grey visible on light and dark images: 0xAA is 170, which
        // turns white (255) into 85 and black into 170.
        painter->setPen(QPen(QColor(0xAA, 0xAA, 0xAA), width, Qt::SolidLine));
        painter->setCompositionMode(QPainter::CompositionMode_Difference);
    }
    // These lines run one pixel to either side of the centre lines painted next, which gives the
    // cross a border.
    const QLine sides[] = {QLine(x - 1, 0, x - 1, bh), QLine(x + 1, 0, x + 1, bh), QLine(0, y + 1, bw, y + 1),
        QLine(0, y - 1, bw, y - 1)};
    axislines::draw(painter, sides, 4);
    painter->setPen(QPen(QColor(0x22, 0x22, 0x22), width, Qt::SolidLine));
    painter->setCompositionMode(QPainter::CompositionMode_Difference);
    const QLine centre[] = {QLine(x, 0, x, bh), QLine(0, y, bw, y)};
    axislines::draw(painter, centre, 2);
    // Normal blending must be back before the labels, or their colours would be subtracted from
    // the image.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawLabels(painter, mIsCurrent && setup.autoShowCurPos);
    painter->restore();
}

void YCartExtractorCursor::updateGeometry()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        if (mDefaultPlaced || cursor->wasPositioned()->value().value())
            return;
        CursorPos* p = (*cursor->points())[0];
        const auto isEncoder = [](const zel::cursor::Axis& axis) {
            return axis.kind() == zel::enums::Axis::ScanEncoder || axis.kind() == zel::enums::Axis::IndexEncoder;
        };
        const zel::cursor::AxisPair& axes = cursor->axes();
        // A view across the beams (a focal law against an amplitude) places
        // no point along its beam: left at the beam's start, where the beams
        // of a sector meet, the stored physical point would name no beam.
        const auto alongTheBeam = [](const zel::cursor::Axis& axis) {
            const int kind = axis.kind();
            return kind == zel::enums::Axis::X || kind == zel::enums::Axis::Z || kind == zel::enums::Axis::MetalPath;
        };
        const bool acrossTheBeams = axes.horizontal.kind() == zel::enums::Axis::FocalLaw
            || axes.vertical.kind() == zel::enums::Axis::FocalLaw;
        // A focal law against an amplitude meets this test. A focal law against Z does not, since
        // writing the Z axis below already sets a place along the beam.
        if (acrossTheBeams && !alongTheBeam(axes.vertical) && !alongTheBeam(axes.horizontal)) {
            zel::config::Scan* scan = cursor->scan();
            const double start = scan->paths().startPath()->value().value();
            const double stop = scan->paths().stopPath()->value().value();
            // The middle of the path range: a start of 10 and a stop of 50 give 30.
            zel::cursor::Axis(zel::enums::Axis::MetalPath).setValue(*p, (start + stop) / 2.0);
        }
        // An encoder axis is not written, so the point keeps the encoder value it already holds.
        // If both axes are encoders nothing is written here, yet the placement still counts as
        // done once the view has a drawing.
        if (!isEncoder(axes.vertical))
            axes.vertical.setValue(*p, verticalValueAt(0.5));
        if (!isEncoder(axes.horizontal))
            axes.horizontal.setValue(*p, horizontalValueAt(0.5));
        // Placed once: views that extract from this cursor would otherwise
        // change what they show at every resize of this one.
        mDefaultPlaced = bufferWidth() > 0 && bufferHeight() > 0;
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: nothing to place.
    }
}
