/*
 * Builds the weld file on top of the base session fixture, then gives tests helpers to add scans,
 * views, cursors and gates to it and to read values back. Each helper that touches parameters
 * opens its own transaction, and those that only read pass true to it. Both cursor helpers go
 * through the header's template, which makes the object inside its list and then adds its points.
 */
#include "cursorfixture.h"

namespace sessiontest {

void CursorFixture::SetUp()
{
    SessionFixture::SetUp();
    logger::init();
    session::registerViewClasses();
    mFile = openFile(QStringLiteral("weld"), 31, 256);
    // Replaces the 35 to 65 degree fan and the range that openFile derived from 256 samples: 40 to
    // 70 degrees by 1 degree keeps 31 laws, over a path from 10 to 50 mm.
    setAngles(sectorial(), 40.0, 70.0);
}

config::Scan* CursorFixture::scan(int i) const
{
    return config()->scans()->at(unsigned(i));
}

void CursorFixture::setAngles(config::SScan* s, double start, double stop)
{
    Transaction guard;
    s->startAngle()->setValue(datatype::Angle(start));
    s->stopAngleUser()->setValue(datatype::Angle(stop));
    s->paths().startPath()->setValue(datatype::TravelLength(10.0));
    s->paths().rangePath()->setValue(datatype::TravelLength(40.0));
}

config::Scan* CursorFixture::addScan(const QString& name, const char* className)
{
    Transaction guard;
    // The cast is unchecked, so className must name a class derived from config::Scan.
    return static_cast<config::Scan*>(config()->scans()->addNamedChild(name, QLatin1String(className)));
}

session::View2dData* CursorFixture::addView(const QString& name, VT::E type, const config::Scan* shown)
{
    Transaction guard;
    auto* view = static_cast<session::View2dData*>(
        session()->views()->addNamedChild(name, QStringLiteral("session::View2dData")));
    view->viewType2d()->setValue(VT::Value(type));
    view->scanRefId()->setValue(BaseType<QString>(shown ? shown->objectName() : QString()));
    return view;
}

Cursor* CursorFixture::addCursor(const QString& name, CT::E kind, const QString& owner, int points, int layoutId,
    const cursor::AxisPair& axes, session::CursorList* list)
{
    return addCursorOf<Cursor>(name, kind, owner, points, list, axes, layoutId);
}

session::Gate* CursorFixture::addGate(const QString& name, CT::E kind, const QString& owner, int points, int layoutId)
{
    // The null list makes the template use the session's cursor list.
    return addCursorOf<session::Gate>(name, kind, owner, points, nullptr, cursor::AxisPair(), layoutId);
}

CursorPos* CursorFixture::point(Cursor* cursor, int i)
{
    Transaction guard(true);
    return (*cursor->points())[i];
}

const config::Scan::InterExitPoint& CursorFixture::exitPoint(const config::Scan* s, int law)
{
    Transaction guard(true);
    return s->focalLaws().interExitPointList()->value().at(law);
}

int CursorFixture::buckets(const config::Scan* s)
{
    Transaction guard(true);
    return int(s->sampling().bucketsPerBeam()->value().value());
}

} // namespace sessiontest
