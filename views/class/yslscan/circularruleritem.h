#pragma once

#include <QGraphicsObject>

namespace zel::param {
class Breaker;
}

// The angle ruler of the sectorial scene: every multiple of 5° between the
// start and stop angle of a sectorial scan, or every fifth beam number of a
// linear scan, labelled 12 pixels beyond the far end of the beams. It follows
// the view option "circularRuler", the beam geometry and the interface
// palette; crowded labels hide themselves.
class Q_DECL_EXPORT CircularRulerItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit CircularRulerItem(QGraphicsItem* parent = nullptr);
    ~CircularRulerItem() override;

    void setParameterNames(const QString& fileName, const QString& scanName, const QString& viewName);
    // Scene units per widget pixel; 0 shows nothing.
    void setPixelSize(double pixelSize);
    double pixelSize() const;

    // The label anchors' extent.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    class CircularRulerItemPrivate;

private:
    CircularRulerItemPrivate* d;
};

// The ruler's tree side: the breaker over what the labels use and the label
// rebuild.
class CircularRulerItem::CircularRulerItemPrivate : public QObject
{
    Q_OBJECT

public:
    explicit CircularRulerItemPrivate(CircularRulerItem* item);
    ~CircularRulerItemPrivate() override;

    // Deletes the labels and makes the new ones; true when the ruler shows.
    bool rebuildLabels();
    // Announces the change, rebuilds, shows the ruler exactly when it has
    // something to show.
    void refresh();

public slots:
    void refreshAngleGeometry();

public:
    zel::param::Breaker* circularRulerBreaker = nullptr;
    CircularRulerItem* item;
    QString fileName;
    QString scanName;
    QString viewName;
    double pixelSize = 0.0;

private:
    bool rebuildLabelsInTree();
};
