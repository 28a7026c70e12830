#pragma once

#include "i3d/multiactorobjectvtk.h"

// A multi-actor object with dimension annotations that move with it (the
// probe, wedge, element and scan objects).

namespace zel::i3d {

class MeasurementsVTK;

// No Q_OBJECT, as the multi-actor base.
class MultiObjMeasureVTK : public MultiActorObjectVTK
{
public:
    explicit MultiObjMeasureVTK(const int& count = 0);
    ~MultiObjMeasureVTK() override;

    QList<vtkSmartPointer<vtkProp3D>> actors() override;
    void resetActorTransforms() override;
    void transformActors(const QVector3D& translation, const QVector3D& rotation, const QVector3D& origin) override;

    MeasurementsVTK* measurements() const { return mMeasurements; }
    bool measurementsFollow() const { return mMeasurementsFollow; }
    void setMeasurementsFollow(bool follow) { mMeasurementsFollow = follow; }

protected:
    MeasurementsVTK* mMeasurements;
    bool mMeasurementsFollow = true;
};

} // namespace zel::i3d
