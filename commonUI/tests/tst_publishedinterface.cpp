// The published interface of the parameter tree views: the members the
// panels may call, the slots and signals in meta-object order and the two
// virtuals the base adds, in their order.
#include "commonUI/trees/basetreeview.h"
#include "commonUI/trees/paramtreeview.h"

#include "testsupport/publishedinterface.h"

namespace {

using namespace zel::test;

// Nothing here creates a TreeAccess. It exists because C++ lets a derived class take the address
// of a protected base member only when the name is qualified with the derived class itself.
struct TreeAccess : BaseTreeView
{
    static auto requestHelpPointer() { return &TreeAccess::requestHelp; }
    static auto slotActivatedPointer() { return &TreeAccess::slotActivated; }
};

TEST(PublishedInterface, TreeViews)
{
    // The list order is the declaration order in the class, so swapping the two virtuals there has
    // to be matched here.
    expectVirtualOrder({
        virtualOf("slotActivated", TreeAccess::slotActivatedPointer()),
        virtualOf("requestHelp", TreeAccess::requestHelpPointer()),
    }, Spacing::Adjacent);
    expectSignals(BaseTreeView::staticMetaObject, {});
    // moc stores normalized signatures: a parameter declared as const QModelIndex& appears as
    // plain QModelIndex. Order counts, since a slot's position in this list follows its position
    // in the class.
    expectSlots(BaseTreeView::staticMetaObject,
        { "currentChanged(QModelIndex,QModelIndex)", "rowsInserted(QModelIndex,int,int)",
            "dataChanged(QModelIndex,QModelIndex,QVector<int>)", "slotActivated(QModelIndex)",
            "slotCollapsed(QModelIndex)", "slotExpanded(QModelIndex)" });
    expectSignals(ParamTreeView::staticMetaObject, { "currentConfigChanged(QString)", "signalHelpWanted(QString)" });
    // The explicit pointer types spell out return type, parameters and constness, so a changed
    // signature fails when the test is compiled, not when it runs. Default arguments are no part
    // of such a type, which is why setRootParam shows its bool.
    [[maybe_unused]] const int members = pinned(
        pin<void (BaseTreeView::*)(zel::param::Param*, bool)>(&BaseTreeView::setRootParam),
        pin<void (BaseTreeView::*)(const QString&)>(&BaseTreeView::setFileId),
        pin<void (BaseTreeView::*)(const QStringList&)>(&BaseTreeView::setParams),
        pin<void (BaseTreeView::*)(const QStringList&)>(&BaseTreeView::addParams),
        pin<void (BaseTreeView::*)(bool)>(&BaseTreeView::setFilterEnabled),
        pin<bool (BaseTreeView::*)() const>(&BaseTreeView::hasItems),
        pin<void (BaseTreeView::*)()>(&BaseTreeView::selectFirst),
        pin<bool (BaseTreeView::*)()>(&BaseTreeView::selectNext),
        pin<bool (BaseTreeView::*)()>(&BaseTreeView::selectPrevious),
        pin<bool (BaseTreeView::*)()>(&BaseTreeView::editCurrent),
        pin<bool (BaseTreeView::*)() const>(&BaseTreeView::isAllValid),
        pin<QString (BaseTreeView::*)() const>(&BaseTreeView::firstInvalidReason),
        pin<void (BaseTreeView::*)(const QString&)>(&BaseTreeView::setPendingName),
        pin<QString (BaseTreeView::*)() const>(&BaseTreeView::currentName),
        pin<bool (BaseTreeView::*)(const QString&)>(&BaseTreeView::selectName));
}

} // namespace
