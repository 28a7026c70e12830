/*
 * Draws one cursor coordinate as text beside the cursor or at a view edge. Draw gets the string
 * from composeText, which picks the parameter for the axis and leaves depth to depthText;
 * placeAnchor then chooses the pixel spot for the label slot and the inherited drawLabel paints
 * there. The anchor is kept between draws, so a draw that fails to read the cursor reuses the
 * previous one. The position is held weakly, while the owning cursor is a plain pointer that must
 * outlive the label.
 */
#include "views/draw/cursors/ysinglepositiondisplay.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/viewrenderdata.h"

#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/leafui.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/cursorposleaves.h"
#include "session/cursors/peak.h"
#include "session/views/view2ddata.h"
#include "session/views/viewhandle.h"
#include "ylib/logger.h"
#include "ylib/numbertext.h"

#include <QCoreApplication>
#include <QPainter>

using zel::param::Transaction;

namespace {
// The position's leaf that each axis from X to Frame shows (the focal law
// axis shows the angle on a sectorial scan). Only the one asked for is
// read: the user-frame and encoder leaves are made when first read, and an
// amplitude label must not make them.
zel::param::Param* axisLeaf(zel::session::CursorPos* p, int axis)
{
    using A = zel::enums::Axis;
    switch (axis) {
    case A::X: return p->xUser();
    case A::Y: return p->yUser();
    case A::Z: return p->zUser();
    case A::FocalLaw: return p->focalLaw();
    case A::MetalPath: return p->metalPath();
    case A::Amplitude: return p->amplitude();
    case A::ScanEncoder: return p->scanEncoderUser();
    case A::IndexEncoder: return p->indexEncoderUser();
    case A::Frame: return p->scanFrame();
    // A kind without a leaf gives null, which contentsOf turns into an empty text.
    default: return nullptr;
    }
}

// The text the leaf's interface companion shows: in the units of the unit
// system, like the parameter pages.
QString contentsOf(zel::param::Param* param)
{
    auto* leaf = dynamic_cast<zel::param::Leaf*>(param);
    if (!leaf)
        return QString();
    return leaf->uiLeaf() ? leaf->uiLeaf()->contentsString() : leaf->contentsString();
}
} // namespace

YSinglePositionDisplay::YSinglePositionDisplay(YViewCursor* cursor, const QString& cursorName,
    zel::session::CursorPos* position, int labelSlot, int axis, bool showName)
    : mCursor(cursor)
    , mCursorName(cursorName)
    , mPosition(position)
    , mLabelSlot(labelSlot)
    , mAxis(axis)
    , mShowName(showName)
{
}

YSinglePositionDisplay::YSinglePositionDisplay(
    YViewCursor* cursor, const QString& cursorName, OfPeak, int labelSlot, int axis, bool showName)
    : YSinglePositionDisplay(cursor, cursorName, nullptr, labelSlot, axis, showName)
{
    // Tells Draw and composeText that the null position is intended and that the peak is to be
    // fetched from the session cursor.
    mOfPeak = true;
}

YSinglePositionDisplay::~YSinglePositionDisplay() = default;

// The anchor keeps its old place until the next draw runs placeAnchor.
void YSinglePositionDisplay::setMode(int labelSlot)
{
    mLabelSlot = labelSlot;
}

// Gives the depth relative to an offset that the drawn view holds for the position's frame. The
// plain depth text is read first, as the answer when the view is absent, the column value is zero
// or a later read throws.
QString YSinglePositionDisplay::depthText(zel::session::CursorPos* position)
{
    const QString plain = contentsOf(position->zUser());
    try {
        // A TOFD time that no tip of the part can answer has no depth to show;
        // the point's depth leaves say the same by the same rule.
        QString outside(QLatin1String(""));
        if (!position->isDepthInPart(outside))
            return QCoreApplication::translate("YSinglePositionDisplay", "Outside the part");
        zel::session::Cursor* owner = position->myCursor();
        auto* entry = dynamic_cast<zel::session::View2dData*>(owner->ownerView()->item());
        // No drawn view before it is shown and while it closes.
        zel::session::ViewHandle* view = entry ? entry->view() : nullptr;
        if (!view)
            return plain;
        const double d = view->columnValue(position->scanFrame()->value().value());
        if (d == 0.0)
            return plain;
        zel::config::Scan* scan = position->scan();
        // The column value scales the path range: with startPath 5, rangePath 50 and d = 0.2 the
        // offset is 5 + 10 = 15, so a depth of 18 shows as 3.
        const double startPath = scan->paths().startPath()->value().value();
        const double rangePath = scan->paths().rangePath()->value().value();
        // Computed in stored millimetres, shown as the depth's companion
        // shows it.
        double value = position->zUser()->value().value() - (startPath + d * rangePath);
        // Value, precision and unit must come from the same leaf: the stored one or, when the
        // companion has the expected type, the companion after toUi.
        const zel::param::Leaf* shown = position->zUser();
        if (auto* ui = dynamic_cast<const zel::param::LeafUI<zel::datatype::Position>*>(position->zUser()->uiLeaf())) {
            value = ui->toUi(zel::datatype::Position(value)).value();
            shown = ui;
        }
        return zel::datatype::fixedText(value, shown->precision()) + zel::param::unitToString(shown->unit(), true);
    } catch (const zel::Exception&) {
        return plain;
    }
}

// An absent session cursor or position gives an empty text, without even the name; an invalid
// position drops the value but keeps the name.
QString YSinglePositionDisplay::composeText()
{
    QString text;
    Transaction guard(true);
    zel::session::Cursor* cursor = nullptr;
    try {
        cursor = mCursor->sessionCursor();
    } catch (const zel::param::ChildNotFoundException&) {
        return text;
    }
    // mPosition is a QPointer, so it reads as null once the position object is destroyed.
    zel::session::CursorPos* position
        = mOfPeak ? static_cast<zel::session::CursorPos*>(cursor->peak()) : mPosition.data();
    if (!position)
        return text;
    int scanType = 2;
    try {
        scanType = cursor->scan()->classType();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Exception caught in YSinglePositionDisplay: ") + e.message());
    }
    QString reason;
    if (position->isValid(reason)) {
        // Z and the focal law are tested before the general range because they lie inside it and
        // need their own handling.
        if (mAxis == zel::enums::Axis::Z)
            text = depthText(position);
        else if (mAxis == zel::enums::Axis::FocalLaw)
            text = contentsOf(scanType == zel::enums::Scan::Type::Sectorial
                    ? static_cast<zel::param::Param*>(position->angle())
                    : position->focalLaw());
        else if (mAxis >= zel::enums::Axis::X && mAxis <= zel::enums::Axis::Frame)
            text = contentsOf(axisLeaf(position, mAxis));
        else if (mAxis == zel::enums::Axis::Other
            && mCursor->cursorType() == zel::enums::CursorType::Freehand)
            text = cursor->abs3dLength()->contentsString();
    }
    if (mShowName) {
        const QString shortName = cursor->shortName()->value().value();
        // A short name C1 with the value 12 gives "C1: 12"; without a value it stays C1, with no
        // colon.
        text = text.isEmpty() ? shortName : shortName + QStringLiteral(": ") + text;
    }
    return text;
}

void YSinglePositionDisplay::placeAnchor(int scanType)
{
    const QPoint p = mCursor->pixelPos();
    const QLine line = mCursor->pixelLine();
    const int width = mCursor->view()->renderData().width();
    const int height = mCursor->view()->renderData().height();
    switch (mLabelSlot) {
    case 0:
        if (mCursor->cursorType() == zel::enums::CursorType::Angular) {
            int x = line.x2();
            // In a view 400 pixels wide a line end at 250 keeps its x; one at 150 lies in the left
            // half and moves to 90, and one at 350 is too near the right edge and moves to 290.
            if (scanType == zel::enums::Scan::Type::Sectorial
                && (line.x2() < width / 2 || line.x2() + 60 >= width))
                x = qMax(0, line.x2() - 60);
            mLabelX = x;
            mLabelY = line.y2() + 18;
        } else {
            // A point at x 100 puts the anchor at 40; from x 40 that would be negative, so it goes
            // to 45, right of the point.
            mLabelX = p.x() - 60 < 0 ? p.x() + 5 : p.x() - 60;
            mLabelY = height - 1;
        }
        break;
    case 1:
        mLabelX = 1;
        // With a height of 300 a point at y 280 would give 308, so the anchor goes above it, to
        // 262.
        mLabelY = p.y() + 28 > height ? p.y() - 18 : p.y() + 28;
        break;
    default:
        // With a width of 400 a point at x 340 has too little room on its right, so the anchor
        // goes to 275.
        mLabelX = p.x() + 64 >= width ? p.x() - 65 : p.x() + 5;
        mLabelY = p.y() - 5 < 5 ? p.y() + 28 : p.y() - 5;
        break;
    }
}

void YSinglePositionDisplay::Draw(QPainter* painter)
{
    QString text;
    bool place = false;
    int scanType = 2;
    try {
        Transaction guard(true);
        zel::session::Cursor* cursor = mCursor->sessionCursor();
        if (!mOfPeak && !mPosition) {
            zel::logger::error(QStringLiteral("NULL in YSinglePositionDisplay::Draw"));
            return;
        }
        try {
            scanType = cursor->scan()->classType();
        } catch (const zel::Exception&) {
            // A cursor on no scan shows the default scan type's text.
        }
        text = composeText();
        // Reached when the text was composed without a throw; otherwise the anchor is not moved.
        place = true;
    } catch (const zel::param::ChildNotFoundException&) {
        // Drawn with what was built, at the previous anchor.
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Exception caught in YSinglePositionDisplay: ") + e.message());
    }
    if (place)
        placeAnchor(scanType);
    drawLabel(painter, mLabelX + 7, mLabelY - 5, text);
}
