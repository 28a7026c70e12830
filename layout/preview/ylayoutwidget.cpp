/*
 * Draws a small diagram of a single-sheet layout: nested frames for the splits, a highlight for
 * the current pane and short labels for what the panes show. setLayoutDoc takes the document and
 * prepares it for drawing; paintDoc then walks the split tree through paintNode and paintLeaf,
 * either onto the widget or onto the pixmap given to renderTo. A layout that is not a single sheet
 * appears as one empty frame. A leaf finds its view by the uuid the two share.
 */
#include "layout/preview/ylayoutwidget.h"

#include "config/config.h"
#include "config/file.h"
#include "config/paut.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "enums/catalogue.h"
#include "enums/configenums.h"
#include "enums/viewenums.h"
#include "paramsys/param.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/uipalettes.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QDomNodeList>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <exception>

YLayoutWidget::YLayoutWidget(QWidget* parent)
    : QWidget(parent)
    , mFont(QStringLiteral("Square721 bdex bt"))
{
    setAutoFillBackground(true);
    clear();
}

YLayoutWidget::~YLayoutWidget() = default;

const QHash<QString, QString>& YLayoutWidget::classLabels()
{
    // The texts are only marked for translation here; paneLabel translates them at each use, so
    // this static table does not fix the language of its first call. An empty text stands for a
    // class that is known but gets no name.
    static const QHash<QString, QString> labels {
        { QStringLiteral("LayoutItemModel3D"), QString::fromLatin1(QT_TRANSLATE_NOOP("YLayoutWidget", "3D")) },
        { QStringLiteral("LayoutItemSummary"), QString::fromLatin1(QT_TRANSLATE_NOOP("YLayoutWidget", "Cfg")) },
        { QStringLiteral("LayoutItemHelpBrowser"), QString::fromLatin1(QT_TRANSLATE_NOOP("YLayoutWidget", "Help")) },
        { QStringLiteral("LayoutItemMeasurement"), QString::fromLatin1(QT_TRANSLATE_NOOP("YLayoutWidget", "Meas")) },
        { QStringLiteral("LayoutItemDefault"), QString() },
    };
    return labels;
}

void YLayoutWidget::clear()
{
    mCurrentLayoutUUID = 0;
    mLayoutDoc.clear();
    update();
}

void YLayoutWidget::setLayoutDoc(const YLayoutDoc& doc, const zel::config::Config* config)
{
    mLayoutDoc = doc;
    if (mLayoutDoc.isSingleSheetLayout()) {
        // paintNode draws only the first two children of a split, so the tree has to be in pairs
        // before it is painted. layoutDoc() therefore returns the prepared document. Without a
        // configuration the scan ids stay as they came.
        YLayoutDoc::binarizeSplitNode(mLayoutDoc.mWindows[0][0].root);
        if (config) {
            zel::param::Transaction guard;
            mLayoutDoc.reorderScanIds(0, config);
        }
    }
    update();
}

YLayoutDoc YLayoutWidget::layoutDoc() const
{
    return mLayoutDoc;
}

void YLayoutWidget::setShowLabels(bool show)
{
    mShowLabels = show;
}

void YLayoutWidget::setCurrentLayoutUUID(uint uuid)
{
    mCurrentLayoutUUID = uuid;
    update();
}

void YLayoutWidget::renderTo(QPixmap* pixmap)
{
    if (!pixmap)
        return;
    // Unlike the widget, a pixmap gets no automatic background and may start with undefined
    // pixels.
    pixmap->fill(palette().brush(QPalette::Active, QPalette::Base).color());
    paintDoc(pixmap);
}

void YLayoutWidget::renderPreview(const YLayoutDoc& doc, const zel::config::Config* config, QPixmap* pixmap,
    const QPalette& palette, bool showLabels)
{
    // This widget is never shown and only lends its drawing code. Palette, document and label
    // setting must be in place before renderTo, which draws at once.
    YLayoutWidget widget;
    widget.setPalette(palette);
    widget.setLayoutDoc(doc, config);
    widget.setShowLabels(showLabels);
    widget.renderTo(pixmap);
}

void YLayoutWidget::paintEvent(QPaintEvent*)
{
    // An exception must not leave an event handler, because Qt does not support passing one
    // through its event loop.
    try {
        paintDoc(this);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("YLayoutWidget::paintEvent: %1").arg(message));
        });
    }
}

void YLayoutWidget::mousePressEvent(QMouseEvent* event)
{
    emit clicked(this);
    // An ignored mouse event goes on to the parent widget, which can then react to the click as
    // well.
    event->ignore();
}

void YLayoutWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked(this);
    event->ignore();
}

void YLayoutWidget::paintDoc(QPaintDevice* device)
{
    QPainter painter(device);
    painter.setPen(QPen(palette().brush(QPalette::Active, QPalette::Text).color(), 1.0, Qt::SolidLine, Qt::SquareCap,
        Qt::BevelJoin));
    const int height = device->height();
    const int width = device->width();
    // The box is 3:2 and centred. On a device 200 wide and 100 high, boxWidth is 150 and left is
    // 25, so the corners are (25, 0) and (173, 98). drawRect strokes one pixel beyond the far
    // corner, which puts the lower line on row 99, the last one.
    const int boxWidth = int(1.5 * height);
    const int left = int((width - 1.5 * height) / 2);
    const QRect box(QPoint(left, 0), QPoint(left + boxWidth - 2, height - 2));
    if (mLayoutDoc.isSingleSheetLayout())
        paintNode(painter, mLayoutDoc.mWindows[0][0].root, box);
    else
        painter.drawRect(box);
}

void YLayoutWidget::paintNode(QPainter& painter, const StSplitNode& node, const QRect& rect)
{
    if (node.children.empty()) {
        paintLeaf(painter, node, rect);
        return;
    }
    painter.drawRect(rect);
    if (node.children.size() < 2)
        return;
    long long sum = 0;
    for (const StSplitChild& child : node.children)
        sum += child.size;
    const bool rows = node.direction == ROWS_DIR;
    // A split without a direction cannot be divided and shows as its frame alone.
    if (!rows && node.direction != COLUMNS_DIR)
        return;
    // The first child gets its share rounded down and the second takes the rest: sizes 1 and 2
    // over an extent of 100 give s = 33 and leave 67.
    const int extent = rows ? rect.height() : rect.width();
    // Sizes that add up to nothing leave the split undefined: halve it.
    const int s = sum > 0 ? int(double(node.children[0].size) * extent / double(sum)) : extent / 2;
    QRect first = rect;
    QRect second = rect;
    if (rows) {
        // The bottom and right of a QRect are inclusive, hence the - 1: the first part covers s
        // rows and the second begins on the next one.
        first.setBottom(rect.top() + s - 1);
        second.setTop(rect.top() + s);
    } else {
        first.setRight(rect.left() + s - 1);
        second.setLeft(rect.left() + s);
    }
    paintNode(painter, node.children[0].node, first);
    paintNode(painter, node.children[1].node, second);
}

void YLayoutWidget::paintLeaf(QPainter& painter, const StSplitNode& node, const QRect& rect)
{
    // A current uuid of 0 means that no pane is marked. The fill comes before the frame, which
    // would otherwise be painted over.
    if (mCurrentLayoutUUID != 0 && uint(node.uuid) == mCurrentLayoutUUID)
        painter.fillRect(rect, highlightPalette().brush(QPalette::Base));
    painter.drawRect(rect);
    if (!mShowLabels)
        return;
    const StViewInfo* view = nullptr;
    // Indexing the first sheet relies on paintDoc, which starts the walk only for a single-sheet
    // layout.
    for (const StViewInfo* v : mLayoutDoc.mWindows[0][0].views)
        if (v->uuid == node.uuid)
            view = v;
    if (!view)
        return;
    // The starting point size: a pane of 40 by 8 begins at 8, a large one at 12. drawLabel only
    // ever reduces it.
    const int n = std::min({ rect.width(), rect.height(), 12 });
    if (n <= 0)
        return;
    const QString label = paneLabel(*view);
    if (label.isEmpty())
        return;
    QFont font = mFont;
    font.setPointSize(n);
    drawLabel(painter, label, rect, font);
}

// Joins up to three parts: what the pane shows, a mark for depth or amplitude mode, and the scan
// number. In a multi-scan layout, a sectorial view of sub-type 0 with scanId 1 in amplitude mode
// reads "S%2" when untranslated.
QString YLayoutWidget::paneLabel(const StViewInfo& view) const
{
    QString label;
    const bool known = classLabels().contains(view.className);
    if (known) {
        if (view.className == QLatin1String("LayoutItemModel3D") && view.subType == 2)
            label = tr("Plan");
        else if (!classLabels().value(view.className).isEmpty())
            label = QCoreApplication::translate("YLayoutWidget", classLabels().value(view.className).toUtf8().constData());
    } else if (view.subType == 0) {
        // Sub-type 0 does not tell the scan kind, so the first configuration is asked. Without
        // one, or for a scan it does not list, this part stays empty.
        const int scanType = mLayoutDoc.mConfigs.isEmpty() ? -1 : mLayoutDoc.mConfigs[0].scanTypes.value(view.scanId, -1);
        if (scanType == zel::enums::Scan::Type::Sectorial)
            label = tr("S");
        else if (scanType == zel::enums::Scan::Type::Linear)
            label = tr("L");
    } else if (view.subType > 0) {
        const QString shortName = zel::enums::viewTypeTags.value(view.subType);
        if (!shortName.isEmpty())
            label = QCoreApplication::translate("YLayoutWidget", shortName.toUtf8().constData());
    }
    if (!view.options.isNull()) {
        const QDomNodeList modes = view.options.documentElement().elementsByTagName(QStringLiteral("depthPathMode"));
        if (!modes.isEmpty()) {
            const QString value = modes.at(0).toElement().attribute(QStringLiteral("leafValue"));
            const QStringList& texts = zel::enums::viewoptions::DepthAmplitude::strings;
            if (value == texts.value(zel::enums::viewoptions::DepthAmplitude::DepthMode))
                label += QChar(0x21D3);
            else if (value == texts.value(zel::enums::viewoptions::DepthAmplitude::AmplitudeMode))
                label += QLatin1Char('%');
        }
    }
    // Scan ids count from 0 but are shown from 1; -1 stands for no scan and adds no number.
    if (!known && mLayoutDoc.mKind == MultiScanLayout && view.scanId != -1)
        label += QString::number(view.scanId + 1);
    return label;
}

// Writes the label across a pane that is at least as wide as high, and one character below the
// other in a taller pane. The font shrinks point by point down to 2, and a label that is still too
// large is left out. The label must not be empty, because its first character is measured.
void YLayoutWidget::drawLabel(QPainter& painter, const QString& label, const QRect& rect, QFont font)
{
    painter.setFont(font);
    const int width = rect.width();
    const int height = rect.height();
    auto smaller = [&] {
        font.setPointSize(font.pointSize() - 1);
        // The metrics come from the painter, so a new size has to be set there too.
        painter.setFont(font);
    };
    if (width >= height) {
        while (font.pointSize() > 2) {
            const QFontMetrics metrics = painter.fontMetrics();
            if (metrics.height() <= height && metrics.horizontalAdvance(label) <= width)
                break;
            smaller();
        }
        // Measured again, because the loop can end at size 2 without having tested that size.
        const QFontMetrics metrics = painter.fontMetrics();
        const int dx = width - metrics.horizontalAdvance(label);
        const int dy = height - metrics.height();
        if (dx < 0 || dy < 0)
            return;
        // drawText expects the baseline, so the ascent is added to the top of the centred line.
        painter.drawText(QPoint(rect.left() + dx / 2, rect.top() + dy / 2 + metrics.ascent()), label);
        return;
    }
    const int count = label.size();
    while (font.pointSize() > 2) {
        const QFontMetrics metrics = painter.fontMetrics();
        // Only the first character's width steers the size; a later one that is too wide is
        // skipped by itself below.
        if (metrics.height() * count < height && metrics.horizontalAdvance(label.at(0)) < width)
            break;
        smaller();
    }
    const QFontMetrics metrics = painter.fontMetrics();
    // Three characters of height 18 in a pane 60 high leave dy = 6, so the column starts 3 below
    // the top.
    const int dy = height - metrics.height() * count;
    if (dy < 0)
        return;
    for (int i = 0; i < count; ++i) {
        const QString character(label.at(i));
        const int dx = width - metrics.horizontalAdvance(character);
        if (dx < 0)
            continue;
        painter.drawText(
            QPoint(rect.left() + dx / 2, rect.top() + dy / 2 + metrics.height() * i + metrics.ascent()), character);
    }
}

const QPalette& YLayoutWidget::highlightPalette()
{
    // Cyan is the answer unless the setting is read and says UT: a missing system or an empty file
    // list gives it silently, a zel::Exception with a log entry.
    bool ut = false;
    try {
        zel::param::Transaction guard(true);
        zel::param::System* system = zel::param::System::exists() ? zel::param::System::instance() : nullptr;
        if (system && system->files() && !system->files()->children().isEmpty()) {
            auto* file = dynamic_cast<zel::config::File*>(zel::param::System::defaultFile());
            // Thrown so that the handler below logs this case like any other failed read.
            if (!file)
                throw zel::Exception(QStringLiteral("the default file is no configuration file"),
                    zel::Exception::SeverityMissing);
            ut = file->config()->paut()->variantValue().toInt() == zel::enums::PAUT::UT;
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YLayoutWidget: no configuration for the highlight: %1").arg(e.message()));
    }
    return ut ? zel::gui::uiPaletteGreen : zel::gui::uiPaletteCyan;
}
