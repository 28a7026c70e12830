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
    void SetUp() override
    {
        SessionFixture::SetUp();
        logger::init();
        session::registerViewClasses();
        mFile = openFile(QStringLiteral("weld"), 31, 256);
        setAngles(sectorial(), 40.0, 70.0);
    }

    session::Session* session() const { return sessionOf(mFile); }
    config::Config* config() const { return mFile->config(); }
    config::Scan* scan(int i) const { return config()->scans()->at(unsigned(i)); }
    config::SScan* sectorial() const { return static_cast<config::SScan*>(scan(0)); }

    static void setAngles(config::SScan* s, double start, double stop)
    {
        Transaction guard;
        s->startAngle()->setValue(datatype::Angle(start));
        s->stopAngleUser()->setValue(datatype::Angle(stop));
        s->paths().startPath()->setValue(datatype::TravelLength(10.0));
        s->paths().rangePath()->setValue(datatype::TravelLength(40.0));
    }

    config::Scan* addScan(const QString& name, const char* className)
    {
        Transaction guard;
        return static_cast<config::Scan*>(config()->scans()->addNamedChild(name, QLatin1String(className)));
    }

    session::View2dData* addView(const QString& name, VT::E type, const config::Scan* shown)
    {
        Transaction guard;
        auto* view = static_cast<session::View2dData*>(
            session()->views()->addNamedChild(name, QStringLiteral("session::View2dData")));
        view->viewType2d()->setValue(VT::Value(type));
        view->scanRefId()->setValue(BaseType<QString>(shown ? shown->objectName() : QString()));
        return view;
    }

    Cursor* addCursor(const QString& name, CT::E kind, const QString& owner, int points, int layoutId = -1,
        const cursor::AxisPair& axes = cursor::AxisPair(), session::CursorList* list = nullptr)
    {
        Transaction guard;
        if (!list)
            list = session()->cursors();
        list->beginChildrenChange();
        auto* cursor = new Cursor(list, name, layoutId, kind, axes, owner);
        list->endChildrenChange();
        for (int i = 0; i < points; ++i)
            cursor->points()->addChild();
        return cursor;
    }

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
    session::Gate* addGate(const QString& name, CT::E kind, const QString& owner, int points, int layoutId = -1)
    {
        return addCursorOf<session::Gate>(name, kind, owner, points, nullptr, cursor::AxisPair(), layoutId);
    }

    static CursorPos* point(Cursor* cursor, int i)
    {
        Transaction guard(true);
        return (*cursor->points())[i];
    }

    static const config::Scan::InterExitPoint& exitPoint(const config::Scan* s, int law)
    {
        Transaction guard(true);
        return s->focalLaws().interExitPointList()->value().at(law);
    }

    static int buckets(const config::Scan* s)
    {
        Transaction guard(true);
        return int(s->sampling().bucketsPerBeam()->value().value());
    }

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
