#pragma once

#include "i3d/partextent.h"
#include "i3d/partvtk.h"

#include <QVector>

// What the plate and the pipe share: the extent read from the configuration,
// the thickness dimension, the skip objects and their welds.

namespace zel::config {
class Part;
}

namespace zel::i3d {

class MeasurementsVTK;
class SkipVTK;

class PartObjectBase : public PartVTK
{
    Q_OBJECT
public:
    PartObjectBase();
    ~PartObjectBase() override;

    void createFrom(const QString& fileName, double extent) override;
    void createWelds(const QString& fileName) override;
    void setHazVisible(bool visible) override;
    bool setSkipCount(const int& count) override;
    void setStreamDirectionVisible(bool) override {}
    void setVisible(const bool& visible) override;
    QList<vtkSmartPointer<vtkProp3D>> actors() override;

    const PartExtent& extent() const { return mExtent; }
    int skipCount() const { return mSkipCount; }
    const QVector<SkipVTK*>& skips() const { return mSkips; }
    MeasurementsVTK* measurements() const { return mMeasurements; }

protected:
    // The pipe copies radius and flags; the plate connects the unit system.
    virtual void readPart(config::Part* part, PartExtent& extent) = 0;
    // The extent that the skips and welds get (the pipe's has no length).
    virtual const PartExtent* weldExtent() const { return &mExtent; }
    // Deletes the skips and makes skipCount new ones on `extent`.
    void remakeSkips(const PartExtent& extent);
    // The thickness dimension from p1 to p2, by display mode; ends placed.
    void updateDimension(const QVector3D& p1, const QVector3D& p2);

    PartExtent mExtent;
    MeasurementsVTK* mMeasurements;
    int mSkipCount = 0;
    QVector<SkipVTK*> mSkips;
};

} // namespace zel::i3d
