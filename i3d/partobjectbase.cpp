/*
 * Keeps a part's extent, its skips and one measurement, and presents their props together with its
 * own. createFrom() reads the configuration into the extent and then rebuilds. The skips must
 * exist before createWelds() can fill them: setSkipCount() only stores the number, and
 * remakeSkips() replaces the objects.
 */
#include "i3d/partobjectbase.h"

#include "config/geometry/part.h"
#include "dorvutils/exception.h"
#include "i3d/measurementsvtk.h"
#include "i3d/sceneconfig.h"
#include "i3d/skipvtk.h"
#include "i3d/weldvtk.h"
#include "paramsys/transaction.h"

namespace zel::i3d {

PartObjectBase::PartObjectBase() : mMeasurements(new MeasurementsVTK(1))
{
    connect(mMeasurements, &ObjectVTK::transformationApplied, this, &ObjectVTK::transformationApplied);
}

PartObjectBase::~PartObjectBase()
{
    disconnect(mMeasurements, nullptr, this, nullptr);
    delete mMeasurements;
    qDeleteAll(mSkips);
}

void PartObjectBase::createFrom(const QString& fileName, double extent)
{
    // Read into a copy: a failed read keeps the previous extent.
    PartExtent read = mExtent;
    try {
        // This guard ends with the try block, so it is no longer held when rebuild() runs.
        param::Transaction guard(true);
        config::Part* part = scenePart(fileName);
        read.thickness = part->thickness()->value().value();
        read.haz = part->haz()->value().value();
        readPart(part, read);
    } catch (const Exception& e) {
        logFailure(className() + QStringLiteral("::createFrom"), e);
        return;
    }
    const float e = float(extent);
    // The half length is at least 100: an extent of 40 gives -100 to 100, one of 250 gives -250 to
    // 250.
    read.zMax = e >= 100 ? e : 100;
    read.zMin = e >= 100 ? -e : -100;
    mExtent = read;
    rebuild();
}

void PartObjectBase::remakeSkips(const PartExtent& extent)
{
    qDeleteAll(mSkips);
    mSkips.clear();
    for (int i = 0; i < mSkipCount; ++i) {
        auto* skip = new SkipVTK;
        // Skips are numbered from 1, their list positions from 0.
        skip->setup(extent, i + 1);
        mSkips.append(skip);
    }
}

void PartObjectBase::updateDimension(const QVector3D& p1, const QVector3D& p2)
{
    if (mDisplayMode == enums::Model3D::DisplayMode::WedgeView) {
        mMeasurements->setVisible(false);
    } else if (mDisplayMode == enums::Model3D::DisplayMode::ProbeView) {
        mMeasurements->setVisible(true);
        // Entry 0 is the single one the constructor asked for.
        mMeasurements->setDistanceRight(0, p1, p2, QVector3D(15, 0, 0));
        mMeasurements->emitTransformationApplied();
    } else {
        // Other modes leave the dimension's points and visibility as they were.
        mMeasurements->emitTransformationApplied();
    }
    applyTransformation();
}

void PartObjectBase::createWelds(const QString& fileName)
{
    for (int i = 0; i < mSkips.size(); ++i) {
        SkipVTK* skip = mSkips.at(i);
        skip->createFrom(fileName);
        // Only the first skip takes over the display mode, and it does so before its weld and
        // outline are created below.
        if (i == 0 && mDisplayMode != enums::Model3D::DisplayMode::WedgeView) {
            skip->weld()->setDisplayMode(mDisplayMode);
            skip->hazOutline()->setDisplayMode(mDisplayMode);
        }
        skip->weld()->createFrom(fileName, weldExtent());
        skip->hazOutline()->createFrom(fileName, weldExtent());
    }
}

void PartObjectBase::setHazVisible(bool visible)
{
    for (SkipVTK* skip : qAsConst(mSkips))
        skip->hazOutline()->setVisible(visible);
}

bool PartObjectBase::setSkipCount(const int& count)
{
    if (mSkipCount == count)
        return false;
    mSkipCount = count;
    return true;
}

void PartObjectBase::setVisible(const bool& visible)
{
    MultiActorObjectVTK::setVisible(visible);
    for (SkipVTK* skip : qAsConst(mSkips))
        skip->setVisible(visible);
    // Comes last because the base call has already set these props through actors(), and here the
    // display mode decides.
    mMeasurements->setVisible(mDisplayMode != enums::Model3D::DisplayMode::WedgeView);
}

QList<vtkSmartPointer<vtkProp3D>> PartObjectBase::actors()
{
    QList<vtkSmartPointer<vtkProp3D>> all = MultiActorObjectVTK::actors() + mMeasurements->actors();
    for (SkipVTK* skip : qAsConst(mSkips))
        all += skip->actors();
    return all;
}

} // namespace zel::i3d
