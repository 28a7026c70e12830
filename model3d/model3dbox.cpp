/*
 * Gives each optional call of Model3DBox an empty body, so that a concrete box overrides only what
 * its kind can show and the item can drive either kind through one pointer. A call without an
 * override is dropped with no sign to the caller. The widget and the connection to the
 * configuration have no default and must be supplied by the derived class.
 */
#include "model3d/model3dbox.h"

// A box does nothing for the calls of the other kind.

Model3DBox::~Model3DBox() = default;

void Model3DBox::setNbSkips(const unsigned&) {}
void Model3DBox::setSelectedScan(const QString&, int) {}
void Model3DBox::setStreamDirectionVisible(bool) {}
void Model3DBox::setHazVisible(bool) {}
void Model3DBox::setScanAxisVisible(bool) {}
void Model3DBox::setColors(const QColor&, const QColor&) {}
void Model3DBox::requestPaint() {}
void Model3DBox::zoom(double) {}
void Model3DBox::azimuth(double, bool) {}
void Model3DBox::elevation(double, bool) {}
// The default is a null image, so a caller has to test isNull before it uses the size or the
// pixels.
QImage Model3DBox::grabScene()
{
    return QImage();
}
void Model3DBox::setInteractionFlag() {}
void Model3DBox::clearInteractionFlag() {}
void Model3DBox::setElementsVisible(bool) {}
void Model3DBox::setWedgeVisible(bool) {}
void Model3DBox::setWindowVisible(bool) {}
void Model3DBox::setNearFieldVisible(bool) {}
void Model3DBox::setBeamVisible(bool) {}
void Model3DBox::setPartVisible(bool) {}
void Model3DBox::setViewOrientation(int) {}
void Model3DBox::setDelayVisible(bool) {}
void Model3DBox::setWireOnly(bool) {}
void Model3DBox::setAxisVisible(bool) {}
void Model3DBox::setLegendVisible(bool) {}
void Model3DBox::setBeamDivergence(int) {}
void Model3DBox::setDimensionsVisible(bool) {}
void Model3DBox::setGeometryMode(bool) {}
void Model3DBox::selectProbe(const QString&) {}
void Model3DBox::setScanPlanMode(bool) {}
void Model3DBox::setSixthProbeSwitch(bool) {}
void Model3DBox::setViewKind(int) {}
void Model3DBox::setProbe(const QString&) {}
