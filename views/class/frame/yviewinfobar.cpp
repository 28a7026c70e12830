/*
 * Arranges a strip of frame widgets, single grid widgets and groups of tags along the edges of a
 * grid whose middle stays empty. A resize queues createLayout(), which measures the cells, picks a
 * layout type from 0 to 8 and places the widgets through arrangeGroups(). rowsNeeded() runs the
 * same arrangement with a callback that only counts, so that the size hint follows the placement.
 * The size queries rely on mLayoutType from the last pass. Adding or clearing widgets queues no
 * layout by itself; queueLayout() or a resize does.
 */
#include "views/class/frame/yviewinfobar.h"

#include "views/class/frame/yviewtag.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "dorvutils/exception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/logger.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QMetaObject>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The grid's empty middle: columns below 19 gather at the left edge, those
// from 20 at the right; rows likewise at the top and the bottom.
constexpr int kSpacerCell = 19;
constexpr int kFarCell = 20;

// Swaps left and right. Types 0 and 1 stack tags at the top left or right, 2 and 3 at the bottom
// left or right, and 5 and 6 split them between two opposite corners. Types 4, 7 and 8 fill rows
// or columns from the left and stay as they are.
int mirrored(int type)
{
    switch (type) {
    case 0:
        return 1;
    case 1:
        return 0;
    case 2:
        return 3;
    case 3:
        return 2;
    case 5:
        return 6;
    case 6:
        return 5;
    default:
        return type;
    }
}

} // namespace

YViewInfoBar::YViewInfoBar(QWidget* parent)
    : QWidget(parent)
    , mGrid(new QGridLayout)
    , mFrame(this)
{
    auto* frameLayout = new QHBoxLayout(&mFrame);
    frameLayout->setSpacing(1);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    mGrid->setHorizontalSpacing(1);
    mGrid->setVerticalSpacing(1);
    mGrid->setContentsMargins(0, 0, 0, 0);
    // The two expanding spacers take up the spare width and height; without them Qt would share
    // that room out among the cells and the tags would drift from the edges.
    auto* across = new QHBoxLayout;
    across->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    mGrid->addLayout(across, 0, kSpacerCell);
    auto* down = new QVBoxLayout;
    down->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    mGrid->addLayout(down, kSpacerCell, 0);
    setLayout(mGrid);

    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // Also covers the child widgets, so clicks on a tag go to whatever lies beneath the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Runs once control is back in the event loop, so the creator can add its widgets first. The
    // slot is found by name at run time.
    QMetaObject::invokeMethod(this, "createLayout", Qt::QueuedConnection);
}

YViewInfoBar::~YViewInfoBar() = default;

void YViewInfoBar::setViewInfo(int viewType, const QString& fileKey, const QString& scanName, const QString& viewName)
{
    mViewType = viewType;
    mFileKey = fileKey;
    mScanName = scanName;
    mViewName = viewName;
    // New keys get a fresh chance to report a failed look-up. The layout itself changes only at
    // the next pass.
    mLookUpWarned = false;
}

// Makes the bar the widget's parent and keeps the widget hidden until a layout pass places it.
// Null is ignored.
void YViewInfoBar::adopt(QWidget* widget, QList<QWidget*>& list)
{
    if (!widget)
        return;
    widget->setParent(this);
    widget->hide();
    list.append(widget);
}

void YViewInfoBar::addFrameWidget(QWidget* widget)
{
    adopt(widget, mFrameWidgets);
}

void YViewInfoBar::addGridWidget(QWidget* widget)
{
    adopt(widget, mGridWidgets);
}

void YViewInfoBar::addGroup(const QList<QWidget*>& group)
{
    QList<QWidget*> kept;
    for (QWidget* widget : group)
        adopt(widget, kept);
    // The group is kept even if nothing is left in it. An empty group takes no row, but it still
    // counts in mGroups.size().
    mGroups.append(kept);
}

void YViewInfoBar::addTagGroup(const QList<YViewTag*>& tags)
{
    QList<QWidget*> group;
    for (YViewTag* tag : tags)
        group.append(tag);
    addGroup(group);
}

void YViewInfoBar::clearGroups()
{
    // A running arrangeGroups() compares this counter with the value it started from and stops
    // using its widget pointers once they differ.
    ++mGroupsCleared;
    // Later: the clear may come from a tag's own event, under a layout pass.
    while (!mGroups.isEmpty()) {
        // The group leaves the list before its widgets are hidden, so code triggered by hide() no
        // longer finds it there.
        for (QWidget* widget : mGroups.takeFirst()) {
            widget->hide();
            widget->deleteLater();
        }
    }
}

int YViewInfoBar::nonEmptyGroups() const
{
    return int(std::count_if(
        mGroups.cbegin(), mGroups.cend(), [](const QList<QWidget*>& group) { return !group.isEmpty(); }));
}

// Counts a gap after each widget, the last one included: widths of 30 and 40 with a spacing of 1
// give 72.
int YViewInfoBar::fixedWidth() const
{
    int width = 0;
    for (const QWidget* widget : mFrameWidgets)
        width += widget->width() + mGrid->horizontalSpacing();
    return width;
}

// A cell is as large as the largest grid or group widget at its present geometry, plus one gap:
// widths of 40 and 55 give 56. Frame widgets are left out, since fixedWidth() accounts for them.
// Each output pointer may be null.
void YViewInfoBar::measureCells(int* cellWidth, int* cellHeight, int* largestGroup) const
{
    int w = 0;
    int h = 0;
    int largest = 0;
    const auto measure = [&](const QWidget* widget) {
        w = std::max(w, widget->geometry().width());
        h = std::max(h, widget->geometry().height());
    };
    for (const QWidget* widget : mGridWidgets)
        measure(widget);
    for (const QList<QWidget*>& group : mGroups) {
        largest = std::max(largest, int(group.size()));
        for (const QWidget* widget : group)
            measure(widget);
    }
    if (cellWidth)
        *cellWidth = w + mGrid->horizontalSpacing();
    if (cellHeight)
        *cellHeight = h + mGrid->verticalSpacing();
    if (largestGroup)
        *largestGroup = largest;
}

void YViewInfoBar::queueLayout()
{
    if (mLayoutPending)
        return;
    mLayoutPending = true;
    QMetaObject::invokeMethod(this, "createLayout", Qt::QueuedConnection);
}

void YViewInfoBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A burst of resizes gives one layout.
    queueLayout();
}

// Returns type 0 when the look-up throws a zel::Exception, so a pass still has a layout to apply
// while the file, scan or view cannot be found.
int YViewInfoBar::evaluateScanProportion(int width, int height, int cellWidth)
{
    Q_UNUSED(height);
    int result = 0;
    try {
        result = lookUpLayoutType(width, cellWidth);
    } catch (const zel::Exception& e) {
        // Once per bar: a resize burst would repeat it on every pass.
        if (!mLookUpWarned) {
            mLookUpWarned = true;
            zel::logger::warn(QStringLiteral("Exception received in YViewInfoBar::evaluateScanProportion : ") + e.message());
        }
    }
    return result;
}

int YViewInfoBar::lookUpLayoutType(int width, int cellWidth)
{
    using namespace zel;
    param::Transaction guard(true);
    if (!param::System::exists() || !param::System::instance()->files())
        throw Exception(QStringLiteral("no parameter tree"), Exception::SeverityLookup);
    // For this and the next two look-ups, a null result and an object of another class end the
    // same way, in an exception that evaluateScanProportion() catches.
    auto* file = dynamic_cast<config::File*>((*param::System::instance()->files())[mFileKey]);
    if (!file)
        throw Exception(QStringLiteral("%1 is not a file").arg(mFileKey), Exception::SeverityLookup);
    auto* scan = dynamic_cast<config::Scan*>((*file->config()->scans())[mScanName]);
    if (!scan)
        throw Exception(QStringLiteral("%1 is not a scan").arg(mScanName), Exception::SeverityLookup);
    auto* view = dynamic_cast<session::View2dData*>(
        file->session() ? (*static_cast<session::Session*>(file->session())->views())[mViewName] : nullptr);
    if (!view)
        throw Exception(QStringLiteral("%1 is not a 2D view").arg(mViewName), Exception::SeverityLookup);

    if (mViewType == enums::View2dType::AScan) {
        int largest = 0;
        for (const QList<QWidget*>& group : mGroups)
            largest = std::max(largest, int(group.size()));
        const int spacing = mGrid->horizontalSpacing();
        // With 5 tags in the largest group, cells of 56 and a gap of 1, 284 pixels are needed. If
        // 300 are free, each group gets its own row (type 8); if 280 are free, a single group
        // wraps in rows (4) and several fill columns (7).
        const int needed = largest * cellWidth + (largest - 1) * spacing;
        if (needed >= width - fixedWidth())
            return nonEmptyGroups() == 1 ? 4 : 7;
        return 8;
    }

    const int scanType = scan->classType();
    if (scanType != enums::Scan::Type::Sectorial && scanType != enums::Scan::Type::Linear)
        return 4;
    const double span = std::fabs(scan->paths().startPath()->value().value() - scan->paths().stopPath()->value().value());
    if (span < 5.0)
        return 4;
    double a = 0.0;
    double b = 0.0;
    if (auto* linear = dynamic_cast<config::LScan*>(scan)) {
        // A linear scan has one angle, so both ends are equal and the choice below depends on that
        // angle alone.
        a = b = linear->angle()->value().value();
    } else if (auto* sectorial = dynamic_cast<config::SScan*>(scan)) {
        a = sectorial->startAngle()->value().value();
        b = sectorial->stopAngleAdj()->value().value();
    }
    // The first matching branch wins. From -45 to 45 gives 0, -60 to -30 gives 5, 0 to 60 gives 1,
    // 40 to 60 gives 6, 30 to 80 gives 2 and -80 to -30 gives 3. A linear scan at 0 matches
    // nothing and keeps 4.
    int type = 4;
    if (-70.0 < a && a < -25.0)
        type = b < -25.0 ? 5 : 0;
    else if (25.0 < b && b < 70.0)
        type = a > 25.0 ? 6 : 1;
    else if (a > 25.0)
        type = b < 70.0 ? 6 : 2;
    else if (b < -25.0)
        type = a > -70.0 ? 5 : 3;
    if (view->options()->orientation()->value() == enums::viewoptions::Orientation::HorizontalRight)
        type = mirrored(type);
    return type;
}

void YViewInfoBar::createLayout()
{
    ++mLayoutPasses;
    // Cleared before the work starts, so a resize caused by this pass queues another one instead
    // of being swallowed.
    mLayoutPending = false;
    // Tells the parent's layout to ask for the size hints again, as they depend on the groups and
    // on the layout type.
    updateGeometry();
    // Keeps half-finished arrangements off the screen. Updates stay off until the matching call at
    // the end, so an early return must not be added in between.
    setUpdatesEnabled(false);

    int cellWidth = 0;
    int cellHeight = 0;
    int largestGroup = 0;
    measureCells(&cellWidth, &cellHeight, &largestGroup);
    mLayoutType = evaluateScanProportion(width(), height(), cellWidth);

    // rowsNeeded() repeats this test to find the same start column, so the two must change
    // together.
    const bool frameLeft = mLayoutType == 0 || mLayoutType == 3 || mLayoutType == 5;
    // Qt moves a widget that is already in the layout, so each pass can place everything again
    // without emptying the grid first.
    mGrid->addWidget(&mFrame, 0, frameLeft ? 0 : kFarCell, Qt::AlignLeft);
    for (QWidget* widget : mFrameWidgets) {
        mFrame.layout()->addWidget(widget);
        widget->show();
    }
    // The strip holds the first cell when it sits at the left edge: the grid
    // widgets then start beside it instead of on top of it.
    int column = frameLeft && !mFrameWidgets.isEmpty() ? 1 : 0;
    for (QWidget* widget : mGridWidgets) {
        mGrid->addWidget(widget, 0, column++, Qt::AlignLeft);
        widget->show();
    }
    placeGroups(0, column, cellWidth, cellHeight, largestGroup);
    setUpdatesEnabled(true);
}

void YViewInfoBar::placeGroups(int startRow, int startColumn, int cellWidth, int cellHeight, int largestGroup)
{
    arrangeGroups(startRow, startColumn, cellWidth, cellHeight, largestGroup, width(), height(),
        [this](QWidget* widget, const Placement& at) {
            if (!at.shown) {
                widget->hide();
                return;
            }
            mGrid->addWidget(widget, at.row, at.column, 1, at.columnSpan, at.alignment);
            widget->show();
        });
}

int YViewInfoBar::rowsNeeded(int width) const
{
    int cellWidth = 0;
    int cellHeight = 0;
    int largestGroup = 0;
    measureCells(&cellWidth, &cellHeight, &largestGroup);
    const bool frameLeft = mLayoutType == 0 || mLayoutType == 3 || mLayoutType == 5;
    const int startColumn = int(mGridWidgets.size()) + (frameLeft && !mFrameWidgets.isEmpty() ? 1 : 0);
    // Row 0 counts as used as soon as there is a strip or a grid widget. With nothing at all the
    // result is 0 rows.
    int lastRow = mGridWidgets.isEmpty() && mFrameWidgets.isEmpty() ? -1 : 0;
    // As high as the rows can go: only the width decides where they wrap.
    arrangeGroups(0, startColumn, cellWidth, cellHeight, largestGroup, width,
        std::numeric_limits<int>::max() / 2, [&lastRow](QWidget*, const Placement& at) {
            if (at.shown)
                lastRow = std::max(lastRow, at.row);
        });
    return lastRow + 1;
}

void YViewInfoBar::arrangeGroups(int startRow, int startColumn, int cellWidth, int cellHeight,
    int largestGroup, int width, int height,
    const std::function<void(QWidget*, const Placement&)>& place) const
{
    const int type = mLayoutType;
    const int rowsAvailable = cellHeight > 0 ? height / cellHeight : 0;
    // Columns left beside the strip: a width of 300, a strip of 72 and cells of 56 give 4, that is
    // columns 0 to 3. The test on the cell size avoids a division by zero.
    const int columnsAvailable = cellWidth > 0 ? (width - fixedWidth()) / cellWidth : 0;
    const auto put = [&place](QWidget* widget, int row, int column, int columnSpan, Qt::Alignment alignment) {
        place(widget, Placement { true, row, column, columnSpan, alignment });
    };
    const auto hide = [&place](QWidget* widget) { place(widget, Placement {}); };

    int row = startRow;
    int column = startColumn;
    int firstRow = startRow;
    switch (type) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
        // Row 0 is taken by the strip or the grid widgets, so the groups start below it. Types 2
        // and 3 need no such shift, because their tags are placed from row kFarCell on.
        if (startColumn > 0 || !mFrameWidgets.isEmpty()) {
            row = 1;
            column = 0;
            firstRow = 1;
        } else {
            firstRow = 0;
        }
        break;
    case 2:
    case 3:
        row = 0;
        column = 0;
        firstRow = 0;
        break;
    case 8:
        if (startColumn > 0) {
            if (mGroups.isEmpty())
                return;
            // One grid widget and 3 tags in cells of 56 beside a strip of 72 need 4 * 56 + 72 =
            // 296 pixels: at a width of 300 the groups start in row 0, at 290 they move to row 1.
            const bool fits = (mGridWidgets.size() + largestGroup) * cellWidth + fixedWidth() <= width;
            row = fits ? 0 : 1;
            column = fits ? 1 : 0;
        }
        firstRow = row;
        break;
    default:
        break;
    }

    const int groups = mGroups.size();
    if (groups == 0)
        return;
    const int half = groups / 2;
    // Type 8 starts every group at its own row and at the start column.
    const int groupColumn = column;
    int groupRow = row;
    // Showing or hiding a tag may rebuild the groups at once (its frame
    // reads what the tag shows): the widgets of this pass are then gone, and
    // the rebuild has laid out the new ones.
    const int cleared = mGroupsCleared;
    for (int i = 0; i < groups && cleared == mGroupsCleared; ++i) {
        // A copy, not a reference: the callback may lead to clearGroups(), which would take the
        // list away during the loop.
        const QList<QWidget*> group = mGroups.at(i);
        if (group.isEmpty())
            continue;
        if (type == 8) {
            // Advances only for groups that hold something, so empty ones leave no blank row.
            row = groupRow++;
            column = groupColumn;
        }
        if (rowsAvailable < row) {
            for (int k = 0; k < group.size() && cleared == mGroupsCleared; ++k)
                hide(group.at(k));
            continue;
        }
        for (int k = 0; k < group.size() && cleared == mGroupsCleared; ++k) {
            QWidget* widget = group.at(k);
            switch (type) {
            case 0:
                put(widget, row++, column, 1, Qt::AlignLeft);
                break;
            case 1:
                put(widget, row++, kFarCell, 4, Qt::AlignRight);
                break;
            case 2:
                put(widget, kFarCell + row++, column, 1, Qt::AlignLeft);
                break;
            case 3:
                put(widget, kFarCell + row++, kFarCell, 4, Qt::AlignRight);
                break;
            case 5:
                // The first half of the groups goes to the top and the rest to the bottom.
                // Subtracting half undoes the rows already counted at the top: with 4 groups of
                // one tag each and a start at row 0, the rows are 0, 1, 20 and 21. A single group
                // makes half 0 and goes to the bottom.
                if (i < half)
                    put(widget, row, 0, 1, Qt::AlignLeft);
                else
                    put(widget, row + kFarCell - half, kFarCell, 4, Qt::AlignLeft);
                ++row;
                break;
            case 6:
                if (i < half)
                    put(widget, row, kFarCell, 4, Qt::AlignLeft);
                else
                    put(widget, row + kFarCell - half, 0, 1, Qt::AlignLeft);
                ++row;
                break;
            case 7: {
                const bool room = column < columnsAvailable;
                if (room)
                    put(widget, row, column, 1, Qt::AlignLeft);
                else
                    hide(widget);
                // Columns of four rows.
                if (++row > firstRow + 3) {
                    row = firstRow;
                    ++column;
                }
                continue;
            }
            default: // 4 and 8: rows that wrap when the columns run out
                // With 4 columns and a start at column 0, the fifth tag goes to row 1, column 0.
                // In type 4 the next group continues on the same row, without a break.
                if (column >= columnsAvailable) {
                    ++row;
                    if (rowsAvailable < row) {
                        hide(widget);
                        // The column is left unchanged, so the group's remaining tags take this
                        // path too and are hidden.
                        continue;
                    }
                    column = 0;
                }
                put(widget, row, column++, 1, Qt::AlignLeft);
                break;
            }
        }
    }
}

int YViewInfoBar::heightForWidth(int width) const
{
    int cellWidth = 0;
    int cellHeight = 0;
    int largestGroup = 0;
    measureCells(&cellWidth, &cellHeight, &largestGroup);
    const int f = fixedWidth();
    // Also guarantees at least one column below, so the divisions by columns cannot hit zero.
    if (width < f || width - f < cellWidth || cellWidth <= 0)
        return cellHeight;
    const int columns = (width - f) / cellWidth;
    switch (mLayoutType) {
    case 7:
        return std::min(largestGroup, 4) * cellHeight;
    case 8:
        return nonEmptyGroups() * cellHeight;
    case 4:
        if (mGroups.size() == 1) // at least one row, also for fewer tags than columns
            return std::max(1, largestGroup / columns) * cellHeight;
        // The whole-number division comes before the addition: 9 tags in 4 columns give 2 + 1 = 3
        // rows.
        return int(std::trunc(largestGroup / columns + 1.0)) * cellHeight;
    default:
        return height();
    }
}

QSize YViewInfoBar::sizeHint() const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return QWidget::sizeHint();
    // The rows are counted for the width the bar is laid out at, inside the
    // parent's frame and its layout's margins: counted for the parent's
    // whole width, a group that wraps there would get a row too few.
    QRect across = parent->contentsRect();
    if (const QLayout* layout = parent->layout())
        across = across.marginsRemoved(layout->contentsMargins());
    // Margins wider than the parent would make the width negative.
    const int w = std::max(0, across.width());
    if (mLayoutType == 4 || mLayoutType == 7 || mLayoutType == 8) {
        int cellHeight = 0;
        measureCells(nullptr, &cellHeight, nullptr);
        return QSize(w, rowsNeeded(w) * cellHeight);
    }
    // The remaining types also use the bottom or hang at the sides, so the bar spans the parent's
    // whole height.
    return QSize(w, parent->height());
}

QSize YViewInfoBar::minimumSizeHint() const
{
    // Lets the parent's layout shrink the bar below the room its tags ask for.
    return QSize(0, 0);
}
