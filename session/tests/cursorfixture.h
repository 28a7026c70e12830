// A session with a sectorial scan from 40 to 70 degrees by 1 degree, 2D view
// entries and cursors made as the view layer makes them.
#pragma once

#include "sessionfixture.h"

#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"

#include "config/scans/sscan.h"
#include "ylib/logger.h"

namespace sessiontest {

using session::Cursor;
using session::CursorPos;
using CT = enums::CursorType;
using VT = enums::View2dType;

class CursorFixture : public SessionFixture
{
protected:
    void SetUp() override;

    session::Session* session() const { return sessionOf(mFile); }
    config::Config* config() const { return mFile->config(); }
    config::Scan* scan(int i) const;
    config::SScan* sectorial() const { return static_cast<config::SScan*>(scan(0)); }

    static void setAngles(config::SScan* s, double start, double stop);
    config::Scan* addScan(const QString& name, const char* className);
    session::View2dData* addView(const QString& name, VT::E type, const config::Scan* shown);
    Cursor* addCursor(const QString& name, CT::E kind, const QString& owner, int points, int layoutId = -1,
        const cursor::AxisPair& axes = cursor::AxisPair(), session::CursorList* list = nullptr);

    // A cursor of class T (a gate, a box or an annotation box) made as
    // addCursor makes a cursor.
    template <class T>
    T* addCursorOf(const QString& name, CT::E kind, const QString& owner, int points,
        session::CursorList* list = nullptr, const cursor::AxisPair& axes = cursor::AxisPair(), int layoutId = -1)
    {
        Transaction guard;
        if (!list)
            list = session()->cursors();
        list->beginChildrenChange();
        auto* cursor = new T(list, name, layoutId, kind, axes, owner);
        list->endChildrenChange();
        for (int i = 0; i < points; ++i)
            cursor->points()->addChild();
        return cursor;
    }

    // A cursor of the gate class, of any kind, made as the view layer makes one.
    session::Gate* addGate(const QString& name, CT::E kind, const QString& owner, int points, int layoutId = -1);

    static CursorPos* point(Cursor* cursor, int i);
    static const config::Scan::InterExitPoint& exitPoint(const config::Scan* s, int law);
    static int buckets(const config::Scan* s);

    // Runs f with the standard error stream captured and gives its text.
    template <class F>
    static std::string logOf(F f)
    {
        testing::internal::CaptureStderr();
        f();
        return testing::internal::GetCapturedStderr();
    }

    config::File* mFile = nullptr;
};

} // namespace sessiontest
