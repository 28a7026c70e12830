/*
 * Follows the names in a view's scan record to the live configuration and session objects and
 * reads plain numbers from them. Lookups start at fileOf and are repeated on each call, so nothing
 * goes stale between calls. Cursor coordinates pass through pointValue, and viewBoxRange chooses
 * between those and the area covered by the beams.
 */
#include "views/process/viewlookups.h"

#include "views/draw/viewscandata.h"
#include "views/process/squareboxprocess.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/inspection/encodersconfig.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "session/views/view2ddata.h"

#include <cmath>

namespace {
// The casts are unchecked and rely on the file list holding File objects.
zel::config::File* fileOf(const ViewScanData& layout)
{
    auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
    return static_cast<zel::config::File*>((*files)[layout.fileName()]);
}
} // namespace

zel::session::Cursor* viewMasterCursor(const ViewScanData& layout)
{
    auto* session = static_cast<zel::session::Session*>(fileOf(layout)->session());
    // Checked at run time, unlike the other casts, so an entry of another type is reported with
    // the same exception type as a missing child.
    auto* entry = dynamic_cast<zel::session::View2dData*>((*session->views())[layout.viewName()]);
    if (!entry)
        throw zel::param::ChildNotFoundException(layout.viewName() + QStringLiteral(" is not a 2D view"));
    return entry->masterCursor()->item();
}

// The cursor is dereferenced at once, so it must not be null.
zel::session::CursorPos* cursorPoint(zel::session::Cursor* cursor, int index)
{
    return static_cast<zel::session::CursorPos*>((*cursor->points())[index]);
}

// A null cursor counts as no box, which lets viewBoxRange pass the master cursor untested.
bool hasBoxCorners(const zel::session::Cursor* cursor)
{
    return cursor && cursor->points()->children().size() >= 4;
}

// Use second = 2 for x and 1 for z, the corners that differ from point 0 in that coordinate. A box
// range is not sorted, so a may exceed b; the fallback range is ascending and ignores second.
void viewBoxRange(const ViewScanData& layout, BoxAxis axis, int second, double& a, double& b)
{
    zel::session::Cursor* cursor = viewMasterCursor(layout);
    if (hasBoxCorners(cursor)) {
        a = pointValue(cursorPoint(cursor, 0), axis);
        b = pointValue(cursorPoint(cursor, second), axis);
        return;
    }
    const SquareBox area = beamsArea(viewExitPoints(layout));
    const bool alongX = axis == BoxAxis::XScan;
    a = alongX ? area.x0 : area.z0;
    b = alongX ? area.x2 : area.z1;
}

double pointValue(const zel::param::Param* leaf)
{
    return leaf->variantValue().toDouble();
}

double pointValue(const zel::session::CursorPos* point, BoxAxis axis)
{
    return axis == BoxAxis::XScan ? pointValue(point->xScan()) : pointValue(point->zScan());
}

// Index frame 3 with 50 frames per step and scan frame 7 gives 157; a step count of 0 is taken as
// 1 and gives 10.
double pointFrame(const zel::session::CursorPos* point, int framesPerIndexStep)
{
    return pointValue(point->indexFrame()) * qMax(1, framesPerIndexStep) + pointValue(point->scanFrame());
}

// 50 gives 8188. 250 would give 40940 and is clamped to 32767 before the cast, which could not
// hold it; a value that is not finite gives 0.
qint16 amplitudeLevel(double percent)
{
    const double raw = std::floor(percent * 32752 * 0.005 + 0.5);
    if (!std::isfinite(raw))
        return 0;
    return qint16(qBound(-32768.0, raw, 32767.0));
}

qint16 pointAmplitudeLevel(const zel::session::CursorPos* point)
{
    return amplitudeLevel(pointValue(point->amplitude()));
}

QVector<zel::config::Scan::InterExitPoint> viewExitPoints(const ViewScanData& layout)
{
    zel::config::Config* config = fileOf(layout)->config();
    auto* scan = static_cast<zel::config::Scan*>((*config->scans())[layout.scanName()]);
    return scan->focalLaws().interExitPointList()->value();
}

// Both are passed on as stored, so stop may lie below start.
void indexEncoderRange(const ViewScanData& layout, double& start, double& stop)
{
    zel::config::EncodersConfig::Encoder* axis = fileOf(layout)->config()->encoders()->indexAxis();
    start = axis->start()->variantValue().toDouble();
    stop = axis->stop()->variantValue().toDouble();
}

double indexEncoderStep(const ViewScanData& layout)
{
    return fileOf(layout)->config()->encoders()->indexAxis()->step()->value().value();
}
