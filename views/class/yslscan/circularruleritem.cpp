/*
 * Keeps a set of CenteredTextItem children in step with the scan geometry, the view option and the
 * palette. New names, a new pixel size or the breaker's slot all lead to refresh, which deletes
 * every label, builds new ones from the parameter tree and uses the result as the ruler's
 * visibility. The ruler draws nothing itself; the labels are its whole content. Until a non-zero
 * pixel size is set, there are none.
 */
#include "views/class/yslscan/circularruleritem.h"

#include "views/class/yslscan/centeredtextitem.h"
#include "views/class/yslscan/slscanlookups.h"

#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/sscan.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "paramsys/breaker.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"

#include <QGraphicsScene>
#include <QPen>

#include <cmath>

using zel::param::Transaction;

CircularRulerItem::CircularRulerItem(QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , d(new CircularRulerItemPrivate(this))
{
}

CircularRulerItem::~CircularRulerItem()
{
    delete d;
}

// Points the breaker at the objects behind the new names, dropping the old dependencies first so
// that the former scan no longer triggers rebuilds. If a lookup throws, the dependencies added so
// far stay, and the rebuild still runs with the new names.
void CircularRulerItem::setParameterNames(const QString& fileName, const QString& scanName, const QString& viewName)
{
    d->fileName = fileName;
    d->scanName = scanName;
    d->viewName = viewName;
    try {
        Transaction guard;
        d->circularRulerBreaker->removeAllDependencies();
        zel::config::File* file = slscanlookups::file(fileName);
        if (zel::session::View2dData* view = slscanlookups::view(file, viewName))
            d->circularRulerBreaker->addDependency(view->options()->circularRuler());
        zel::config::Scan* scan = slscanlookups::scan(file, scanName);
        d->circularRulerBreaker->addDependency(scan->focalLaws().interExitPointList());
        if (zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs())
            d->circularRulerBreaker->addDependency(&prefs->uiPalette());
    } catch (const zel::Exception& e) {
        zel::logger::debug(QStringLiteral("CircularRulerItem: %1").arg(e.message()));
    }
    // Runs after the guard's scope has closed; the rebuild opens its own transaction.
    d->refresh();
}

void CircularRulerItem::setPixelSize(double pixelSize)
{
    d->pixelSize = pixelSize;
    d->refresh();
}

double CircularRulerItem::pixelSize() const
{
    return d->pixelSize;
}

// Spans the label positions only, not their text, which each label covers with its own bounds. A
// single label gives a rectangle of zero size.
QRectF CircularRulerItem::boundingRect() const
{
    const QList<QGraphicsItem*> labels = childItems();
    if (labels.isEmpty())
        return QRectF();
    QPointF lo = labels.first()->pos();
    QPointF hi = lo;
    for (const QGraphicsItem* label : labels) {
        const QPointF p = label->pos();
        lo = QPointF(qMin(lo.x(), p.x()), qMin(lo.y(), p.y()));
        hi = QPointF(qMax(hi.x(), p.x()), qMax(hi.y(), p.y()));
    }
    return QRectF(lo, hi);
}

void CircularRulerItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

CircularRulerItem::CircularRulerItemPrivate::CircularRulerItemPrivate(CircularRulerItem* owner)
    : item(owner)
{
    Transaction guard;
    circularRulerBreaker = new zel::param::Breaker(nullptr, QStringLiteral("circularRulerBreaker"), false);
    // The slot is given as a string, so renaming refreshAngleGeometry would still compile here but
    // lose the connection.
    circularRulerBreaker->connectAffectedTo(this, SLOT(refreshAngleGeometry()));
}

CircularRulerItem::CircularRulerItemPrivate::~CircularRulerItemPrivate()
{
    // The breaker is deleted inside a transaction, as it was created; an exception leaving a
    // destructor would end the program.
    try {
        Transaction guard;
        delete circularRulerBreaker;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("CircularRulerItem: %1").arg(e.message()));
    }
}

void CircularRulerItem::CircularRulerItemPrivate::refresh()
{
    // Comes before the rebuild because boundingRect is computed from the children about to be
    // replaced.
    item->prepareGeometryChange();
    item->setVisible(rebuildLabels());
}

void CircularRulerItem::CircularRulerItemPrivate::refreshAngleGeometry()
{
    try {
        refresh();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("CircularRulerItem::refreshAngleGeometry: %1").arg(message));
        });
    }
}

bool CircularRulerItem::CircularRulerItemPrivate::rebuildLabels()
{
    // Labels go from the last to the first, so none is left pointing to a deleted predecessor. The
    // list is fetched anew on each pass because every deletion changes it.
    while (!item->childItems().isEmpty()) {
        QGraphicsItem* last = item->childItems().last();
        if (QGraphicsScene* scene = last->scene())
            scene->removeItem(last);
        delete last;
    }
    // Tested after the deletion, so setting the size to 0 also clears existing labels.
    if (pixelSize == 0.0)
        return false;
    try {
        return rebuildLabelsInTree();
    } catch (const zel::Exception&) {
        // A file, view or scan that is gone: no labels, as for a hidden ruler.
        return false;
    }
}

bool CircularRulerItem::CircularRulerItemPrivate::rebuildLabelsInTree()
{
    Transaction guard;
    circularRulerBreaker->setValue(false);
    const zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs();
    const int palette = prefs ? prefs->uiPalette().variantValue().toInt() : 0;
    const QPen pen(QColor::fromRgba(zel::param::Prefs::UIPalette::backgroundColor(palette)));
    zel::config::File* file = slscanlookups::file(fileName);
    zel::session::View2dData* view = slscanlookups::view(file, viewName);
    if (!view || !view->options()->circularRuler()->value().value())
        return false;
    zel::config::Scan* scan = slscanlookups::scan(file, scanName);
    const QVector<zel::config::Scan::InterExitPoint>& entries = scan->focalLaws().interExitPointList()->value();
    const int size = entries.size();
    if (size == 0)
        return false;
    const auto& e0 = entries.first();
    const double l0 = std::sqrt(std::pow(e0.stopPathPoint.x() - e0.startPathPoint.x(), 2)
        + std::pow(e0.stopPathPoint.y() - e0.startPathPoint.y(), 2)
        + std::pow(e0.stopPathPoint.z() - e0.startPathPoint.z(), 2));
    // The negated comparison also rejects NaN; a zero length would make the division below
    // meaningless.
    if (!(l0 > 0.0) || !std::isfinite(l0))
        return false;
    // Factor that stretches a beam past its end by 12 pixels, measured on the first beam and
    // applied to all. With pixelSize 0.5 and l0 = 60, f = 12 * 0.5 / 60 + 1 = 1.1, so a beam from
    // z = 0 to 60 gets its label at z = 66.
    const double f = 12.0 * pixelSize / l0 + 1.0;
    // Scene position of entry k's label: path x becomes scene x and path z becomes scene y. The
    // caller must keep k below size.
    const auto anchor = [&](int k) {
        const auto& e = entries[k];
        return QPointF(e.startPathPoint.x() + f * (e.stopPathPoint.x() - e.startPathPoint.x()),
            e.startPathPoint.z() + f * (e.stopPathPoint.z() - e.startPathPoint.z()));
    };
    CenteredTextItem* previous = nullptr;
    const auto addLabel = [&](const QString& text, const QPointF& at, bool withPen, bool chained) {
        // The ruler owns the label as its child; chaining it to the previous one lets it hide when
        // the two overlap.
        auto* label = new CenteredTextItem(text, item, chained ? previous : nullptr);
        if (withPen)
            label->setPen(pen);
        label->setPos(at);
        previous = label;
    };
    const int type = scan->scanType()->variantValue().toInt();
    if (type == zel::enums::Scan::Type::Linear) {
        const int last = scan->elements().beamQty()->variantValue().toInt() - 1;
        if (last < 0)
            return false;
        // With four beams or fewer there is no fifth beam to number, so one empty label marks the
        // last beam's position.
        if (last <= 3) {
            if (last >= size)
                return false;
            addLabel(QString(), anchor(last), false, false);
            return true;
        }
        // Indices are zero-based: 16 beams give i = 4, 9 and 14, labelled 5, 10 and 15. Beams
        // without a path entry are skipped.
        for (int i = 4; i <= last; i += 5) {
            if (i < size)
                addLabel(QString::number(i + 1), anchor(i), true, true);
        }
        return true;
    }
    if (const auto* sectorial = dynamic_cast<const zel::config::SScan*>(scan)) {
        const double start = sectorial->startAngle()->variantValue().toDouble();
        const double stop = sectorial->stopAngleAdj()->variantValue().toDouble();
        const double step = sectorial->angularResolution()->variantValue().toDouble();
        // A zero step would divide by zero below, and an infinite stop would keep the loop
        // running.
        if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(start) || !std::isfinite(stop))
            return false;
        // First multiple of 5 not below start. Integer division truncates towards zero, so a
        // negative start is already rounded up (-32.5 gives -32, then -30), while a positive one
        // may land below and needs the extra 5 (31 gives 30, then 35).
        int a = int(std::ceil(start)) / 5 * 5;
        if (a < start)
            a += 5;
        for (; a <= stop; a += 5) {
            // Fractional beam index of the angle. With start 30 and step 2, 35° gives t = 2.5, so
            // the label sits halfway between the anchors of beams 2 and 3.
            const double t = (a - start) / step;
            const int i = int(t);
            if (i < 0 || i >= size)
                continue;
            // On the last beam both anchors coincide, so no entry past the end is read.
            const int j = qMin(i + 1, size - 1);
            const QPointF pi = anchor(i);
            const QPointF at = pi + (anchor(j) - pi) * (t - std::floor(t));
            addLabel(QString::number(a) + QChar(0x00B0), at, true, true);
        }
    }
    return true;
}
