#pragma once

#include <QHeaderView>

class ExtendedHeaderStyle;

// A horizontal header whose columns belong to named groups: every section
// is drawn in the lower half, and the upper half is a band of cells, one
// per run of neighbouring sections with the same group text (the model's
// header data for Qt::UserRole). The annotation table uses it.
class ExtendedHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit ExtendedHeaderView(QWidget* parent);
    ~ExtendedHeaderView() override;

    QSize sizeHint() const override;

    // The group text of a logical section.
    QString groupText(int logicalIndex) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintGroupBand();
    void paintGroupCell(QPainter* painter, const QRect& rect, int logicalIndex, const QString& text);

private:
    ExtendedHeaderStyle* mHeaderStyle;
};
