/*
 * Draws the part's surfaces and the weld outline over the scan as lines and arcs computed from the
 * parameter tree. Setting the names links a breaker to the tree values the outline depends on;
 * when the breaker is affected, the refresh slot recomputes the geometry and takes the result as
 * the item's visibility. Painting replays the stored lines and arcs and reads nothing from the
 * tree. A change of weld type goes through its own slot, which relinks before it sets the breaker,
 * because the bevel values to watch belong to the weld's shape.
 */
#include "views/class/yslscan/welditem.h"

#include "views/class/yslscan/slscanlookups.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/wedge.h"
#include "config/geometry/weld.h"
#include "config/geometry/weldasymetricaldoubleu.h"
#include "config/geometry/weldasymetricaldoublev.h"
#include "config/geometry/weldshape.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderscontextmatrix.h"
#include "config/inspection/encoderssetup.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "paramsys/breaker.h"
#include "paramsys/transaction.h"
#include "paramsys/transformstack.h"
#include "session/encoderpos.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"

#include <QPainter>
#include <QVector3D>

#include <cmath>

using zel::param::Param;
using zel::param::Transaction;

namespace {

using zel::config::WeldAsymetricalDoubleU;
using zel::config::WeldAsymetricalDoubleV;
using zel::config::WeldShape;

double numberOf(const Param* leaf)
{
    return leaf->variantValue().toDouble();
}

// The values of one bevel; the V family reads width and height, the U
// family width, radius, offset and offsetX.
struct Bevel
{
    double w = 0.0, h = 0.0, r = 0.0, o = 0.0, e = 0.0;
};

} // namespace

WeldItem::WeldItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , d(new WeldItemPrivate)
{
    Transaction guard;
    d->weldBreaker->connectAffectedTo(this, SLOT(refreshWeldGeometry()));
}

WeldItem::~WeldItem()
{
    delete d;
}

void WeldItem::setSceneRect(const QRectF& r)
{
    // A scene rectangle at (0, 0) of 10 by 20 gives (−10, −20) of 30 by 60, so the surface lines,
    // drawn from edge to edge of this area, reach beyond the scan on both sides.
    d->boundingRect = QRectF(r.x() - r.width(), r.y() - r.height(), 3 * r.width(), 3 * r.height());
    refreshWeldGeometry();
}

void WeldItem::setParameterNames(const QString& fileName, const QString& scanName, const QString& viewName)
{
    d->fileName = fileName;
    d->scanName = scanName;
    d->viewName = viewName;
    d->linkWeldParameters();
    refreshWeldGeometry();
}

const QVector<QLineF>& WeldItem::lines() const
{
    return d->lines;
}

const QVector<WeldArc>& WeldItem::arcs() const
{
    return d->arcs;
}

QRectF WeldItem::boundingRect() const
{
    return d->boundingRect;
}

void WeldItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    try {
        painter->setPen(d->pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawLines(d->lines);
        for (const WeldArc& arc : qAsConst(d->arcs))
            painter->drawArc(arc.rect, arc.startAngle, arc.spanAngle);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("WeldItem::paint: %1").arg(message));
        });
    }
}

void WeldItem::refreshWeldGeometry()
{
    try {
        prepareGeometryChange();
        setVisible(d->computeWeldGeometry());
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("WeldItem::refreshWeldGeometry: %1").arg(message));
        });
        // An unexpected failure hides the outline rather than leaving a half-built one on show.
        setVisible(false);
    }
}

WeldItem::WeldItemPrivate::WeldItemPrivate()
    : pen(QBrush(QColor(0, 128, 255)), 0, Qt::DashLine)
{
    pen.setCosmetic(true);
    Transaction guard;
    weldBreaker = new zel::param::Breaker(nullptr, QStringLiteral("weldBreaker"), false);
}

WeldItem::WeldItemPrivate::~WeldItemPrivate()
{
    try {
        Transaction guard;
        delete weldBreaker;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("WeldItem: %1").arg(e.message()));
    }
}

void WeldItem::WeldItemPrivate::weldTypeChanged()
{
    try {
        // Relinking comes first: another type can bring other bevel leaves, which the old links
        // would leave unwatched. The breaker set to true here is put back to false by
        // computeInTree.
        linkWeldParameters();
        Transaction guard;
        weldBreaker->setValue(true);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("WeldItem::weldTypeChanged: %1").arg(message));
        });
    }
}

void WeldItem::WeldItemPrivate::linkWeldParameters()
{
    Transaction guard;
    // Old links go first, since the names or the weld type may have changed and the leaves of the
    // former weld would otherwise still trigger refreshes.
    weldBreaker->removeAllDependencies();
    // A name that is gone ends the linking with what was found so far.
    try {
        zel::config::File* file = slscanlookups::file(fileName);
        zel::config::Config* config = file->config();
        zel::config::Part* part = config->part();
        zel::config::Weld* weld = part->weld();
        if (!weld)
            return;
        zel::config::Scan* scan = slscanlookups::scan(file, scanName);
        zel::session::View2dData* view = slscanlookups::view(file, viewName);
        Param* type = weld->weldType();
        // The type is connected directly rather than added to the breaker, because a new type
        // needs new links and not just a new drawing.
        type->connectAffectedTo(this, SLOT(weldTypeChanged()));
        weldBreaker->addDependency(part->thickness());
        weldBreaker->addDependency(config->encoders()->setup());
        if (view) {
            weldBreaker->addDependency(view->options()->nbSkips());
            weldBreaker->addDependency(view->options()->partOverlay());
            if (view->encoderPos())
                weldBreaker->addDependency(view->encoderPos()->posTransfoMatrix());
        }
        auto* probe = dynamic_cast<zel::config::Probe*>(scan->elements().probeNameRx()->item());
        // The receiving probe's wedge centre matters because its y goes into the mapping that
        // decides from which side the scan looks at the weld.
        if (probe && probe->wedge())
            weldBreaker->addDependency(probe->wedge()->center());
        for (Param* leaf : WeldShape(weld).outlineLeaves())
            weldBreaker->addDependency(leaf);
    } catch (const zel::Exception& e) {
        zel::logger::debug(QStringLiteral("WeldItem::linkWeldParameters: %1").arg(e.message()));
    }
}

// Starts with empty lists and empties them again on a tree exception, so that no partial outline
// is left for the accessors. The early false results of computeInTree come before anything is
// appended.
bool WeldItem::WeldItemPrivate::computeWeldGeometry()
{
    arcs.clear();
    lines.clear();
    try {
        return computeInTree();
    } catch (const zel::Exception&) {
        // A file, scan, view, probe or wedge that is gone hides the outline.
        arcs.clear();
        lines.clear();
        return false;
    }
}

// Finds how far below its centre's level the arc has to start to meet the surface: offset 1 and
// radius 2 give asin(0.5), 30 degrees. An offset of 0 or less needs no cut and keeps the full
// quarter.
bool WeldItem::WeldItemPrivate::beta(double o, double r, double& degrees)
{
    degrees = 0.0;
    if (!(o > 0.0))
        return true;
    if (!(r > 0.0) || o > r) {
        // The flag stays set for the item's life, since the geometry is recomputed on each change
        // and would repeat the warning.
        if (!mLoggedBadArc) {
            mLoggedBadArc = true;
            zel::logger::warn(QStringLiteral("WeldItem: a U bevel's offset %1 exceeds its radius %2: arc skipped")
                                  .arg(o)
                                  .arg(r));
        }
        return false;
    }
    degrees = std::asin(o / r) * 180.0 / M_PI;
    return true;
}

void WeldItem::WeldItemPrivate::addArc(double cx, double cy, double r, double startDegrees, double spanDegrees)
{
    WeldArc arc;
    arc.rect = QRectF(cx - r, cy - r, 2 * r, 2 * r);
    // Fractions of a sixteenth are cut off toward zero; 210 degrees becomes 3360.
    arc.startAngle = int(startDegrees * 16.0);
    arc.spanAngle = int(spanDegrees * 16.0);
    arcs.append(arc);
}

bool WeldItem::WeldItemPrivate::computeInTree()
{
    const double x0 = boundingRect.x(), y0 = boundingRect.y();
    const double bw = boundingRect.width(), bh = boundingRect.height();
    double L = x0;
    double R = x0 + bw;
    Transaction guard;
    weldBreaker->setValue(false);
    zel::config::File* file = slscanlookups::file(fileName);
    zel::config::Config* config = file->config();
    const double T = numberOf(config->part()->thickness());
    // An entry that is not a 2D view counts as a missing view.
    zel::session::View2dData* view = slscanlookups::view(file, viewName);
    if (!view)
        return false;
    const int N = view->options()->nbSkips()->variantValue().toInt();
    if (!view->options()->partOverlay()->variantValue().toBool())
        return false;
    zel::config::Weld* weld = config->part()->weld();
    const WeldShape shape(weld);
    // Without bevels these stay 0 and L and R keep the edges of the drawing area, so the picture
    // is just the surfaces and a centre line at x = 0.
    double C = 0.0;
    double g = 0.0;
    Bevel tl, tr, bl, br;
    const bool bevels = !shape.isEmpty();
    if (bevels) {
        zel::config::Scan* scan = slscanlookups::scan(file, scanName);
        auto* probe = dynamic_cast<zel::config::Probe*>(scan->elements().probeNameRx()->item());
        if (!probe || !probe->wedge())
            return false;
        const double y0w = probe->wedge()->center()->value().y();
        const bool encoded = config->encoders()->setup()->isEncoded();
        const zel::param::Transform* reference
            = encoded && view->encoderPos() ? view->encoderPos()->posTransfoMatrix() : nullptr;
        const zel::param::TransformStack stack = scan->transform(reference);
        // The two edges are mapped just to compare them. L below R means both frames run the same
        // way, L above R that the outline must be mirrored at the end. Equal values mean the scan
        // does not cross the weld, and then the centre line and the bevels are left out.
        L = stack.mapToReference(QVector3D(float(L), float(y0w), 0.0f)).x();
        R = stack.mapToReference(QVector3D(float(R), float(y0w), 0.0f)).x();
        // The weld centre is x = 0 in the reference frame; C is its place in the scan's own frame.
        C = stack.mapFromReference(QVector3D(0.0f, 0.0f, 0.0f)).x();
        // The shape's bevels come clockwise from the top left, so the last two are bottom right,
        // then bottom left.
        Bevel* values[] = {&tl, &tr, &br, &bl};
        for (int k = 0; k < 4; ++k) {
            const Param* bevel = shape.bevels()[k];
            if (shape.isCurved()) {
                const auto* u = static_cast<const WeldAsymetricalDoubleU::CurveBevel*>(bevel);
                values[k]->w = numberOf(u->width());
                values[k]->r = numberOf(u->radius());
                values[k]->o = numberOf(u->offset());
                values[k]->e = numberOf(u->offsetX());
            } else {
                const auto* v = static_cast<const WeldAsymetricalDoubleV::Bevel*>(bevel);
                values[k]->w = numberOf(v->width());
                values[k]->h = numberOf(v->height());
            }
        }
        // The first own leaf is taken as the full gap between the two root faces: 2 with C = 0
        // puts them at −1 and 1. The shape must have at least one own leaf.
        g = numberOf(shape.own().first().leaf);
    }
    const double xL = C - g / 2.0;
    const double xR = C + g / 2.0;
    const bool across = L != R;
    if (across)
        lines.append(QLineF(C, y0, C, y0 + bh));
    for (int k = 0; k < N; ++k) {
        const double d = k * T;
        const double D = d + T;
        lines.append(QLineF(x0, d, x0 + bw, d));
        if (!bevels || !across)
            continue;
        const bool even = k % 2 == 0;
        if (!shape.isCurved()) {
            // The odd legs see the weld flipped top to bottom.
            const Bevel& ul = even ? tl : bl;
            const Bevel& ll = even ? bl : tl;
            const Bevel& ur = even ? tr : br;
            const Bevel& lr = even ? br : tr;
            // Each side is three lines: down the upper bevel, along the root face, out along the
            // lower bevel. On leg 0 with C = 0, g = 2, ul.w = 5 and ul.h = 4, the first goes from
            // (−5, 0) to (−1, 4).
            lines.append(QLineF(C - ul.w, d, xL, d + ul.h));
            lines.append(QLineF(xL, d + ul.h, xL, D - ll.h));
            lines.append(QLineF(xL, D - ll.h, C - ll.w, D));
            lines.append(QLineF(C + ur.w, d, xR, d + ur.h));
            lines.append(QLineF(xR, d + ur.h, xR, D - lr.h));
            lines.append(QLineF(xR, D - lr.h, C + lr.w, D));
            continue;
        }
        double bTL = 0, bTR = 0, bBL = 0, bBR = 0;
        const bool okTL = beta(tl.o, tl.r, bTL), okTR = beta(tr.o, tr.r, bTR);
        const bool okBL = beta(bl.o, bl.r, bBL), okBR = beta(br.o, br.r, bBR);
        const auto arc = [&](bool ok, double cx, double cy, double r, double start, double span) {
            if (ok)
                addArc(cx, cy, r, start, span);
        };
        if (even) {
            // A positive offset puts the arc's centre above the surface, so this line stays flat
            // at d. A negative one puts it below, and qMax lets the line slope down to the
            // centre's depth, where the quarter arc begins.
            lines.append(QLineF(C - tl.w, d, C - tl.e - tl.r, qMax(d, d - tl.o)));
            // Angles count counter-clockwise from 3 o'clock, so the arc runs from the surface on
            // the left to its lowest point: with a cut of 30 degrees it starts at 210 and spans
            // 60, ending at 270.
            arc(okTL, C - tl.e, d - tl.o, tl.r, 180 + bTL, 90 - bTL);
            lines.append(QLineF(C - tl.e, d - tl.o + tl.r, xL, d - tl.o + tl.r));
            lines.append(QLineF(xL, d - tl.o + tl.r, xL, D + bl.o - bl.r));
            // A lower bevel exactly as wide as half the gap has no flare and gets a plain vertical
            // edge instead of a ledge and an arc.
            if (bl.w == g / 2) {
                lines.append(QLineF(xL, D - bl.r, xL, D));
            } else {
                lines.append(QLineF(xL, D + bl.o - bl.r, C - bl.e, D + bl.o - bl.r));
                arc(okBL, C - bl.e, D + bl.o, bl.r, 90, 90 - bBL);
                lines.append(QLineF(C - bl.e - bl.r, qMin(D, D + bl.o), C - bl.w, D));
            }
            arc(okTR, C + tr.e, d - tr.o, tr.r, 270, 90 - bTR);
            lines.append(QLineF(C + tr.w, d, C + tr.e + tr.r, qMax(d, d - tr.o)));
            lines.append(QLineF(C + tr.e, d - tr.o + tr.r, xR, d - tr.o + tr.r));
            lines.append(QLineF(xR, d - tr.o + tr.r, xR, D + br.o - br.r));
            if (br.w == g / 2) {
                lines.append(QLineF(xR, D - br.r, xR, D));
            } else {
                lines.append(QLineF(xR, D + br.o - br.r, C + br.e, D + br.o - br.r));
                arc(okBR, C + br.e, D + br.o, br.r, bBR, 90 - bBR);
                lines.append(QLineF(C + br.e + br.r, qMin(D, D + br.o), C + br.w, D));
            }
        } else {
            // Odd legs carry the same outline upside down: the bottom bevels open at d and the top
            // ones at D.
            const double y1L = d - bl.o + bl.r;
            if (bl.w == g / 2) {
                lines.append(QLineF(xL, d, xL, d + bl.r));
            } else {
                lines.append(QLineF(C - bl.w, d, C - bl.e - bl.r, qMax(d, d - bl.o)));
                arc(okBL, C - bl.e, d - bl.o, bl.r, 180 + bBL, 90 - bBL);
                lines.append(QLineF(C - bl.e, y1L, xL, y1L));
            }
            lines.append(QLineF(xL, y1L, xL, D + tl.o - tl.r));
            lines.append(QLineF(C - tl.w, D, C - tl.e - tl.r, qMin(D, D + tl.o)));
            arc(okTL, C - tl.e, D + tl.o, tl.r, 90, 90 - bTL);
            lines.append(QLineF(C - tl.e, D + tl.o - tl.r, xL, D + tl.o - tl.r));
            const double y1R = d - br.o + br.r;
            if (br.w == g / 2) {
                lines.append(QLineF(xR, d, xR, d + br.r));
            } else {
                arc(okBR, C + br.e, d - br.o, br.r, 270, 90 - bBR);
                lines.append(QLineF(C + br.w, d, C + br.e + br.r, qMax(d, d - br.o)));
                lines.append(QLineF(C + br.e, y1R, xR, y1R));
            }
            lines.append(QLineF(xR, y1R, xR, D + tr.o - tr.r));
            lines.append(QLineF(xR, D + tr.o - tr.r, C + tr.e, D + tr.o - tr.r));
            arc(okTR, C + tr.e, D + tr.o, tr.r, bTR, 90 - bTR);
            lines.append(QLineF(C + tr.e + tr.r, qMin(D, D + tr.o), C + tr.w, D));
        }
    }
    // The last surface closes the picture: three skips of 10 end at 30. Without skips it is a
    // single line at 0.
    lines.append(QLineF(x0, qMax(N, 0) * T, x0 + bw, qMax(N, 0) * T));
    if (L > R) {
        // The scan looks the other way across the weld: mirror about x = C.
        for (QLineF& line : lines)
            line = QLineF(2 * C - line.x1(), line.y1(), 2 * C - line.x2(), line.y2());
        for (WeldArc& a : arcs) {
            const QPointF centre = a.rect.center();
            a.rect.moveCenter(QPointF(2 * C - centre.x(), centre.y()));
            // Mirroring turns an angle a into 180 − a and swaps start and end: start 2880 with
            // span 1440 becomes −1440 with span 1440, the lower-left quarter turned into the
            // lower-right one.
            a.startAngle = 180 * 16 - a.startAngle - a.spanAngle;
        }
    }
    return true;
}
