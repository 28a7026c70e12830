// Pictures of the panel: the Views page of a recorded two-scan file with
// every node open and a layout's preview, and the Probe page. With
// ECHOPLAN_PANEL_SCREENSHOTS naming a folder the pictures are written there.
#include "instrumentpanelfixture.h"

#include "echoplanR7/instrumentpanel/configtreeitem.h"
#include "echoplanR7/instrumentpanel/probeparamlistview.h"
#include "echoplanR7/instrumentpanel/viewsandextractionstreeview.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbar.h"
#include "echoplanR7/instrumentpanel/yinstrumenttoolbarwidget.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace paneltest {
namespace {

class PanelScreenshotTest : public InstrumentPanelFixture
{
protected:
    static void write(const QImage& image, const QString& name)
    {
        // With the variable unset or empty nothing is written, yet the pictures are still drawn
        // and the checks still run, so the test is useful without it.
        const QString folder = qEnvironmentVariable("ECHOPLAN_PANEL_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(QDir(folder).filePath(name));
        }
    }
};

TEST_F(PanelScreenshotTest, TheViewsPageAndTheProbePage)
{
    ASSERT_NE(newFile(QStringLiteral("f1"), QStringLiteral("mirel16128"), zel::enums::PAUT::PA,
                      { "config::SScan" }, true),
              nullptr);
    mWindow.reset(makeWindow(QStringLiteral("f1")));
    mWindow->createInstrumentToolbar(QStringLiteral("f1"));
    auto* dock = static_cast<YInstrumentToolbar*>(mWindow->instrumentDock());
    // A floating dock is a window of its own, so it can be sized, shown and grabbed while the main
    // window stays hidden.
    dock->setFloating(true);
    dock->resize(320, 760);
    dock->show();
    YInstrumentToolbarWidget* panel = dock->panel();
    ViewsAndExtractionsTreeView* tree = panel->viewsTree();
    panel->setCurrentWidget(tree);
    tree->expandAll();
    ASSERT_EQ(tree->configItem()->scanItems().size(), 2);
    // Child 0 is the "Standard Layouts" heading; child 2 is the second layout under it.
    QTreeWidgetItem* layout = tree->configItem()->scanItems().first()->child(2);
    tree->scrollToItem(layout);
    settle();
    // Taken after scrolling and settling, because visualItemRect gives the item's present place in
    // the viewport.
    const QPoint inside = tree->visualItemRect(layout).center();
    QMouseEvent move(QEvent::MouseMove, inside, tree->viewport()->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the move at once, so the preview can be checked without waiting.
    QApplication::sendEvent(tree->viewport(), &move);
    ASSERT_TRUE(tree->preview()->isVisible());

    // The dock and the floating preview in one picture, where they stand.
    QImage views = dock->grab().toImage();
    // The preview is a window of its own with a screen position, and grab() of the dock leaves it
    // out. Subtracting the dock's origin gives its place in the picture: a preview at (300, 200)
    // over a dock at (100, 50) is drawn at (200, 150).
    const QPoint at = tree->preview()->pos() - dock->mapToGlobal(QPoint(0, 0));
    // The 200 extra pixels on the right leave room for the part of the preview that juts out over
    // the dock's edge.
    QImage picture(views.width() + 200, views.height(), QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.drawImage(0, 0, views);
    painter.drawPixmap(at, tree->preview()->grab());
    // Painting must end before the image is saved.
    painter.end();
    EXPECT_FALSE(views.isNull());
    write(picture, QStringLiteral("views-page.png"));

    // The Probe page of a setup file, where all four buttons are offered.
    ASSERT_NE(newFile(QStringLiteral("f2"), QStringLiteral("mirel16128"), zel::enums::PAUT::PAandUT), nullptr);
    // This destroys the first window, so dock and panel are fetched again and tree and layout are
    // not used any more.
    mWindow.reset(makeWindow(QStringLiteral("f2")));
    mWindow->createInstrumentToolbar(QStringLiteral("f2"));
    dock = static_cast<YInstrumentToolbar*>(mWindow->instrumentDock());
    dock->setFloating(true);
    dock->resize(320, 760);
    dock->show();
    panel = dock->panel();
    ProbeParamListView* probes = panel->probeListView();
    panel->setCurrentWidget(probes);
    settle();
    EXPECT_TRUE(probes->leftButton()->isVisible());
    for (QPushButton* button : { probes->addButton(), probes->deleteButton(), probes->loadButton(),
                                 probes->saveButton() })
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    EXPECT_FALSE(probes->title().isEmpty());
    write(dock->grab().toImage(), QStringLiteral("probe-page.png"));
}

} // namespace
} // namespace paneltest
