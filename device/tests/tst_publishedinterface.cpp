// The published interface of the device model: the agents' slots and
// virtual operations, the unit's and the feature selections' virtual order.
// A clean-up that removes or reorders one of them fails here.
#include "device/agent.h"
#include "device/agentvorl.h"
#include "device/featuresselections.h"
#include "device/ut.h"
#include "device/utfeature.h"

#include "paramsys/paramdoc.h"

#include "testsupport/publishedinterface.h"

#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace zel::device;
using namespace zel::test;

namespace {

using Features = QList<UT::Feature*>;
using Selection = zel::param::ParamList::ItemSelection;

} // namespace

// Covers the static functions, the slots known to Qt's meta-object and the order of the virtual
// functions. Both the base Agent and the derived Vorl agent have their slots checked.
TEST(PublishedInterface, AgentsKeepTheirSlotsAndVirtuals)
{
    // The number expected equals the number of entries, so pinning another static function means
    // raising it.
    EXPECT_EQ(pinned(ZEL_PIN_STATIC(Agent, void, refreshAll, ()), ZEL_PIN_STATIC(Agent, void, deleteAllLater, ())), 2);
    // Slots are written as Qt normalises signatures: parameter types without names or extra
    // blanks.
    expectSlots(Agent::staticMetaObject, {"timerEvent(QTimerEvent*)"}, Extent::Leading, Clones::Listed);
    expectSlots(agent::Vorl::staticMetaObject, {"timerCallback()"}, Extent::Leading, Clones::Listed);
    // The sequence inside the braces is itself the expectation; sorting the entries would change
    // what is tested.
    expectVirtualOrder("Agent", {ZEL_VIRTUAL(Agent, bool, event, (QEvent*)), ZEL_VIRTUAL(Agent, void, refresh, ()),
                                 ZEL_VIRTUAL(Agent, void, timerCallback, ())});
}

// For const functions the closing const argument is part of the signature, so it must be kept when
// an entry is edited.
TEST(PublishedInterface, UnitsAndFeatureSelectionsKeepTheirVirtualOrder)
{
    expectVirtualOrder("UT", {ZEL_VIRTUAL(UT, void, loadXml, (const QDomElement&)),
                              ZEL_VIRTUAL(UT, bool, isApplicable, (const zel::param::Param*), const),
                              ZEL_VIRTUAL(UT, QString, className, (), const),
                              ZEL_VIRTUAL(UT, QString, classTag, (), const),
                              ZEL_VIRTUAL(UT, unsigned, xmlVersion, (), const)});
    // availableFeatures() is the function that the feature selections test overrides to supply its
    // own features, so that test depends on it staying virtual.
    expectVirtualOrder("FeaturesSelections",
                       {ZEL_VIRTUAL(FeaturesSelections, void, loadXml, (const QDomElement&)),
                        ZEL_VIRTUAL(FeaturesSelections, void, notifyDependencyAffected, (const zel::param::Param*)),
                        ZEL_VIRTUAL(FeaturesSelections, void, putOnDeathRow, ()),
                        ZEL_VIRTUAL(FeaturesSelections, void, leaveDeathRow, ()),
                        ZEL_VIRTUAL(FeaturesSelections, void, die, ()),
                        ZEL_VIRTUAL(FeaturesSelections, QString, className, (), const),
                        ZEL_VIRTUAL(FeaturesSelections, QString, classTag, (), const),
                        ZEL_VIRTUAL(FeaturesSelections, Features, availableFeatures, (), const),
                        ZEL_VIRTUAL(FeaturesSelections, QString, settingNameOf, (const Selection*), const)});
}
