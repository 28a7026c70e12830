/*
 * Creates one i3d widget by kind and passes the item's calls on to it. The constructor fills just
 * one of two guarded pointers, and each call tests them before use: a call meant for the other
 * kind finds null and does nothing, and so does any call after the widget was deleted. Calls go to
 * one kind through its own pointer, to either kind through ON_BOTH, or through the common base
 * that box() returns.
 */
#include "model3d/model3dvtkbox.h"

#include "i3d/inspectionboxvtk.h"
#include "i3d/measurementsbox.h"

// Calls of one kind reach only a box of that kind.
#define ON_INSPECTION(call)                                                                                  \
    if (zel::i3d::InspectionBoxVTK* b = mInspection.data())                                                  \
    b->call
// Tries the inspection box, then the measurements box, and does nothing if both are null. The
// caller's semicolon ends the last statement. Both macros open with a bare if, so use them as
// whole statements: an else written after one would attach to the if inside.
#define ON_BOTH(call)                                                                                        \
    if (zel::i3d::InspectionBoxVTK* b = mInspection.data())                                                  \
        b->call;                                                                                             \
    else if (zel::i3d::MeasurementsBox* m = mMeasurements.data())                                            \
    m->call

Model3DVtkBox::Model3DVtkBox(Kind kind, QWidget* parent)
{
    if (kind == Inspection)
        mInspection = new zel::i3d::InspectionBoxVTK(parent);
    else
        mMeasurements = new zel::i3d::MeasurementsBox(parent);
}

// Destroys the guarded pointers only; the widget lives on until its parent deletes it.
Model3DVtkBox::~Model3DVtkBox() = default;

// Has the signature of Model3DBox::Factory, so it can serve as a factory as it stands.
std::unique_ptr<Model3DBox> Model3DVtkBox::create(Kind kind, QWidget* parent)
{
    return std::make_unique<Model3DVtkBox>(kind, parent);
}

// The widget as its common base, for calls that need no distinction of kind. Null once the widget
// is gone, which callers have to test.
zel::i3d::Box3d* Model3DVtkBox::box() const
{
    if (mInspection)
        return mInspection.data();
    return mMeasurements.data();
}

zel::i3d::InspectionBoxVTK* Model3DVtkBox::inspection() const
{
    return mInspection.data();
}

zel::i3d::MeasurementsBox* Model3DVtkBox::measurements() const
{
    return mMeasurements.data();
}

QWidget* Model3DVtkBox::widget() const
{
    // The conversion to QWidget needs the full i3d types, hence the two i3d headers above.
    return box();
}

void Model3DVtkBox::connetToConfig(const QString& fileId)
{
    if (zel::i3d::Box3d* b = box())
        b->connetToConfig(fileId);
}

void Model3DVtkBox::setNbSkips(const unsigned& count)
{
    ON_BOTH(setNbSkips(count));
}

void Model3DVtkBox::setSelectedScan(const QString& scanName, int beamIndex)
{
    ON_BOTH(setSelectedScan(scanName, beamIndex));
}

void Model3DVtkBox::setStreamDirectionVisible(bool visible)
{
    ON_BOTH(setStreamDirectionVisible(visible));
}

void Model3DVtkBox::setHazVisible(bool visible)
{
    ON_BOTH(setHazVisible(visible));
}

void Model3DVtkBox::setScanAxisVisible(bool visible)
{
    ON_BOTH(setScanAxisVisible(visible));
}

void Model3DVtkBox::setColors(const QColor& background, const QColor& second)
{
    ON_BOTH(setColors(background, second));
}

void Model3DVtkBox::requestPaint()
{
    ON_BOTH(requestPaint());
}

void Model3DVtkBox::zoom(double factor)
{
    if (zel::i3d::Box3d* b = box())
        b->zoom(factor);
}

void Model3DVtkBox::azimuth(double degrees, bool lookAround)
{
    ON_BOTH(azimuth(degrees, lookAround));
}

void Model3DVtkBox::elevation(double degrees, bool lookAround)
{
    ON_BOTH(elevation(degrees, lookAround));
}

QImage Model3DVtkBox::grabScene()
{
    zel::i3d::Box3d* b = box();
    // Without a widget the result is a null image, the same as the base class gives.
    return b ? b->grabScene() : QImage();
}

void Model3DVtkBox::setInteractionFlag()
{
    if (zel::i3d::Box3d* b = box())
        b->setInteractionFlag();
}

void Model3DVtkBox::clearInteractionFlag()
{
    if (zel::i3d::Box3d* b = box())
        b->clearInteractionFlag();
}

void Model3DVtkBox::setElementsVisible(bool visible)
{
    // On a measurements box mInspection was never set, so this call and the other inspection calls
    // below end at the test.
    ON_INSPECTION(setElementsVisible(visible));
}

void Model3DVtkBox::setWedgeVisible(bool visible)
{
    ON_INSPECTION(setWedgeVisible(visible));
}

void Model3DVtkBox::setWindowVisible(bool visible)
{
    ON_INSPECTION(setWindowVisible(visible));
}

void Model3DVtkBox::setNearFieldVisible(bool visible)
{
    ON_INSPECTION(setNearFieldVisible(visible));
}

void Model3DVtkBox::setBeamVisible(bool visible)
{
    ON_INSPECTION(setBeamVisible(visible));
}

void Model3DVtkBox::setPartVisible(bool visible)
{
    ON_INSPECTION(setPartVisible(visible));
}

void Model3DVtkBox::setViewOrientation(int orientation)
{
    ON_INSPECTION(setViewOrientation(orientation));
}

void Model3DVtkBox::setDelayVisible(bool visible)
{
    ON_INSPECTION(setDelayVisible(visible));
}

void Model3DVtkBox::setWireOnly(bool on)
{
    ON_INSPECTION(setWireOnly(on));
}

void Model3DVtkBox::setAxisVisible(bool visible)
{
    ON_INSPECTION(setAxisVisible(visible));
}

void Model3DVtkBox::setLegendVisible(bool visible)
{
    ON_INSPECTION(setLegendVisible(visible));
}

void Model3DVtkBox::setBeamDivergence(int coefficient)
{
    ON_INSPECTION(setBeamDivergence(coefficient));
}

void Model3DVtkBox::setDimensionsVisible(bool visible)
{
    ON_INSPECTION(setDimensionsVisible(visible));
}

void Model3DVtkBox::setGeometryMode(bool on)
{
    ON_INSPECTION(setGeometryMode(on));
}

void Model3DVtkBox::selectProbe(const QString& probeName)
{
    ON_INSPECTION(selectProbe(probeName));
}

void Model3DVtkBox::setScanPlanMode(bool on)
{
    ON_INSPECTION(setScanPlanMode(on));
}

void Model3DVtkBox::setSixthProbeSwitch(bool on)
{
    ON_INSPECTION(setSixthProbeSwitch(on));
}

void Model3DVtkBox::setViewKind(int kind)
{
    // The reverse case: an inspection box has no mMeasurements and ignores the view kind and the
    // probe.
    if (zel::i3d::MeasurementsBox* m = mMeasurements.data())
        m->setViewKind(kind);
}

void Model3DVtkBox::setProbe(const QString& probeName)
{
    if (zel::i3d::MeasurementsBox* m = mMeasurements.data())
        m->setProbe(probeName);
}
