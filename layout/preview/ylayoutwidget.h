#pragma once

#include "layout/ylayoutdoc.h"

#include <QFont>
#include <QHash>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class QPaintDevice;
class QPainter;
class QPixmap;
class QRect;

namespace zel::config {
class Config;
}

// A schematic picture of a layout document: the split tree of its sheet as
// nested rectangles in a 3:2 box, each pane labelled with a short code of
// what it shows. Sheet reports, the layout lists and the views tree use it
// through renderPreview; shown as a widget it highlights the pane of the
// current uuid and reports clicks. GUI thread only.
class Q_DECL_EXPORT YLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit YLayoutWidget(QWidget* parent = nullptr);
    ~YLayoutWidget() override;

    void clear();
    // Keeps a copy; a previewable copy is made binary and its scan ids follow
    // the scan order of config (none: left as they are).
    void setLayoutDoc(const YLayoutDoc& doc, const zel::config::Config* config);
    // A copy of the document shown.
    YLayoutDoc layoutDoc() const;
    void setShowLabels(bool show);
    // Fills the pixmap with the palette's base colour and draws on it.
    void renderTo(QPixmap* pixmap);

    // Paints the document into the pixmap on a temporary widget of that
    // palette; the caller's document is not changed.
    static void renderPreview(const YLayoutDoc& doc, const zel::config::Config* config, QPixmap* pixmap,
        const QPalette& palette, bool showLabels);
    // The label of a pane showing that view of the document shown.
    QString paneLabel(const StViewInfo& view) const;
    // Layout item class name to pane label (untranslated).
    static const QHash<QString, QString>& classLabels();

signals:
    void clicked(YLayoutWidget* widget);
    void doubleClicked(YLayoutWidget* widget);

public slots:
    void setCurrentLayoutUUID(uint uuid);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void paintDoc(QPaintDevice* device);
    // rect is inclusive: its width is right - left + 1.
    void paintNode(QPainter& painter, const StSplitNode& node, const QRect& rect);
    void paintLeaf(QPainter& painter, const StSplitNode& node, const QRect& rect);
    static void drawLabel(QPainter& painter, const QString& label, const QRect& rect, QFont font);
    // The selection palette, green when the first open file is a UT setup.
    static const QPalette& highlightPalette();

    YLayoutDoc mLayoutDoc;
    uint mCurrentLayoutUUID = 0;
    QFont mFont;
    bool mShowLabels = true;
};
