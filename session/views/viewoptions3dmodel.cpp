/*
 * Builds the option tree of a 3D view and loads it from XML, giving version-1 display modes their
 * current names on the way. The constructor makes each option a child of the group, so the members
 * are plain pointers into a tree that owns them. Loading edits a private copy of the element, then
 * leaves the reading to the base class.
 */
#include "session/views/viewoptions3dmodel.h"

#include "session/views/options/options3d.h"

#include "paramsys/transaction.h"

#include <QDomDocument>

namespace zel::session {

using param::Transaction;

ViewOptions3dModel::ViewOptions3dModel(param::Param* parent, const QString& name)
    : ViewOptions(parent, name)
{
    Transaction guard(false);
    mDisplayMode = new DisplayMode(this, QStringLiteral("displayMode"));
    mViewOrientation = new ViewOrientation(this, QStringLiteral("viewOrientation"));
    mPart = new PartDisplay(this, QStringLiteral("part"));
    mHaz = new HazDisplay(this, QStringLiteral("haz"));
    mWedge = new WedgeDisplay(this, QStringLiteral("wedge"));
    mElement = new ElementDisplay(this, QStringLiteral("element"));
    mBeam = new BeamDisplay(this, QStringLiteral("beam"));
    mDimension = new DimensionDisplay(this, QStringLiteral("dimension"));
    mBeamDivergence = new BeamDivergence(this, QStringLiteral("beamDivergence"));
    mWindow = new WindowDisplay(this, QStringLiteral("window"));
    mWireOnly = new WireDisplay(this, QStringLiteral("wireOnly"));
    mAxis = new AxisDisplay(this, QStringLiteral("axis"));
    mScanAxis = new ScanAxisDisplay(this, QStringLiteral("scanAxis"));
    mNbSkips = new OverlayNbSkips(this, QStringLiteral("nbSkips"));
    mLegend = new LegendDisplay(this, QStringLiteral("legend"));
    mPcs = new PCSDisplay(this, QStringLiteral("pcs"));
    // Off a file this throws; the options made so far go with the group.
    mProbeItem = new ProbeSelection(this, QStringLiteral("probeItem"));
    mScanItem = new ScanSelection(this, QStringLiteral("scanItem"));
    // Made after the scan selection it watches and after the probe selection, which can throw: a
    // constructor that throws never reaches the destructor below, which has to delete this one
    // first.
    mBeamIndex = new BeamId(this, QStringLiteral("beamIndex"));
    mNearField = new NearField(this, QStringLiteral("nearField"));
    mDelay = new Delay(this, QStringLiteral("delay"));
    mStreamDirection = new StreamDirection(this, QStringLiteral("streamDirection"));
    // The links come last, when the options at both ends exist.
    mWindow->addDependency(mBeamDivergence);
    mNearField->addDependency(mBeamDivergence);
}

ViewOptions3dModel::~ViewOptions3dModel()
{
    // The focal law leaves the scan selection's watchers before the
    // selection goes.
    delete mBeamIndex;
    mBeamIndex = nullptr;
}

void ViewOptions3dModel::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    // The caller's document stays as it was.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString displayModeName = QStringLiteral("displayMode");
    QDomElement mode = copy.firstChildElement(displayModeName);
    // Version 2 must skip this block: its "Probe View" is already a current name and would turn
    // into "Wedge View".
    if (xmlVersionOf(element) == 1u && !mode.isNull()) {
        // Version 1 named the display modes otherwise; each is renamed once.
        QString text = mode.attribute(QStringLiteral("leafValue"), QStringLiteral("0.0"));
        // "Probe View" is both an old and a new name. The else-if chain stops at the first match,
        // so an old "Element View" ends as "Probe View" and does not go on to "Wedge View". Other
        // texts pass unchanged.
        if (text == QLatin1String("Probe View"))
            text = QStringLiteral("Wedge View");
        else if (text == QLatin1String("Element View"))
            text = QStringLiteral("Probe View");
        else if (text == QLatin1String("Top View"))
            text = QStringLiteral("Plan View");
        copy.removeChild(mode);
        // The replacement carries leafValue alone and lands after the other children; anything
        // else the old element held is dropped.
        QDomElement renamed = copy.ownerDocument().createElement(displayModeName);
        renamed.setAttribute(QStringLiteral("leafValue"), text);
        copy.appendChild(renamed);
    }
    ViewOptions::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions3dModel, ViewOptions)

} // namespace zel::session
