// The published interface of the scene objects: their virtuals in order
// after those of QObject, their signals and slots in meta-object order and
// the members peers call.
#include "i3d/multiactorobjectvtk.h"
#include "i3d/objectvtk.h"
#include "i3d/probe/probevtk.h"
#include "i3d/scan/scanvtk.h"

#include "testsupport/publishedinterface.h"

namespace {

using namespace zel::test;
using zel::i3d::MultiActorObjectVTK;
using zel::i3d::ObjectVTK;
using zel::i3d::ProbeVTK;
using zel::i3d::ScanVTK;

// QObject's last virtual, which the scene object's first follows.
struct QObjectAccess : QObject
{
    static auto lastVirtual() { return &QObjectAccess::disconnectNotify; }
};

TEST(PublishedInterface, SceneObjectVirtualsFollowQObjectsInTheirOrder)
{
    using V3 = const QVector3D&;
    expectVirtualOrder({
        virtualOf("QObject::disconnectNotify", QObjectAccess::lastVirtual()),
        virtualOf("prop", pin<vtkSmartPointer<vtkProp3D> (ObjectVTK::*)()>(&ObjectVTK::prop)),
        virtualOf("translate", pin<void (ObjectVTK::*)(V3)>(&ObjectVTK::translate)),
        virtualOf("setPosition", pin<void (ObjectVTK::*)(V3)>(&ObjectVTK::setPosition)),
        virtualOf("rotate", pin<void (ObjectVTK::*)(V3)>(&ObjectVTK::rotate)),
        virtualOf("setRotation", pin<void (ObjectVTK::*)(V3)>(&ObjectVTK::setRotation)),
        virtualOf("setOrigin", pin<void (ObjectVTK::*)(V3)>(&ObjectVTK::setOrigin)),
        virtualOf("setTransformation", pin<void (ObjectVTK::*)(V3, V3, V3)>(&ObjectVTK::setTransformation)),
        virtualOf("applyTransformation", pin<void (ObjectVTK::*)()>(&ObjectVTK::applyTransformation)),
        virtualOf("setVisible", pin<void (ObjectVTK::*)(const bool&)>(&ObjectVTK::setVisible)),
        virtualOf("isVisible", pin<bool (ObjectVTK::*)() const>(&ObjectVTK::isVisible)),
        virtualOf("refresh", pin<bool (ObjectVTK::*)()>(&ObjectVTK::refresh)),
        virtualOf("lightRefresh", pin<bool (ObjectVTK::*)()>(&ObjectVTK::lightRefresh)),
        virtualOf("emitTransformationApplied", pin<void (ObjectVTK::*)()>(&ObjectVTK::emitTransformationApplied)),
        virtualOf("emitObjectCorrupted", pin<void (ObjectVTK::*)()>(&ObjectVTK::emitObjectCorrupted)),
        virtualOf("actors", pin<QList<vtkSmartPointer<vtkProp3D>> (MultiActorObjectVTK::*)()>(&MultiActorObjectVTK::actors)),
        virtualOf("isActorTransformable",
            pin<bool (MultiActorObjectVTK::*)(const int&)>(&MultiActorObjectVTK::isActorTransformable)),
        virtualOf("setActorTransformable", pin<void (MultiActorObjectVTK::*)(const int&, const bool&)>(&MultiActorObjectVTK::setActorTransformable)),
        virtualOf("resetActorTransforms",
            pin<void (MultiActorObjectVTK::*)()>(&MultiActorObjectVTK::resetActorTransforms)),
        virtualOf("transformActor",
            pin<void (MultiActorObjectVTK::*)(int, V3, V3, V3)>(&MultiActorObjectVTK::transformActor)),
        virtualOf("transformActors",
            pin<void (MultiActorObjectVTK::*)(V3, V3, V3)>(&MultiActorObjectVTK::transformActors)),
        virtualOf("resetActorTransform",
            pin<void (MultiActorObjectVTK::*)(int)>(&MultiActorObjectVTK::resetActorTransform)),
        // The scan object's three after every inherited one.
        virtualOf("ScanVTK::isShown", pin<bool (ScanVTK::*)() const>(&ScanVTK::isShown)),
        virtualOf("ScanVTK::setDisplayMode", pin<void (ScanVTK::*)(const int&)>(&ScanVTK::setDisplayMode)),
        virtualOf("ScanVTK::prePaint", pin<bool (ScanVTK::*)()>(&ScanVTK::prePaint)),
    }, Spacing::Adjacent);
    // The probe object's one new virtual, the same place as the scan's first.
    EXPECT_EQ(virtualOf("prePaint", pin<bool (ProbeVTK::*)()>(&ProbeVTK::prePaint)).slot,
        virtualOf("isShown", pin<bool (ScanVTK::*)() const>(&ScanVTK::isShown)).slot);
}

TEST(PublishedInterface, SceneObjectSignalsAndSlots)
{
    expectSignals(ObjectVTK::staticMetaObject, { "transformationApplied()", "objectCorrupted()" });
    expectSlots(ObjectVTK::staticMetaObject, { "slotRefresh()", "slotLightRefresh()", "prePaint()" });
    // The intermediate bases add nothing to the meta-object.
    for (const QMetaObject* meta : { &ScanVTK::staticMetaObject, &ProbeVTK::staticMetaObject })
        EXPECT_EQ(meta->superClass(), &ObjectVTK::staticMetaObject) << meta->className();
    expectSignals(ScanVTK::staticMetaObject, {});
    expectSlots(ScanVTK::staticMetaObject,
        { "prePaint()", "slotRecalculateVB()", "slotRecalculateFocalLaws()", "slotRecalculateDivergenceBeamLvl0()",
            "slotRecalculateDivergenceBeamLvl1()", "slotRecalculateDivergenceBeamLvl2()" });
    expectSignals(ProbeVTK::staticMetaObject, {});
    expectSlots(ProbeVTK::staticMetaObject, { "prePaint()" });
}

TEST(PublishedInterface, ProbeAndScanMembers)
{
    using namespace zel::i3d;
    [[maybe_unused]] const int members = pinned(
        pin<ScanWindowVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanWindow),
        pin<FocusPointVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanFocusPoint),
        pin<FocalLawsVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanFocalLaws),
        pin<NearFieldWindowVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanNearFieldWindow),
        pin<GateVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanGate),
        pin<int (ProbeVTK::*)() const>(&ProbeVTK::firstShownScanIndex),
        pin<QList<int> (ProbeVTK::*)(const QString&) const>(&ProbeVTK::scanIndexes),
        pin<bool (ScanVTK::*)() const>(&ScanVTK::hasNoAngularWedge),
        pin<bool (ScanVTK::*)() const>(&ScanVTK::hasWedge),
        pin<void (ScanVTK::*)(const int&)>(&ScanVTK::setDivergenceCoefficient),
        pin<int (ScanVTK::*)() const>(&ScanVTK::divergenceCoefficient));
}

} // namespace
