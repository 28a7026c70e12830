#pragma once

#include <QAbstractGraphicsShapeItem>
#include <QFont>

// One line of text centred on its position, of constant pixel size under any
// zoom, rotation or mirror, that hides itself while it would overlap the
// last shown label of its chain (the labels before it).
class Q_DECL_EXPORT CenteredTextItem : public QAbstractGraphicsShapeItem
{
public:
    CenteredTextItem(QGraphicsItem* parent, QGraphicsItem* previous);
    CenteredTextItem(const QString& text, QGraphicsItem* parent, QGraphicsItem* previous);
    ~CenteredTextItem() override;

    void setText(const QString& text);
    void setFont(const QFont& font);
    QString text() const { return mText; }
    QFont font() const { return mFont; }
    bool isShown() const { return mShown; }
    QRectF deviceRect() const { return mDeviceRect; }
    CenteredTextItem* previousItem() const { return mPrevious; }

    QRectF boundingRect() const override { return mTextRect; }
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void refreshTextRect();

    QString mText;
    QFont mFont;
    QRectF mTextRect;
    QRectF mDeviceRect;
    bool mShown = true;
    CenteredTextItem* mPrevious;
};
