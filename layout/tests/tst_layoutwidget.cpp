// Layout thumbnails: the box, the split lines, the pane labels and the
// highlight, painted into pixmaps.
#include "layout/preview/ylayoutwidget.h"

#include "ylib/uipalettes.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFont>
#include <QImage>
#include <QPixmap>

namespace {

// Fixed colours keep the pixel checks independent of the desktop's theme: paper is white, lines
// and text are black.
QPalette plainPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return palette;
}

// twoPanes builds a document, render paints it into an image, and black and inkInside read that
// image back.
class LayoutWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fills the shared palettes, among them uiPaletteCyan, whose base colour the highlight
        // test compares with.
        zel::gui::initUiPalettes();
        // The base family is not installed: measure with one that is.
        QFont::insertSubstitution(QStringLiteral("Square721 bdex bt"), QStringLiteral("DejaVu Sans"));
    }
    // A previewable document whose root has these two children in columns
    // (or rows); the leaves show views of these classes and sub-types.
    static YLayoutDoc twoPanes(int firstSize, int secondSize, int direction = COLUMNS_DIR,
        const char* firstClass = "YViewFrame", const char* secondClass = "YViewFrame")
    {
        // One config and one window with one sheet is the shape that gets a preview; BoxAndSplits
        // shows that a second sheet leaves the box empty.
        YLayoutDoc doc;
        doc.mConfigs.append(StConfigFile());
        doc.mConfigs[0].scanCount = 1;
        doc.mWindows.append(QVector<StSheetInfo>(1));
        // The reference stays valid because no window or sheet is added after this point.
        StSheetInfo& sheet = doc.mWindows[0][0];
        sheet.root.direction = direction;
        sheet.root.children.push_back(StSplitChild { StSplitNode(), firstSize });
        sheet.root.children.push_back(StSplitChild { StSplitNode(), secondSize });
        const char* classes[] = { firstClass, secondClass };
        for (int i = 0; i < 2; ++i) {
            auto* view = new StViewInfo;
            // The uuid is read back from the stored child, as this is the number that ties the
            // view to its pane.
            view->uuid = sheet.root.children[size_t(i)].node.uuid;
            view->className = QString::fromLatin1(classes[i]);
            view->subType = 1;
            sheet.views.append(view);
        }
        return doc;
    }
    static QImage render(const YLayoutDoc& doc, QSize size, bool labels = false, uint current = 0)
    {
        // A new QPixmap has undefined contents, so the checks outside the box also rely on
        // renderTo painting the background.
        QPixmap pixmap(size);
        YLayoutWidget widget;
        widget.setPalette(plainPalette());
        widget.setLayoutDoc(doc, nullptr);
        widget.setShowLabels(labels);
        widget.setCurrentLayoutUUID(current);
        widget.renderTo(&pixmap);
        return pixmap.toImage();
    }
    // The match is exact: a grey pixel from a smoothed line does not count as black.
    static bool black(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); }
    // Pixels of ink strictly inside the rectangle.
    static QRect inkInside(const QImage& image, const QRect& rect)
    {
        // Starts as a null rectangle, and uniting it with the first pixel gives just that pixel.
        // Without ink it stays null, which is what callers test. The outermost pixels are skipped,
        // so for columns 54 to 63 only 55 to 62 are searched and an outline on the edge is not
        // taken for a label.
        QRect ink;
        for (int y = rect.top() + 1; y < rect.bottom(); ++y)
            for (int x = rect.left() + 1; x < rect.right(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
};

TEST_F(LayoutWidgets, BoxAndSplits)
{
    // The outline covers 150 by 100 pixels, centred.
    const QImage empty = render(YLayoutDoc(), QSize(300, 100));
    // The box is half as wide again as it is high, and (300 - 150) / 2 = 75 puts it in columns 75
    // to 224. The three points are its corners and a column near the middle.
    for (int x : { 75, 150, 224 })
        EXPECT_TRUE(black(empty, x, 0) && black(empty, x, 99)) << x;
    EXPECT_TRUE(black(empty, 75, 50) && black(empty, 224, 50));
    // One pixel beyond either side is clear, and so is the middle, since an empty document has no
    // split to draw.
    EXPECT_FALSE(black(empty, 74, 50) || black(empty, 225, 50) || black(empty, 150, 50));

    struct Case
    {
        int first;
        int second;
        int direction;
        QPoint line;
        QPoint clear;
    };
    // Each clear point is one pixel before its line, so a split drawn a pixel early or late fails.
    // Fractions are dropped: the even split gives 149 / 2 = 74.5, hence 74, and the rows give 99 x
    // 25 / 100 = 24.75, hence 24.
    const Case cases[] = {
        // 149 x 70 / 100 = 104.3: 104 columns, then 45.
        { 70, 30, COLUMNS_DIR, { 75 + 104, 50 }, { 75 + 103, 50 } },
        // Sizes adding up to nothing split evenly.
        { 0, 0, COLUMNS_DIR, { 75 + 74, 50 }, { 75 + 73, 50 } },
        { 25, 75, ROWS_DIR, { 150, 24 }, { 150, 23 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const QImage image = render(twoPanes(c.first, c.second, c.direction), QSize(300, 100));
        EXPECT_TRUE(black(image, c.line.x(), c.line.y()));
        EXPECT_FALSE(black(image, c.clear.x(), c.clear.y()));
    }

    // A workspace, or two sheets: the empty box.
    YLayoutDoc workspace = twoPanes(50, 50);
    workspace.mKind = WorkspaceLayout;
    YLayoutDoc twoSheets = twoPanes(50, 50);
    twoSheets.mWindows[0].append(StSheetInfo());
    // Whole images are compared, so a stray split line or any other mark would show.
    for (const YLayoutDoc& doc : { workspace, twoSheets })
        EXPECT_EQ(render(doc, QSize(300, 100)), empty);
}

TEST_F(LayoutWidgets, PaneLabels)
{
    QDomDocument amplitude;
    // The mode is nested under endview here and stands directly under options in the second
    // document; the END% and B cases need both places to be read.
    amplitude.setContent(
        QStringLiteral("<options><endview><depthPathMode leafValue=\"Amplitude Mode\"/></endview></options>"));
    QDomDocument depth;
    depth.setContent(QStringLiteral("<options><depthPathMode leafValue=\"Depth Mode\"/></options>"));
    struct Case
    {
        const char* className;
        int subType;
        int scanId;
        int kind;
        int scanType;
        const QDomDocument* options;
        QString label;
    };
    // Scan numbers are printed from one, so scan 1 gives A2, and only in a multi-scan layout. For
    // sub-type 0 the letter depends on the scan's type: S for 0, L for 1 and nothing for 3. The 3D
    // model and help labels carry no number even with several scans.
    const Case cases[] = {
        { "YViewFrame", 1, 1, MultiScanLayout, 0, nullptr, QStringLiteral("A2") },
        { "YViewFrame", 1, 1, SingleScanLayout, 0, nullptr, QStringLiteral("A") },
        { "YViewFrame", 0, 0, SingleScanLayout, 1, nullptr, QStringLiteral("L") },
        { "YViewFrame", 0, 0, SingleScanLayout, 0, nullptr, QStringLiteral("S") },
        { "YViewFrame", 0, 0, SingleScanLayout, 3, nullptr, QString() },
        { "YViewFrame", 16, 0, SingleScanLayout, 0, &amplitude, QStringLiteral("END%") },
        { "YViewFrame", 2, 0, MultiScanLayout, 0, &depth, QStringLiteral("B") + QChar(0x21D3) + QStringLiteral("1") },
        { "YViewFrame", -1, 0, SingleScanLayout, 0, nullptr, QString() },
        { "LayoutItemModel3D", 2, 0, MultiScanLayout, 0, nullptr, QStringLiteral("Plan") },
        { "LayoutItemModel3D", 1, 0, MultiScanLayout, 0, nullptr, QStringLiteral("3D") },
        { "LayoutItemHelpBrowser", -1, 0, MultiScanLayout, 0, nullptr, QStringLiteral("Help") },
        { "LayoutItemSummary", -1, 0, SingleScanLayout, 0, nullptr, QStringLiteral("Cfg") },
        { "LayoutItemDefault", -1, 0, MultiScanLayout, 0, nullptr, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString() + " " + c.className);
        YLayoutDoc doc = twoPanes(50, 50);
        doc.mKind = c.kind;
        // The type is stored under the view's own scan id, so that the label can look it up.
        doc.mConfigs[0].scanTypes.insert(c.scanId, c.scanType);
        // This view is not part of the document, which supplies just the layout kind and the scan
        // types.
        StViewInfo view;
        view.className = QString::fromLatin1(c.className);
        view.subType = c.subType;
        view.scanId = c.scanId;
        if (c.options)
            view.options = *c.options;
        YLayoutWidget widget;
        widget.setLayoutDoc(doc, nullptr);
        EXPECT_EQ(widget.paneLabel(view), c.label);
    }
}

TEST_F(LayoutWidgets, LabelsAreDrawnInsideTheirPanes)
{
    // 200 x 61: the box is 91 wide from x = 54, its panes 10 and 80 wide
    // and 60 high.
    YLayoutDoc doc = twoPanes(10, 80, COLUMNS_DIR, "LayoutItemMeasurement", "LayoutItemSummary");
    // Of the 91 columns 90 are divided: 90 x 10 / 90 = 10, so the split line is at 54 + 10 = 64
    // and the right outline at 54 + 90 = 144. The rectangles include their corner points; the
    // outline at 54 and the split line at 64 are edge columns, which inkInside leaves out.
    const QRect narrow(QPoint(54, 0), QPoint(63, 59));
    const QRect wide(QPoint(64, 0), QPoint(143, 59));
    // With labels off both panes must be blank, so any ink found in the second image can only be a
    // label.
    const QImage off = render(doc, QSize(200, 61));
    EXPECT_TRUE(inkInside(off, narrow).isNull());
    EXPECT_TRUE(inkInside(off, wide).isNull());

    const QImage on = render(doc, QSize(200, 61), true);
    // "Meas" stands one character per line in the narrow pane.
    const QRect vertical = inkInside(on, narrow);
    ASSERT_FALSE(vertical.isNull());
    EXPECT_GT(vertical.height(), 2 * vertical.width());
    // At 10 points or less four lines fit in 60 pixels.
    EXPECT_LT(vertical.height(), 60);
    const QRect horizontal = inkInside(on, wide);
    ASSERT_FALSE(horizontal.isNull());
    EXPECT_GT(horizontal.width(), horizontal.height());
    // Centred.
    EXPECT_LE(std::abs(horizontal.center().x() - wide.center().x()), 2);
    // The vertical tolerance is wider because the ink covers just the glyphs, while text is placed
    // by the height of its whole line.
    EXPECT_LE(std::abs(horizontal.center().y() - wide.center().y()), 4);
}

TEST_F(LayoutWidgets, HighlightWithoutAnOpenFileUsesTheSelectionPalette)
{
    YLayoutDoc doc = twoPanes(50, 50);
    // The split is at 75 + 74 = 149, so column 200 checks the second pane and column 100 the
    // first.
    const uint second = uint(doc.mWindows[0][0].root.children[1].node.uuid);
    const QImage image = render(doc, QSize(300, 100), false, second);
    EXPECT_EQ(image.pixelColor(200, 50), zel::gui::uiPaletteCyan.color(QPalette::Base));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::white));

    // renderPreview paints with the palette it is given and leaves the
    // caller's document alone.
    QPixmap pixmap(300, 100);
    // Taken before the call to have something to compare with afterwards; the comparison covers
    // the number of views.
    const YLayoutDoc before = doc;
    YLayoutWidget::renderPreview(doc, nullptr, &pixmap, plainPalette(), true);
    EXPECT_EQ(doc.mWindows[0][0].views.size(), before.mWindows[0][0].views.size());
    // Column 5 is outside the box and column 75 is its left outline, so both the palette's base
    // and its text colour are seen.
    EXPECT_EQ(pixmap.toImage().pixelColor(5, 50), QColor(Qt::white));
    EXPECT_EQ(pixmap.toImage().pixelColor(75, 50), QColor(Qt::black));
}

} // namespace

// Stands outside the unnamed namespace but can still use the fixture, whose name is visible in the
// rest of this source file.
TEST_F(LayoutWidgets, GivesBackACopyOfTheDocumentShown)
{
    YLayoutWidget widget;
    EXPECT_TRUE(widget.layoutDoc().mWindows.isEmpty());
    const YLayoutDoc doc = twoPanes(70, 30);
    widget.setLayoutDoc(doc, nullptr);
    // Reduces a document to text for comparison: the sizes of the root's direct children, then the
    // class names of the views. Deeper splits are not listed.
    const auto shape = [](const YLayoutDoc& shown) {
        QStringList parts;
        for (const QVector<StSheetInfo>& window : shown.mWindows)
            for (const StSheetInfo& sheet : window) {
                for (const StSplitChild& child : sheet.root.children)
                    parts << QString::number(child.size);
                for (const StViewInfo* view : sheet.views)
                    parts << view->className;
            }
        return parts;
    };
    YLayoutDoc copy = widget.layoutDoc();
    EXPECT_EQ(shape(copy), (QStringList { "70", "30", "YViewFrame", "YViewFrame" }));
    // Emptying the returned document must not reach the one the widget shows.
    copy.mWindows.clear();
    EXPECT_EQ(shape(widget.layoutDoc()), shape(doc));
    // After clear the widget is back in its starting state, with no windows in its document.
    widget.clear();
    EXPECT_TRUE(widget.layoutDoc().mWindows.isEmpty());
}
