// The report's table painter, section table and eliding, painted on a
// recording device of the page's geometry (no PDF).
#include "reportfixture.h"
#include "recordingdevice.h"

#include "config/prefs.h"
#include "config/scans/scangainleaves.h"
#include "ylib/logofolder.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>

namespace reporttest {
namespace {

// Each test drives one YReportMaker and then reads back what mDevice recorded: filled rectangles,
// texts and pixmaps, each kept with its geometry. Expected positions are computed from font
// metrics taken on the same device, so the checks hold for whatever size the font comes out at
// there.
class ReportPainterTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        mMaker = std::make_unique<YReportMaker>(fileId(), QString());
        // The callback is how the maker turns a page; it moves the recorder on, so that later
        // items carry the next page number. A failed assertion here makes googletest skip the test
        // body.
        ASSERT_TRUE(mMaker->beginPainting(&mDevice, [this] { mDevice.nextPage(); }));
    }
    void TearDown() override
    {
        // The maker goes while the device it paints on and the base fixture are both still there.
        mMaker.reset();
        ReportFixture::TearDown();
    }
    // The filled cells whose top is y, left to right.
    std::vector<QRectF> rowAt(double y) const
    {
        std::vector<QRectF> row;
        // qFuzzyCompare is relative and useless next to zero, so both sides are shifted by one.
        // Pages are not told apart: rows at the same y on two pages would come back as one row.
        for (const PaintedRect& r : mDevice.rects)
            if (qFuzzyCompare(r.rect.top() + 1, y + 1))
                row.push_back(r.rect);
        std::sort(row.begin(), row.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        return row;
    }
    // Height of one table row: the text height plus 5. It has to match the painter's own row
    // height, since the tests count rows in this unit.
    int lineStep() const { return QFontMetrics(QFont(QStringLiteral("Arial"), 7), &mDevice).height() + 5; }

    // Declared before the maker, so it is destroyed after it.
    RecordingDevice mDevice;
    std::unique_ptr<YReportMaker> mMaker;
};

TEST_F(ReportPainterTest, TheHeaderShowsBothLogosAndTheTitle)
{
    mMaker->drawHeader();
    ASSERT_EQ(mDevice.pixmaps.size(), 1u) << "no user logo yet: the top right stays empty";
    EXPECT_EQ(mDevice.pixmaps.front().rect, QRectF(0, 0, 64, 64));

    // QImage::save creates no folders, so the folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(reportLogoFolder()));
    QImage logo(640, 640, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(reportLogoFolder() + QStringLiteral("user.png")));
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    // A stored name that leaves the folder draws no user logo.
    for (const char* name : {"../logofile/user.png", "user.png"}) {
        {
            Transaction guard;
            prefs->logo.setValue(BaseType<QString>(QLatin1String(name)));
        }
        // Leaves the pixmaps of this pass alone in the list: one for the name starting with a dot,
        // two for the plain file name.
        mDevice.pixmaps.clear();
        mMaker->drawHeader();
        ASSERT_EQ(mDevice.pixmaps.size(), name[0] == '.' ? 1u : 2u) << name;
    }
    // Still the list of the last pass. The user logo is recorded first, with its left edge at 790
    // - 64 = 726, scaled from 640 to 64.
    EXPECT_EQ(mDevice.pixmaps.front().rect, QRectF(790 - 64, 0, 64, 64));
    const PaintedText* title = mDevice.find(QStringLiteral("MIREL Inspection Report"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->origin, QPointF(94, 40));
    // The header was drawn three times, once before the loop and twice in it, and each time moved
    // the position down by 76, to 228.
    EXPECT_EQ(mMaker->currentY(), 3 * 76);

    mMaker->drawFooter(false);
    mMaker->drawFooter(true);
    EXPECT_TRUE(mDevice.find(QStringLiteral("Page 1")));
    const PaintedText* last = mDevice.find(QStringLiteral("Page 1 (End)"));
    ASSERT_TRUE(last);
    // Right-aligned at the bottom, in the bold report font the header leaves.
    QFont bold(QStringLiteral("Arial"), 7);
    // 75 is QFont::Bold on the Qt 5 weight scale. The metrics must come from the bold font,
    // because its advance decides where right-aligned text starts.
    bold.setWeight(75);
    const QFontMetrics metrics(bold, &mDevice);
    EXPECT_EQ(last->origin, QPointF(790 - metrics.horizontalAdvance(last->text) - 1, 1030 - metrics.height() - 1));
}

TEST_F(ReportPainterTest, FitsColumnsToTheGivenWidthExactly)
{
    expectReportFont();
    const struct Case {
        int width;
        // A table is a list of columns, and the first entry of each column is its header.
        YReportMaker::ReportTable table;
    } cases[] = {
        {300, {{"Probe", "a"}, {"Frequency", "5 MHz"}, {"Model", "X-1"}}},
        {125, {{"Abbrev.", "BPL"}, {"Description", "Path Length"}}},
        {790, {{"1"}, {"22"}, {"333"}, {"4444"}, {"55555"}, {"666666"}, {"7777777"}}},
    };
    double y = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        mDevice.rects.clear();
        int height = 0;
        // drawTable takes the position by reference and may change it, so each case gets its own
        // copy and starts at 100 again.
        int top = int(y);
        ASSERT_TRUE(mMaker->drawTable(c.table, c.width, height, 20, top, true, true));
        const std::vector<QRectF> header = rowAt(y);
        ASSERT_EQ(header.size(), size_t(c.table.size()));
        EXPECT_EQ(header.front().left(), 20);
        // The gaps count towards the width: at 790 with seven columns the six gaps leave 784 for
        // the cells.
        EXPECT_EQ(header.back().right() - 20, c.width);
        for (size_t i = 1; i < header.size(); ++i)
            EXPECT_EQ(header[i].left(), header[i - 1].right() + 1) << "a one-unit gap between columns";
        // The header counts as a row, so the first case is two steps high and the last, which has
        // headers alone, one step.
        EXPECT_EQ(height, lineStep() * c.table.first().size());
    }
}

TEST_F(ReportPainterTest, KeepsNaturalWidthsWithoutAWidth)
{
    const YReportMaker::ReportTable table{{"Depth", "12.5 mm"}, {"SD", "x"}};
    int height = 0;
    int y = 100;
    // A width of 0 asks for natural widths: the widest entry of each column plus 5, which is the
    // value for "12.5 mm" and the header for "SD".
    mMaker->drawTable(table, 0, height, 0, y, false, true);
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 7), &mDevice);
    const std::vector<QRectF> header = rowAt(100);
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header[0].width(), metrics.horizontalAdvance(QStringLiteral("12.5 mm")) + 5);
    EXPECT_EQ(header[1].width(), metrics.horizontalAdvance(QStringLiteral("SD")) + 5);
}

TEST_F(ReportPainterTest, SpansHeadersOverTheFollowingEmptyHeaders)
{
    const struct Case {
        const char* name;
        YReportMaker::ReportTable table;
        bool headerBrush;
        std::vector<int> spans; // header cells, in columns
    } cases[] = {
        {"one title over three columns", {{"Encoder Info", "a"}, {"", "b"}, {"", "c"}}, true, {3}},
        {"empty first header", {{"", "a"}, {"Value", "b"}, {"Other", "c"}}, true, {1, 1}},
        {"no header brush", {{"Encoder Info", "a"}, {"", "b"}}, false, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mDevice.rects.clear();
        int height = 0;
        int y = 200;
        mMaker->drawTable(c.table, 300, height, 0, y, true, c.headerBrush);
        // The body row has one cell per column and serves as the ruler for the header cells above
        // it.
        const std::vector<QRectF> body = rowAt(200 + lineStep());
        const std::vector<QRectF> header = rowAt(200);
        ASSERT_EQ(header.size(), c.spans.size());
        // An empty first header has no title on its left to belong to, so no cell is painted for
        // it and the header cells start at column 1.
        size_t column = c.table.first().first().isEmpty() ? 1 : 0;
        for (size_t i = 0; i < header.size(); ++i) {
            EXPECT_EQ(header[i].left(), body[column].left());
            // A span of 3 from column 0 ends where body cell 0 + 3 - 1 = 2 ends, so the gaps
            // between the columns are covered too.
            EXPECT_EQ(header[i].right(), body[column + size_t(c.spans[i]) - 1].right());
            column += size_t(c.spans[i]);
        }
        const QColor expected = c.headerBrush ? QColor(136, 169, 255) : QColor(202, 217, 255);
        for (const PaintedRect& r : mDevice.rects) {
            if (r.rect.top() == 200) {
                EXPECT_EQ(r.colour, expected);
            }
        }
    }
}

TEST_F(ReportPainterTest, ElidesFromTheEnd)
{
    expectReportFont();
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 7), &mDevice);
    const QString longText = QStringLiteral("Inspection procedure reference");
    // The result tells whether the text fits in the end. A single character, or a width too small
    // for one character and the dots, gives false and leaves the text whole; a width equal to that
    // of "Inspec..." still fits.
    const struct Case {
        QString text;
        int width;
        QString expected;
        bool fits;
    } cases[] = {
        {QStringLiteral("x"), 1, QStringLiteral("x"), false},
        {QStringLiteral("Depth"), 200, QStringLiteral("Depth"), true},
        {longText, metrics.horizontalAdvance(QStringLiteral("Inspec...")), QStringLiteral("Inspec..."), true},
        {QStringLiteral("WW"), metrics.horizontalAdvance(QStringLiteral("W...")) - 1, QStringLiteral("WW"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // elide shortens the string it is given, so the case keeps its own.
        QString text = c.text;
        EXPECT_EQ(YReportMaker::elide(text, QRect(0, 0, c.width, 20), metrics), c.fits);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(ReportPainterTest, FillsTheLastBlocksOfASectionWithEmptyRows)
{
    QList<ReportRow> rows;
    {
        Transaction guard(true);
        param::Param* gain = sectorial()->gain().gain()->uiLeaf();
        for (int i = 1; i <= 7; ++i)
            YReportMaker::addRow(rows, QStringLiteral("row %1").arg(i), gain);
    }
    int height = 0;
    int y = 100;
    ASSERT_TRUE(mMaker->drawSection(600, height, 0, y, 3, 3, 10, rows, {QStringLiteral("Scan")}, {QString()}));
    const int step = lineStep();
    // 600 / 3 + 1 - 10 = 191, so with the gap of 10 the blocks start at 0, 201 and 402.
    const int bw = 600 / 3 + 1 - 10;
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const PaintedText* label = mDevice.find(QStringLiteral("row %1").arg(i));
        ASSERT_TRUE(label);
        const int block = (i - 1) / 3;
        EXPECT_GE(label->origin.x(), block * (bw + 10));
        EXPECT_LT(label->origin.x(), block * (bw + 10) + bw);
        EXPECT_GT(label->origin.y(), 100 + step * (1 + (i - 1) % 3));
        EXPECT_LT(label->origin.y(), 100 + step * (2 + (i - 1) % 3));
    }
    // The third block is three rows high: row 7 and two empty rows.
    int cellsOfThirdBlock = 0;
    // Counting by left edge leaves out the title cell, which starts further left; what remains is
    // three rows of a label and a value cell.
    for (const PaintedRect& r : mDevice.rects)
        if (r.rect.left() >= 2 * (bw + 10))
            ++cellsOfThirdBlock;
    EXPECT_EQ(cellsOfThirdBlock, 3 * 2);
    // The height leaves out the title line, while the current position includes it: 3 steps
    // against 4.
    EXPECT_EQ(height, 3 * step);
    EXPECT_EQ(mMaker->currentY(), 100 + 4 * step);
}

TEST_F(ReportPainterTest, EmptyTablesAndSectionsDrawNothing)
{
    // Starts at 7 so that the reset to 0 shows.
    int height = 7;
    int y = 300;
    EXPECT_TRUE(mMaker->drawTable({}, 790, height, 0, y, true, true));
    EXPECT_EQ(height, 0);
    EXPECT_TRUE(mMaker->drawSection(600, height, 0, y, 2, 0, 10, {}, {QStringLiteral("Probe")}, {QString()}));
    EXPECT_TRUE(mDevice.rects.empty());
    EXPECT_TRUE(mDevice.texts.empty());
    EXPECT_EQ(mMaker->currentY(), 0);
    EXPECT_EQ(mMaker->page(), 1);
}

TEST_F(ReportPainterTest, MovesATableThatDoesNotFitToTheNextPage)
{
    YReportMaker::ReportTable table{{QStringLiteral("Title")}, {QStringLiteral("Value")}};
    for (int i = 0; i < 10; ++i) {
        table[0] << QStringLiteral("label %1").arg(i);
        table[1] << QStringLiteral("value %1").arg(i);
    }
    int height = 0;
    int y = 900;
    mMaker->drawTable(table, 400, height, 0, y, true, true);
    EXPECT_EQ(mMaker->page(), 2);
    // The position comes back as the place where the table really went, just below the new page's
    // header, and page 1 has received its footer on the way.
    EXPECT_EQ(y, 76);
    for (const PaintedRect& r : mDevice.rects)
        EXPECT_EQ(r.page, 2);
    EXPECT_EQ(rowAt(76).size(), 2u);
    EXPECT_TRUE(mDevice.find(QStringLiteral("Page 1")));
    EXPECT_EQ(mMaker->currentY(), 76 + 11 * lineStep());
}

TEST_F(ReportPainterTest, SplitsATallerTableByRowsAndRepeatsItsHeader)
{
    YReportMaker::ReportTable table{{QStringLiteral("Scan / Cursor")}, {QStringLiteral("Value1")}};
    for (int i = 0; i < 150; ++i) {
        table[0] << QStringLiteral("row %1").arg(i);
        table[1] << QStringLiteral("v%1").arg(i);
    }
    int height = 0;
    int y = 500;
    mMaker->drawTable(table, 400, height, 0, y, true, true);
    const int step = lineStep();
    // The number of pages depends on the font height, so a lower bound is asked for and the loops
    // run to the page reached.
    ASSERT_GE(mMaker->page(), 3);
    for (int p = 1; p <= mMaker->page(); ++p) {
        SCOPED_TRACE(p);
        int headers = 0;
        for (const PaintedText& t : mDevice.textsOn(p))
            headers += t.text == QStringLiteral("Scan / Cursor");
        EXPECT_EQ(headers, 1);
    }
    for (int i = 0; i < 150; ++i)
        EXPECT_TRUE(mDevice.find(QStringLiteral("row %1").arg(i))) << i;
    // The bottom 30 units of the page height of 1030 stay free for the footer.
    for (const PaintedRect& r : mDevice.rects)
        EXPECT_LE(r.rect.bottom(), 1030 - 30);
    // Continued parts start below the header of their page.
    for (const PaintedRect& r : mDevice.rects) {
        if (r.page > 1) {
            EXPECT_GE(r.rect.top(), 76);
        }
    }
    // After a split, y and height describe the last part alone: it starts at 76 and is a whole
    // number of rows high.
    EXPECT_EQ(y + height, mMaker->currentY());
    EXPECT_EQ(y, 76);
    EXPECT_EQ(height % step, 0);
}

} // namespace
} // namespace reporttest
