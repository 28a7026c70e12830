#pragma once

#include <QGraphicsObject>
#include <QLineF>
#include <QPen>
#include <QVector>

namespace zel::param {
class Breaker;
}

// One circular arc of the weld outline, as QPainter::drawArc takes it: the
// square around the circle and the angles in sixteenths of a degree.
struct WeldArc
{
    QRectF rect;
    int startAngle = 0;
    int spanAngle = 0;
};

// The cross-section of the inspected part over the sectorial scene: the
// surfaces of every skip, the weld centre line and the V or U bevel outline,
// in scene millimetres (x across the weld, y the depth). Shown while the
// view option "partOverlay" is set; follows the part, weld, encoder, view
// and wedge parameters it is drawn from.
class Q_DECL_EXPORT WeldItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit WeldItem(QGraphicsItem* parent = nullptr);
    ~WeldItem() override;

    // The drawing area becomes the rectangle widened by its own size on
    // every side.
    void setSceneRect(const QRectF& rect);
    void setParameterNames(const QString& fileName, const QString& scanName, const QString& viewName);
    const QVector<QLineF>& lines() const;
    const QVector<WeldArc>& arcs() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    class WeldItemPrivate;

public slots:
    void refreshWeldGeometry();

private:
    WeldItemPrivate* d;
};

// The weld outline's tree side: the breaker over the values it is drawn
// from, the links to them and the outline computation.
class WeldItem::WeldItemPrivate : public QObject
{
    Q_OBJECT

public:
    WeldItemPrivate();
    ~WeldItemPrivate() override;

    void linkWeldParameters();
    // Rebuilds lines and arcs; the result is the item's visibility.
    bool computeWeldGeometry();

public slots:
    void weldTypeChanged();

public:
    zel::param::Breaker* weldBreaker = nullptr;
    QVector<WeldArc> arcs;
    QVector<QLineF> lines;
    QPen pen;
    QRectF boundingRect;
    QString fileName;
    QString scanName;
    QString viewName;

private:
    bool computeInTree();
    // An arc of centre (cx, cy) and radius r from start over span degrees.
    void addArc(double cx, double cy, double r, double startDegrees, double spanDegrees);
    // asin(o ÷ r) in degrees for o > 0, else 0; false (and one log line)
    // where it is not defined.
    bool beta(double o, double r, double& degrees);
    bool mLoggedBadArc = false;
};
