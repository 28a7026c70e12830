/*
 * Joins a multi-actor object with the measurements it owns: their transformation signal is passed
 * on as its own, their props are listed after its own, and resets and moves reach them while
 * mMeasurementsFollow is set.
 */
#include "i3d/multiobjmeasurevtk.h"

#include "i3d/measurementsvtk.h"

namespace zel::i3d {

MultiObjMeasureVTK::MultiObjMeasureVTK(const int& count) : mMeasurements(new MeasurementsVTK(count))
{
    connect(mMeasurements, &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
}

MultiObjMeasureVTK::~MultiObjMeasureVTK()
{
    // Cut first, so that nothing emitted during the deletion is passed on.
    disconnect(mMeasurements, nullptr, this, nullptr);
    delete mMeasurements;
}

QList<vtkSmartPointer<vtkProp3D>> MultiObjMeasureVTK::actors()
{
    return MultiActorObjectVTK::actors() + mMeasurements->actors();
}

void MultiObjMeasureVTK::resetActorTransforms()
{
    if (mMeasurementsFollow)
        mMeasurements->resetActorTransforms();
    MultiActorObjectVTK::resetActorTransforms();
}

void MultiObjMeasureVTK::transformActors(const QVector3D& translation, const QVector3D& rotation,
                                         const QVector3D& origin)
{
    if (mMeasurementsFollow) {
        // Goes by the number of entries, not of actors.
        for (int i = 0; i < mMeasurements->count(); ++i)
            mMeasurements->transformActor(i, translation, rotation, origin);
    }
    MultiActorObjectVTK::transformActors(translation, rotation, origin);
}

} // namespace zel::i3d
