// The page frame (header, footer, page breaks), the pictures, eliding, the
// report rows and the table painter.
#include "yreports/yreportmaker.h"

#include "yreports/reporttree.h"

#include "config/file.h"
#include "config/prefs.h"
#include "device/device.h"
#include "device/features.h"
#include "device/list.h"
#include "dorvutils/exception.h"
#include "paramsys/leaf.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/logofolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

using namespace zel;

namespace {

const QBrush& headerBrush()
{
    static const QBrush brush(QColor(136, 169, 255));
    return brush;
}

const QBrush& cellBrush()
{
    static const QBrush brush(QColor(202, 217, 255));
    return brush;
}

// The bottom margin: what is left below y before the footer's band.
int spaceBelow(int pageHeight, int y)
{
    // The result turns negative once y is inside the band, which the comparisons with a needed
    // height read as no room.
    return pageHeight - y - 30;
}

// Gives a null pixmap for an empty path, a path that is no file and a picture that does not load;
// drawHeader then draws no logo. A good one is fitted into 64 by 64 with its proportions kept.
QPixmap scaledLogo(const QString& path)
{
    QPixmap logo;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !logo.load(path) || logo.isNull())
        return QPixmap();
    return logo.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Draws at the top of the page and moves mY down by 76. drawTable uses the same 76 to work out the
// room on a fresh page, so the two numbers have to change together.
void YReportMaker::drawHeader()
{
    param::Transaction guard(true);
    QString logoPath;
    if (auto* prefs = dynamic_cast<config::Prefs*>(param::System::instance()->prefs()))
        logoPath = prefs->logo.filePathIn(reportLogoFolder());
    QString prefix;
    try {
        prefix = reports::valueOf(device::List::local()->features()->deviceShortName()).toString().toUpper() +
                 QLatin1Char(' ');
    } catch (const Exception& e) {
        // Without a local device the title goes without the device's name.
        logger::warn(e.message());
    }
    QString info;
    config::File* f = file();
    // Only an analysis file states the software version and the unit serial; otherwise the line
    // under the title stays blank.
    if (f->isAnalysis()) {
        info = QCoreApplication::translate("ReportMsg", "Software: %1").arg(QCoreApplication::applicationVersion());
        const QString serial = reports::valueOf(f->frameDataUnitSerial()).toString();
        if (!serial.isEmpty())
            info += QCoreApplication::translate("ReportMsg", ", Unit serial #: %1").arg(serial);
    }
    const int pw = pageWidth();
    auto logo = [this](const QString& path) {
        // The cache keeps a failed load as well, as a null pixmap, so the headers of later pages
        // do not go back to the file.
        auto it = mLogos.find(path);
        if (it == mLogos.end())
            it = mLogos.insert(path, scaledLogo(path));
        return *it;
    };
    const QPixmap user = logo(logoPath);
    if (!user.isNull())
        mCanvas.drawPixmap(pw - user.width(), 0, user);
    const QPixmap own = logo(QStringLiteral(":/images/logo.png"));
    if (!own.isNull())
        mCanvas.drawPixmap(0, 0, own);

    QFont font = mCanvas.font();
    const int entrySize = font.pointSize();
    font.setPointSize(18);
    font.setWeight(75);
    mCanvas.setFont(font);
    mCanvas.drawText(94, 40, prefix + QCoreApplication::translate("ReportMsg", "Inspection Report"));
    font.setPointSize(9);
    mCanvas.setFont(font);
    mCanvas.drawText(0, 74, info);
    font.setPointSize(entrySize);
    mCanvas.setFont(font);
    mY += 76;
}

// Puts the page number at the right and the report's file name at the left, inside the band of 30
// that spaceBelow keeps free.
void YReportMaker::drawFooter(bool lastPage)
{
    QString text = QCoreApplication::translate("ReportMsg", "Page %1").arg(mPage);
    if (lastPage)
        text += QLatin1Char(' ') + QCoreApplication::translate("ReportMsg", "(End)");
    const QFontMetrics metrics = mCanvas.fontMetrics();
    const int baseline = pageHeight() - metrics.height() - 1;
    mCanvas.drawText(pageWidth() - metrics.horizontalAdvance(text) - 1, baseline, text);
    mCanvas.drawText(0, baseline, QFileInfo(mFileName).fileName());
}

// The order counts: the footer goes on the page being left and needs mPage before it is raised,
// and the header needs mY at 0. Afterwards mY stands below the new header, so a caller holding its
// own y has to take it from mY again.
void YReportMaker::newPage()
{
    drawFooter(false);
    // A recording canvas notes the break itself. Otherwise the printer starts the page, or, when
    // drawing goes to a device, the mOnNewPage callback is told if one is set.
    if (mCanvas.isRecording())
        mCanvas.newPage();
    else if (!mDevice)
        mPrinter->newPage();
    else if (mOnNewPage)
        mOnNewPage();
    ++mPage;
    mY = 0;
    drawHeader();
}

void YReportMaker::drawSheetPicture(const QPixmap& picture)
{
    if (picture.isNull() || picture.width() <= 0)
        return;
    const int pw = pageWidth();
    double ph = double(picture.height()) / picture.width() * pw;
    double w = pw;
    // The picture fills the page width unless that makes it taller than 475; then the width
    // shrinks in proportion and the picture is centred. On a page 700 wide, a square picture
    // becomes 475 by 475 and starts at x = 112.
    if (ph > 475) {
        w = pw * 475 / ph;
        ph = 475;
    }
    mCanvas.drawPixmap(QRect(int((pw - w) / 2), mY, int(w), int(ph)), picture);
    mY = int(mY + ph);
}

void YReportMaker::draw3DPicture(const QPixmap& picture)
{
    if (picture.isNull() || picture.width() <= 0)
        return;
    // The width is fixed at 400, so a picture of 800 by 600 is drawn 300 high and needs more than
    // 304 free; otherwise it moves to a new page.
    const int ph = int(double(picture.height()) / picture.width() * 400);
    mY += 5;
    if (!(spaceBelow(pageHeight(), mY) > ph + 4))
        newPage();
    mCanvas.drawPixmap(QRect((pageWidth() - 400) / 2, mY, 400, ph), picture);
    mY += ph + 5;
}

// Draws the two pictures side by side, each half a page wide. If one is missing, the other is
// drawn alone and centred by draw3DPicture, which does nothing when both are missing.
void YReportMaker::draw3DPictures(const QPixmap& left, const QPixmap& right)
{
    const bool hasLeft = !left.isNull() && left.width() > 0;
    const bool hasRight = !right.isNull() && right.width() > 0;
    if (!hasLeft || !hasRight) {
        draw3DPicture(hasLeft ? left : right);
        return;
    }
    const int half = pageWidth() / 2;
    mY += 5;
    const int hl = int(double(half) * left.height() / left.width());
    const int hr = int(double(half) * right.height() / right.width());
    // The taller picture decides both the page break and how far mY moves, so neither reaches into
    // what follows.
    const int hm = std::max(hl, hr);
    if (!(spaceBelow(pageHeight(), mY) > hm + 4))
        newPage();
    mCanvas.drawPixmap(QRect(0, mY, half, hl), left);
    mCanvas.drawPixmap(QRect(half, mY, half, hr), right);
    mY += hm + 5;
}

// True means the text fits, shortened in place if need be. False leaves it unchanged: it has fewer
// than two characters, or not even one character fits with the dots.
bool YReportMaker::elide(QString& text, const QRect& cell, const QFontMetrics& metrics)
{
    if (text.size() < 2)
        return false;
    if (metrics.horizontalAdvance(text) <= cell.width())
        return true;
    // The longest shorter prefix that fits with the dots; a prefix's width
    // grows with its length, so halving finds it (a 400-character comment
    // takes 9 measures, not 400).
    const QString dots = QStringLiteral("...");
    int low = 1;
    int high = text.size() - 1;
    int best = 0;
    // best holds the longest prefix known to fit. With 10 characters of which 6 fit, the tries are
    // 5 (fits), 7 (too wide) and 6 (fits), and the search ends with 6.
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (metrics.horizontalAdvance(text.left(mid) + dots) <= cell.width()) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    if (best == 0)
        return false;
    text = text.left(best) + dots;
    return true;
}

// Keeps the leaves that exist and are shown, and adds no row when neither is. With an empty label,
// rowText later names the row after the first leaf kept.
void YReportMaker::addRow(QList<ReportRow>& rows, const QString& label, param::Param* first, param::Param* second)
{
    ReportRow row;
    row.label = label;
    for (param::Param* leaf : {first, second}) {
        if (leaf && leaf->isShown())
            row.leaves.push_back(leaf);
    }
    if (!row.leaves.empty())
        rows.append(row);
}

// Joins the leaves' texts, or takes fixedValue for a row without leaves. A row with a label but no
// value reads N/A, while one with neither stays blank. The result is true in every case.
bool YReportMaker::rowText(const ReportRow& row, QString& value, QString& label)
{
    QStringList values;
    for (param::Param* p : row.leaves) {
        // An empty value (a probe without a model) leaves no dangling ", ".
        auto* leaf = dynamic_cast<param::Leaf*>(p);
        const QString text = leaf ? leaf->contentsString() : QString();
        if (!text.isEmpty())
            values << text;
    }
    value = row.leaves.empty() ? row.fixedValue : values.join(QStringLiteral(", "));
    label = row.label;
    if (label.isEmpty() && !row.leaves.empty())
        label = row.leaves.front()->uiNameAbbrev();
    if (!label.isEmpty() && value.isEmpty())
        value = QCoreApplication::translate("ReportMsg", "N/A");
    return true;
}

// Paints rows first to first + count - 1, below the header row if withHeader is set. The table is
// a list of columns, so the outer loop goes across and the inner one down. No page break happens
// here: the caller has to pass a count that fits.
void YReportMaker::drawTableRows(const ReportTable& table, const QList<int>& widths, int x, int y, int first,
                                 int count, bool withHeader, bool centred, bool withHeaderBrush)
{
    const QFontMetrics metrics = mCanvas.fontMetrics();
    const int lh = metrics.height();
    const int step = lh + 5;
    const Qt::Alignment align = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    // All cells first, then all texts: the cells never overlap, and a PDF
    // page then states the brush and the pen twice a table, not twice a cell.
    QVector<QRect> heads;
    QVector<QRect> cells;
    QVector<QPair<QRect, QString>> texts;
    int cx = x;
    for (int c = 0; c < table.size(); ++c) {
        const QStringList& column = table.at(c);
        int cy = y;
        QList<int> indexes;
        if (withHeader)
            indexes << 0;
        for (int i = first; i < first + count; ++i)
            indexes << i;
        for (int i : indexes) {
            const QString text = column.value(i);
            const bool header = i == 0;
            // An empty header paints no cell of its own, because the header to its left stretches
            // over it; only the row's height is passed.
            if (header && text.isEmpty()) {
                cy += step;
                continue;
            }
            int w = widths.at(c);
            if (header) {
                // A header spans the following columns whose headers are empty.
                for (int next = c + 1; next < table.size() && table.at(next).value(0).isEmpty(); ++next)
                    w += widths.at(next) + 1;
            }
            const QRect cell(cx, cy, w, lh + 4);
            (header && withHeaderBrush ? heads : cells).append(cell);
            QString shown = text;
            // If elide cannot shorten the text, it is drawn whole and may run past the cell.
            if (mCanvas.textWidth(shown) > cell.width())
                elide(shown, cell, metrics);
            texts.append({cell, shown});
            cy += step;
        }
        cx += widths.at(c) + 1;
    }
    mCanvas.fillRects(heads, headerBrush());
    mCanvas.fillRects(cells, cellBrush());
    for (const auto& text : texts)
        mCanvas.drawText(text.first, int(align), text.second);
}

// The widest text of each column plus 5. No width is below 5, which keeps the sum that drawTable
// divides by above zero.
QList<int> YReportMaker::columnWidths(const ReportTable& table) const
{
    QList<int> widths;
    for (const QStringList& column : table) {
        int w = 0;
        for (int i = 0; i < column.size(); ++i) {
            if (i == 0 || !column.at(i).isEmpty())
                w = std::max(w, mCanvas.textWidth(column.at(i)));
        }
        widths << w + 5;
    }
    return widths;
}

// On return y is where the table, or its last part, starts, and height is the height of that part
// alone. A width of 0 keeps the natural column widths.
bool YReportMaker::drawTable(const ReportTable& table, int width, int& height, int x, int& y, bool centred,
                             bool withHeaderBrush)
{
    height = 0;
    // A table without columns (a measurement bar without items) takes no space.
    if (table.isEmpty())
        return true;
    const QFontMetrics metrics = mCanvas.fontMetrics();
    const int lh = metrics.height();
    QList<int> widths = columnWidths(table);
    if (width != 0) {
        // Takes off the gaps of 1 between columns and shares out the rest in proportion; the last
        // column takes what rounding leaves. Width 101 with natural widths 20 and 30 gives avail
        // 100 and columns of 40 and 60.
        const int avail = width - widths.size() + 1;
        int sum = 0;
        for (int w : widths)
            sum += w;
        int given = 0;
        for (int i = 0; i + 1 < widths.size(); ++i) {
            widths[i] = avail * widths.at(i) / sum;
            given += widths.at(i);
        }
        widths.last() = avail - given;
    }
    const int rows = table.first().size();
    const int step = lh + 5;
    const int th = step * rows;
    const int pd = pageHeight();
    if (spaceBelow(pd, y) < th) {
        // A table that fits on a fresh page moves there whole; a taller one
        // is split by rows, its header row repeated on every page.
        if (spaceBelow(pd, 76) >= th || rows < 3 || spaceBelow(pd, y) < 2 * step) {
            newPage();
            y = mY;
        }
    }
    if (spaceBelow(pd, y) >= th) {
        drawTableRows(table, widths, x, y, 1, rows - 1, true, centred, withHeaderBrush);
        height = th;
    } else {
        int next = 1;
        for (;;) {
            // One step goes to the repeated header: 110 free with a step of 20 gives 5 - 1 = 4
            // rows. The minimum of 1 makes every round place a row, so the loop ends even on a
            // very low page.
            const int fit = std::max(1, spaceBelow(pd, y) / step - 1);
            const int count = std::min(fit, rows - next);
            drawTableRows(table, widths, x, y, next, count, true, centred, withHeaderBrush);
            next += count;
            height = step * (count + 1);
            if (next >= rows)
                break;
            mY = std::max(mY, y + height);
            newPage();
            y = mY;
        }
    }
    // The maximum keeps mY below the lowest block drawn so far, so a short table beside a taller
    // one does not pull it back up.
    mY = std::max(mY, y + height);
    return true;
}

// Draws one header across the section and the rows in blocks side by side, filled from left to
// right. The rows are expected to fit into blocks times rowsPerBlock, as a further block would
// land right of the section. On return y is one row below the section's top, and height is that of
// the last block without the header; the section's end is in mY.
bool YReportMaker::drawSection(int width, int& height, int x, int& y, int blocks, int rowsPerBlock, int gap,
                               const QList<ReportRow>& rows, QStringList headerLabel, QStringList headerValue)
{
    height = 0;
    // A section without a shown row draws nothing, not even its header.
    if (blocks < 1 || rowsPerBlock < 1 || rows.isEmpty())
        return true;
    const int lh = mCanvas.fontMetrics().height();
    const int step = lh + 5;
    const int bw = width / blocks + 1 - gap;
    // The header row and the blocks go together: a section never leaves its
    // header at the foot of a page.
    if (spaceBelow(pageHeight(), y) < (rowsPerBlock + 1) * step) {
        newPage();
        y = mY;
    }
    int h = 0;
    drawTable({headerLabel, headerValue}, bw * blocks + (blocks - 1) * gap, h, x, y, true, true);
    if (!headerLabel.isEmpty())
        headerLabel.removeFirst();
    if (!headerValue.isEmpty())
        headerValue.removeFirst();
    y += step;

    QStringList labels = headerLabel;
    QStringList values = headerValue;
    int count = 0;
    int drawn = 0;
    int inBlock = 0;
    auto drawBlock = [&] {
        // A copy, so that each block starts at the same y whatever drawTable does to it.
        int by = y;
        // The block's first entry is row 0, which drawTableRows treats as a header. Passing false
        // for the header brush gives it the same colour as the rows below.
        drawTable({labels, values}, bw, height, x, by, true, false);
        // Takes the drawn rows off the end, so that entries left over from the header lists stay
        // in front for the next block.
        for (int i = 0; i < rowsPerBlock && !labels.isEmpty(); ++i) {
            labels.removeLast();
            values.removeLast();
        }
        ++drawn;
        inBlock = 0;
        x += bw + gap;
    };
    for (const ReportRow& row : rows) {
        QString value;
        QString label;
        rowText(row, value, label);
        labels << label;
        values << value;
        ++count;
        ++inBlock;
        if (count % rowsPerBlock == 0)
            drawBlock();
    }
    // Fills up with blank rows until all blocks are drawn. With 2 blocks of 3 and 4 rows, two
    // blanks complete the second block. The test inBlock == 0 starts a wholly blank block when the
    // rows ended exactly at a block's edge; without it neither branch would run and the loop would
    // not end.
    while (drawn < blocks) {
        if (count % rowsPerBlock != 0 || inBlock == 0) {
            labels << QString();
            values << QString();
            ++count;
            ++inBlock;
        }
        if (count % rowsPerBlock == 0 && inBlock > 0)
            drawBlock();
    }
    return true;
}
