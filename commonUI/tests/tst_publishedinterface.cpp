// The published interface of the parameter tree views: the members the
// panels may call, the slots and signals in meta-object order and the two
// virtuals the base adds, in their order.
#include "commonUI/trees/basetreeview.h"
#include "commonUI/trees/paramtreeview.h"

#include "testsupport/publishedinterface.h"

#include <tuple>

namespace {

using namespace zel::test;

struct TreeAccess : BaseTreeView
{
    static auto requestHelpPointer() { return &TreeAccess::requestHelp; }
    static auto slotActivatedPointer() { return &TreeAccess::slotActivated; }
};

TEST(PublishedInterface, TreeViews)
{
    expectVirtualOrder({
        virtualOf("slotActivated", TreeAccess::slotActivatedPointer()),
        virtualOf("requestHelp", TreeAccess::requestHelpPointer()),
    }, Spacing::Adjacent);
    expectSignals(BaseTreeView::staticMetaObject, {});
    expectSlots(BaseTreeView::staticMetaObject,
        { "currentChanged(QModelIndex,QModelIndex)", "rowsInserted(QModelIndex,int,int)",
            "dataChanged(QModelIndex,QModelIndex,QVector<int>)", "slotActivated(QModelIndex)",
            "slotCollapsed(QModelIndex)", "slotExpanded(QModelIndex)" });
    expectSignals(ParamTreeView::staticMetaObject, { "currentConfigChanged(QString)", "signalHelpWanted(QString)" });
    [[maybe_unused]] const auto members = std::make_tuple(
        static_cast<void (BaseTreeView::*)(zel::param::Param*, bool)>(&BaseTreeView::setRootParam),
        static_cast<void (BaseTreeView::*)(const QString&)>(&BaseTreeView::setFileId),
        static_cast<void (BaseTreeView::*)(const QStringList&)>(&BaseTreeView::setParams),
        static_cast<void (BaseTreeView::*)(const QStringList&)>(&BaseTreeView::addParams),
        static_cast<void (BaseTreeView::*)(bool)>(&BaseTreeView::setFilterEnabled),
        static_cast<bool (BaseTreeView::*)() const>(&BaseTreeView::hasItems),
        static_cast<void (BaseTreeView::*)()>(&BaseTreeView::selectFirst),
        static_cast<bool (BaseTreeView::*)()>(&BaseTreeView::selectNext),
        static_cast<bool (BaseTreeView::*)()>(&BaseTreeView::selectPrevious),
        static_cast<bool (BaseTreeView::*)()>(&BaseTreeView::editCurrent),
        static_cast<bool (BaseTreeView::*)() const>(&BaseTreeView::isAllValid),
        static_cast<QString (BaseTreeView::*)() const>(&BaseTreeView::firstInvalidReason),
        static_cast<void (BaseTreeView::*)(const QString&)>(&BaseTreeView::setPendingName),
        static_cast<QString (BaseTreeView::*)() const>(&BaseTreeView::currentName),
        static_cast<bool (BaseTreeView::*)(const QString&)>(&BaseTreeView::selectName));
}

} // namespace
