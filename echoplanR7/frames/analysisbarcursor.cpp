/*
 * Steps one axis of a session cursor's point. The axis description is stored at construction, and
 * targetLeaf() walks from file to session, cursor, point and leaf on each call, so no pointer into
 * the tree is kept between calls.
 */
#include "echoplanR7/frames/analysisbarcursor.h"

#include "config/file.h"
#include "enums/catalogue.h"
#include "paramsys/leaf.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "session/session.h"
#include "ylib/logger.h"

AnalysisBarCursor::AnalysisBarCursor(const AnalysisAxis& axis, QWidget* parent, const QString& objectName,
                                     bool showPlayButton)
    : AnalysisBar(parent, objectName, showPlayButton)
    , mAxis(axis)
{
    // An amplitude bar has no replay, whatever showPlayButton says.
    if (mAxis.axisKind == zel::enums::Axis::Amplitude)
        setPlayButtonHidden(true);
    // Last, since it calls targetLeaf(), which reads mAxis.
    bindTargetLeaf();
}

AnalysisBarCursor::~AnalysisBarCursor() = default;

// `point` must not be null. Both the scan encoder and the frame axis step the scan frame.
zel::param::Leaf* AnalysisBarCursor::leafOf(zel::session::CursorPos* point, int axisKind)
{
    switch (axisKind) {
    case zel::enums::Axis::FocalLaw:
        return point->focalLaw();
    case zel::enums::Axis::Amplitude:
        return point->amplitude();
    case zel::enums::Axis::ScanEncoder:
    case zel::enums::Axis::Frame:
        return point->scanFrame();
    case zel::enums::Axis::IndexEncoder:
        return point->indexFrame();
    default:
        return nullptr;
    }
}

zel::param::Leaf* AnalysisBarCursor::targetLeaf() const
{
    if (!zel::param::System::exists())
        return nullptr;
    zel::param::Transaction guard;
    try {
        auto* file = static_cast<zel::config::File*>((*zel::param::System::instance()->files())[mAxis.fileId]);
        auto* session = static_cast<zel::session::Session*>(file->session());
        auto* cursor = dynamic_cast<zel::session::Cursor*>(session->findCursorOrAnnotation(mAxis.cursorName));
        // The lookup also finds annotations; one that is no Cursor fails the cast and counts as no
        // cursor.
        if (!cursor)
            return nullptr;
        // A point index outside the cursor's points throws from the list.
        auto* point = dynamic_cast<zel::session::CursorPos*>((*cursor->points())[mAxis.first]);
        return point ? leafOf(point, mAxis.axisKind) : nullptr;
    } catch (const zel::Exception&) {
        // A failed lookup means no leaf now, which the base class handles as null.
        return nullptr;
    }
}
