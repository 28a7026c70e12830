// The published interface of the scene objects: their virtuals in order
// after those of QObject, their signals and slots in meta-object order and
// the members peers call.
#include "i3d/multiactorobjectvtk.h"
#include "i3d/objectvtk.h"
#include "i3d/probe/probevtk.h"
#include "i3d/scan/scanvtk.h"

#include "testsupport/publishedinterface.h"

#include <tuple>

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
        virtualOf("prop", static_cast<vtkSmartPointer<vtkProp3D> (ObjectVTK::*)()>(&ObjectVTK::prop)),
        virtualOf("translate", static_cast<void (ObjectVTK::*)(V3)>(&ObjectVTK::translate)),
        virtualOf("setPosition", static_cast<void (ObjectVTK::*)(V3)>(&ObjectVTK::setPosition)),
        virtualOf("rotate", static_cast<void (ObjectVTK::*)(V3)>(&ObjectVTK::rotate)),
        virtualOf("setRotation", static_cast<void (ObjectVTK::*)(V3)>(&ObjectVTK::setRotation)),
        virtualOf("setOrigin", static_cast<void (ObjectVTK::*)(V3)>(&ObjectVTK::setOrigin)),
        virtualOf("setTransformation", static_cast<void (ObjectVTK::*)(V3, V3, V3)>(&ObjectVTK::setTransformation)),
        virtualOf("applyTransformation", static_cast<void (ObjectVTK::*)()>(&ObjectVTK::applyTransformation)),
        virtualOf("setVisible", static_cast<void (ObjectVTK::*)(const bool&)>(&ObjectVTK::setVisible)),
        virtualOf("isVisible", static_cast<bool (ObjectVTK::*)() const>(&ObjectVTK::isVisible)),
        virtualOf("refresh", static_cast<bool (ObjectVTK::*)()>(&ObjectVTK::refresh)),
        virtualOf("lightRefresh", static_cast<bool (ObjectVTK::*)()>(&ObjectVTK::lightRefresh)),
        virtualOf("emitTransformationApplied", static_cast<void (ObjectVTK::*)()>(&ObjectVTK::emitTransformationApplied)),
        virtualOf("emitObjectCorrupted", static_cast<void (ObjectVTK::*)()>(&ObjectVTK::emitObjectCorrupted)),
        virtualOf("actors", static_cast<QList<vtkSmartPointer<vtkProp3D>> (MultiActorObjectVTK::*)()>(
            &MultiActorObjectVTK::actors)),
        virtualOf("isActorTransformable",
            static_cast<bool (MultiActorObjectVTK::*)(const int&)>(&MultiActorObjectVTK::isActorTransformable)),
        virtualOf("setActorTransformable", static_cast<void (MultiActorObjectVTK::*)(const int&, const bool&)>(
            &MultiActorObjectVTK::setActorTransformable)),
        virtualOf("resetActorTransforms",
            static_cast<void (MultiActorObjectVTK::*)()>(&MultiActorObjectVTK::resetActorTransforms)),
        virtualOf("transformActor",
            static_cast<void (MultiActorObjectVTK::*)(int, V3, V3, V3)>(&MultiActorObjectVTK::transformActor)),
        virtualOf("transformActors",
            static_cast<void (MultiActorObjectVTK::*)(V3, V3, V3)>(&MultiActorObjectVTK::transformActors)),
        virtualOf("resetActorTransform",
            static_cast<void (MultiActorObjectVTK::*)(int)>(&MultiActorObjectVTK::resetActorTransform)),
        // The scan object's three after every inherited one.
        virtualOf("ScanVTK::isShown", static_cast<bool (ScanVTK::*)() const>(&ScanVTK::isShown)),
        virtualOf("ScanVTK::setDisplayMode", static_cast<void (ScanVTK::*)(const int&)>(&ScanVTK::setDisplayMode)),
        virtualOf("ScanVTK::prePaint", static_cast<bool (ScanVTK::*)()>(&ScanVTK::prePaint)),
    }, Spacing::Adjacent);
    // The probe object's one new virtual, the same place as the scan's first.
    EXPECT_EQ(virtualOf("prePaint", static_cast<bool (ProbeVTK::*)()>(&ProbeVTK::prePaint)).slot,
        virtualOf("isShown", static_cast<bool (ScanVTK::*)() const>(&ScanVTK::isShown)).slot);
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
    [[maybe_unused]] const auto members = std::make_tuple(
        static_cast<ScanWindowVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanWindow),
        static_cast<FocusPointVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanFocusPoint),
        static_cast<FocalLawsVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanFocalLaws),
        static_cast<NearFieldWindowVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanNearFieldWindow),
        static_cast<GateVTK* (ProbeVTK::*)(int) const>(&ProbeVTK::scanGate),
        static_cast<int (ProbeVTK::*)() const>(&ProbeVTK::firstShownScanIndex),
        static_cast<QList<int> (ProbeVTK::*)(const QString&) const>(&ProbeVTK::scanIndexes),
        static_cast<bool (ScanVTK::*)() const>(&ScanVTK::hasNoAngularWedge),
        static_cast<bool (ScanVTK::*)() const>(&ScanVTK::hasWedge),
        static_cast<void (ScanVTK::*)(const int&)>(&ScanVTK::setDivergenceCoefficient),
        static_cast<int (ScanVTK::*)() const>(&ScanVTK::divergenceCoefficient));
}

} // namespace
