/*
 * Builds a whole window of tabs and split panes, fills two panes from records and renders the
 * result to an image. The order counts: contents and records go in first, then the window is
 * shown, then the table's frame is made current, and only after that is the picture grabbed. One
 * pixel at the end of the active title bar shows whether the highlight was drawn.
 */
#include "sheetfixture.h"

#include "echoplanR7/frames/layoutframe.h"
#include "echoplanR7/frames/layoutframemenubar.h"
#include "echoplanR7/items/layoutitemmeasurement.h"
#include "echoplanR7/sheets/maintabwidget.h"
#include "echoplanR7/sheets/sheet.h"

#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "layout/items/layoutitemfactory.h"
#include "paramsys/transaction.h"

#include <QTest>

namespace sheettest {
namespace {

class ScreenshotTest : public SheetFixture
{
};

// A window of three tabs whose current sheet shows two placeholders, a
// measurement table of two rows and a summary page, the table's frame
// active. ECHOPLAN_SHEET_SCREENSHOT names a PNG file to write it to.
TEST_F(ScreenshotTest, AWindowOfThreeTabsAndFourPanes)
{
    auto* tabs = new MainTabWidget(mWindow.get());
    mWindow->setCentralWidget(tabs);
    for (int i = 0; i < 3; ++i)
        tabs->slotAddTab();
    tabs->setCurrentIndex(1);
    Sheet* sheet = tabs->currentSheet();
    // Each call splits one pane in two, so three calls take the sheet from one pane to four.
    sheet->slotHorizontalSplitter();
    sheet->slotVerticalSplitter();
    sheet->slotVerticalSplitter();
    ASSERT_EQ(sheet->paneCount(), 4);

    QStringList pool;
    {
        zel::param::Transaction guard(true);
        for (const zel::param::Param* p : mFile->measurementsPool()->children())
            pool << p->objectName();
    }
    ASSERT_GE(pool.size(), 2);
    LayoutTree<EpChildSheet>::LeafIterator it(&sheet->tree());
    StLayoutContext context;
    context.fileName = QStringLiteral("f1");
    StViewInfo tableRecord;
    QDomDocument options(QStringLiteral("options"));
    QDomElement root = options.createElement(QStringLiteral("options"));
    QDomElement measurements = options.createElement(QStringLiteral("measurements"));
    measurements.setAttribute(QStringLiteral("values"), pool[0] + QLatin1Char(';') + pool[1]);
    root.appendChild(measurements);
    options.appendChild(root);
    tableRecord.options = options;
    EpChildSheet* tablePane = it.current();
    tablePane->setContent(LayoutItemFactory::createLayoutItem(QStringLiteral("LayoutItemMeasurement")));
    // content() is the frame that setContent() put round the item, so the record passes through
    // the frame and not straight to the table.
    tablePane->content()->loadViewInfo(&tableRecord, context);
    // Two steps lead from the first leaf to the third, which leaves the placeholders in leaves two
    // and four.
    it.step();
    it.step();
    StViewInfo summaryRecord;
    it.current()->setContent(LayoutItemFactory::createLayoutItem(QStringLiteral("LayoutItemSummary")));
    it.current()->content()->loadViewInfo(&summaryRecord, context);

    mWindow->resize(1000, 700);
    mWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
    auto* tableFrame = qobject_cast<LayoutFrame*>(tablePane->content());
    ASSERT_NE(tableFrame, nullptr);
    tableFrame->setCurrent(true);
    auto* table = qobject_cast<LayoutItemMeasurement*>(tableFrame->item());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->chosenPaths().size(), 2);
    // Handles events still queued by the change of frame before the picture is taken.
    QTest::qWait(0);

    const QImage shot = mWindow->grab().toImage();
    LayoutFrameMenuBar* bar = tableFrame->titleBar();
    // The bar lies deep inside the window, so its corner is mapped to window coordinates, those of
    // the picture.
    const QPoint barEnd = bar->mapTo(mWindow.get(), QPoint(bar->width() - 2, 1));
    const QColor end = shot.pixelColor(barEnd);
    EXPECT_GT(end.blue(), end.red() + 100);
    const QByteArray target = qgetenv("ECHOPLAN_SHEET_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(target), "PNG"));
    }
}

} // namespace
} // namespace sheettest
