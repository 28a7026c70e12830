// The 3D view container over a 3D item with recording boxes: the beam index
// bar of a Beam View, the eleven bridges of an active frame, the title that
// follows the display mode, and its context menu.
#include "containerfixture.h"

#include "../../../model3d/tests/recordingbox.h"

#include "echoplanR7/frames/analysisbarparam.h"
#include "echoplanR7/frames/layoutcontainerview3d.h"
#include "echoplanR7/frames/layoutframemenubar.h"

#include "model3d/layoutitemmodel3d.h"
#include "session/session.h"
#include "session/views/options/options3d.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions3dmodel.h"

#include <QMenu>

namespace containertest {
namespace {

using model3dtest::RecordingBox;

// Each test loads a LayoutItemModel3D into a LayoutContainerView3D in a chosen display mode, then
// checks what the container shows around it. The mode travels in through StViewInfo's subType, and
// optionsOf goes the other way, from the item's view id to that view's options in the file's
// session. The RecordingBox install lives inside the base fixture's set-up and tear-down.
class Container3DTest : public ContainerFixture
{
protected:
    void SetUp() override
    {
        ContainerFixture::SetUp();
        mInstall = std::make_unique<RecordingBox::Install>(&mLog);
    }
    void TearDown() override
    {
        // Dropped here because the member would otherwise last until the fixture is destroyed,
        // after the base tear-down has run.
        mInstall.reset();
        ContainerFixture::TearDown();
    }
    LayoutContainerView3D* container3d(int mode)
    {
        // The window is the parent, yet each test holds the result in a unique_ptr, so the
        // container is deleted at the end of its scope, before TearDown.
        auto* c = new LayoutContainerView3D(mWindow.get());
        c->setItem(new LayoutItemModel3D);
        c->resize(400, 300);
        StViewInfo info;
        info.className = QStringLiteral("LayoutItemModel3D");
        info.fileName = mFile->objectName();
        info.subType = mode;
        c->loadViewInfo(&info, StLayoutContext());
        c->show();
        QCoreApplication::processEvents();
        return c;
    }
    zel::session::ViewOptions3dModel* optionsOf(LayoutContainerView3D* c)
    {
        // The guard covers the lookup only; the returned pointer is used after it has ended.
        Transaction guard(true);
        auto* session = static_cast<zel::session::Session*>(mFile->session());
        // Both casts are unchecked, so the container must hold a 3D view of mFile, as container3d
        // arranges.
        return static_cast<zel::session::View3dModel*>((*session->views())[c->item()->viewId()])->options();
    }

    // Declared before mInstall, which keeps a pointer to it, so the log is destroyed last.
    QStringList mLog;
    std::unique_ptr<RecordingBox::Install> mInstall;
};

TEST_F(Container3DTest, OnlyABeamViewGetsTheBeamIndexBar)
{
    for (int mode = 0; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        std::unique_ptr<LayoutContainerView3D> c(container3d(mode));
        ASSERT_EQ(c->analysisBars().size(), mode == 3 ? 1 : 0);
        // Leaves before first(), which must not be called on an empty list.
        if (mode != 3)
            continue;
        auto* bar = dynamic_cast<AnalysisBarParam*>(c->analysisBars().first());
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->paramPath().startsWith(QLatin1Char('/')));
        EXPECT_EQ(bar->targetLeaf(), optionsOf(c.get())->beamIndex());
    }
}

TEST_F(Container3DTest, ActivationBindsElevenActionsOnce)
{
    std::unique_ptr<LayoutContainerView3D> c(container3d(6));
    EXPECT_EQ(c->titleBar()->title(), QStringLiteral("Overall View"));
    c->enableAction();
    // The repeat is the point: the count below must still be 11, not 22.
    c->enableAction();
    EXPECT_EQ(c->actionBridgeCount(), 11);
    EXPECT_EQ(enabledOf({ "view3d_options", "view_viewproperties" }),
              QStringList({ "view3d_options", "view_viewproperties" }));
    {
        // The inner scope ends the transaction before events are processed and the action is read.
        Transaction guard;
        optionsOf(c.get())->axis()->setValue(zel::session::options3d::Flag(true));
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(action(QStringLiteral("view3d_showAxis"))->isChecked()) << "the action shows the option";

    c->disableAction();
    EXPECT_EQ(c->actionBridgeCount(), 0);
    EXPECT_TRUE(enabledOf({ "view3d_options", "view_viewproperties" }).isEmpty());
}

TEST_F(Container3DTest, ADisplayModeChangeRetitlesTheFrame)
{
    std::unique_ptr<LayoutContainerView3D> c(container3d(3));
    EXPECT_EQ(c->titleBar()->title(), QStringLiteral("Beam View"));
    c->enableAction();
    QMenu* modes = action(QStringLiteral("view3d_type"))->menu();
    ASSERT_NE(modes, nullptr);
    QAction* part = nullptr;
    for (QAction* a : modes->actions())
        if (a->text() == QLatin1String("Part View"))
            part = a;
    ASSERT_NE(part, nullptr);
    part->trigger();
    // Several rounds, so that events posted while handling earlier ones are delivered too.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(c->titleBar()->title(), QStringLiteral("Part View"));
}

TEST_F(Container3DTest, TheContextMenuOffersTheOptionsAndThePaneCommands)
{
    std::unique_ptr<LayoutContainerView3D> c(container3d(6));
    QMenu menu;
    c->buildContextMenu(menu);
    QStringList names;
    // Separators become "-", so the comparison covers grouping as well as order.
    for (QAction* a : menu.actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(names, QStringList({ "view3d_options", "-", "layout_splitHor", "layout_splitVert", "layout_deleteArea",
                                   "-", "view_viewproperties" }));
}

} // namespace
} // namespace containertest
