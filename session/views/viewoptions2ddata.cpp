/*
 * Builds the display options of a 2D data view as a tree of named leaves and reads them back from
 * XML. The constructor creates the leaves with their defaults under one transaction and links
 * those that follow another leaf or the file's list. Loading looks at the element's version first:
 * old content is rewritten on a copy, then takes the same base path as current content. A counter
 * stays raised while a load runs. The frame count is not stored here but read from the file's
 * configuration on each call.
 */
#include "session/views/viewoptions2ddata.h"

#include "session/views/options/options2d.h"
#include "session/views/options/palettethreshold.h"
#include "session/views/options/viewlookup.h"
#include "session/views/view2ddata.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/referenceascanlist.h"
#include "enums/catalogue.h"
#include "paramsys/transaction.h"

#include <QDomDocument>
#include <QLocale>

namespace zel::session {

using param::Transaction;

// DepthPathModeName and ZoomFactorName are also the XML tags that migrateVersion1 looks up, so
// changing their text would make it pass over elements saved under the old name.
const QString ViewOptions2dData::GroupName = QStringLiteral("options");
const QString ViewOptions2dData::OrientationName = QStringLiteral("orientation");
const QString ViewOptions2dData::DepthPathModeName = QStringLiteral("depthPathMode");
const QString ViewOptions2dData::ZoomName = QStringLiteral("zoom");
const QString ViewOptions2dData::ZoomFactorName = QStringLiteral("zoomFactor");
const QString ViewOptions2dData::ZoomAxisFactorName = QStringLiteral("zoomAxisFactor");
const QString ViewOptions2dData::FrameRangeName = QStringLiteral("frameRange");
const QString ViewOptions2dData::FrameStartName = QStringLiteral("frameStart");
const QString ViewOptions2dData::TopRulerName = QStringLiteral("topRuler");
const QString ViewOptions2dData::BottomRulerName = QStringLiteral("bottomRuler");
const QString ViewOptions2dData::LeftRulerName = QStringLiteral("leftRuler");
const QString ViewOptions2dData::RightRulerName = QStringLiteral("rightRuler");

namespace {
using options2d::Flag;
using options2d::Text;

QString colorName(int index)
{
    return enums::Color::strings.value(index);
}
} // namespace

ViewOptions2dData::ViewOptions2dData(param::Param* parent, const QString& name)
    : ViewOptions(parent, name)
{
    // The guard lives to the end of the constructor, so the leaves, their dependencies and the
    // starting values set below fall within one transaction.
    Transaction guard(false);
    // The group needs its file: the reference A-scan option follows the
    // file's list (this throws off a file, and the group is not made).
    config::Config* config = config::File::fileOf(this)->config();

    mTopRuler = new TopRuler(this, TopRulerName, Flag(false));
    mBottomRuler = new BottomRuler(this, BottomRulerName, Flag(false));
    mLeftRuler = new LeftRuler(this, LeftRulerName, Flag(false));
    mRightRuler = new RightRuler(this, RightRulerName, Flag(false));
    mRulers = new Rulers(this, QStringLiteral("rulers"));
    mCircularRuler = new CircularRuler(this, QStringLiteral("circularRuler"), Flag(false));
    mVerticalGrid = new VerticalGrid(this, QStringLiteral("verticalGrid"), Flag(false));
    mHorizontalGrid = new HorizontalGrid(this, QStringLiteral("horizontalGrid"), Flag(false));
    mDots = new DotsGrid(this, QStringLiteral("dots"), Flag(false));
    mGrids = new Grids(this, QStringLiteral("grids"));
    mEnvelopeMode = new Envelope(this, QStringLiteral("envelopeMode"), Flag(false));
    mReferenceAScan = new ReferenceAScan(this, QStringLiteral("referenceAScan"), Text(QStringLiteral("None")));
    mReferenceAScan->addDependency(config->referencesAScansList());
    mPartOverlay = new PartOverlay(this, QStringLiteral("partOverlay"), Flag(false));
    mAspectRatioModeToggle
        = new AspectRatioModeToggle(this, QStringLiteral("AspectRatioModeToggle"), Flag(false));
    mPalette = new Palette(this, QStringLiteral("palette"), Text(QString()));
    mDacShow = new DacShow(this, QStringLiteral("dacShow"), Flag(true));
    mDgsShow = new DGSShow(this, QStringLiteral("dgsShow"), Flag(true));
    mTcgShow = new TCGShow(this, QStringLiteral("tcgShow"), Flag(true));
    mViewInCalibration = new ViewInCalibration(this, QStringLiteral("viewInCalibration"), Flag(false));
    mDepthPathMode = new DepthAmplitude(this, DepthPathModeName);
    mDepthPath = new DepthPath(this, QStringLiteral("depthPath"));
    mViewTag = new ViewTag(this, QStringLiteral("viewTag"), Flag(true));
    mOrientation = new Orientation(this, OrientationName);
    mScrollingMode = new ScrollingMode(this, QStringLiteral("scrollingMode"));
    mEncodedScrollingMode = new EncodedScrollingMode(this, QStringLiteral("encodedScrollingMode"));
    mNbSkips = new OverlayNbSkips(this, QStringLiteral("nbSkips"), options2d::Count(3u));
    mIftCulling = new IFTCulling(this, QStringLiteral("iftCulling"), Flag(false));
    mPalettePos = new PalettePosition(this, QStringLiteral("palettePos"));
    mZoom = new ZoomView(this, ZoomName, datatype::Percent(100.0));
    mFrameRange = new FrameRange(this, FrameRangeName);
    // Created after the frame range because it registers a dependency on that leaf in the next
    // step.
    mFrameStart = new FrameStart(this, FrameStartName, datatype::Index(0u), true);
    mFrameStart->addDependency(mFrameRange);
    // The same -1 is what migrateVersion1 writes over an old zoom factor, so a migrated element
    // carries this default.
    mZoomFactor = new ZoomView2(this, ZoomFactorName, datatype::Double(-1.0));
    mZoomAxisFactor = new ZoomSmallestAxisSize(this, ZoomAxisFactorName, datatype::Double(-1.0));
    mHScrollBar = new ScrollBar(this, QStringLiteral("hScrollBar"), datatype::Double(0.0));
    mVScrollBar = new ScrollBar(this, QStringLiteral("vScrollBar"), datatype::Double(0.0));
    mBoundingBoxSize = new BoundingBoxSize(this, QStringLiteral("boundingBoxSize"));
    // In this pair and the threshold pairs below, the last argument is true for the low end and
    // false for the high end. The low leaf has to exist first here, as the high one depends on it;
    // together they start at the full span, 0 to 100 percent.
    mLowThreshold = new ThresholdPalette(this, QStringLiteral("lowThreshold"), true);
    mLowThreshold->setValue(datatype::Percent(0.0));
    mHighThreshold = new ThresholdPalette(this, QStringLiteral("highThreshold"), false);
    mHighThreshold->addDependency(mLowThreshold);
    mHighThreshold->setValue(datatype::Percent(100.0));
    mLowAmplitudeThreshold = new AmplitudeThreshold(this, QStringLiteral("lowAmplitudeThreshold"), true);
    mHighAmplitudeThreshold = new AmplitudeThreshold(this, QStringLiteral("highAmplitudeThreshold"), false);
    mLowDepthThreshold = new DepthThreshold(this, QStringLiteral("lowDepthThreshold"), true);
    mHighDepthThreshold = new DepthThreshold(this, QStringLiteral("highDepthThreshold"), false);
    mLowAmplitudeMeasurement
        = new AmplitudeThresholdMeasurement(this, QStringLiteral("lowAmplitudeThresholdMeasurement"), true);
    mHighAmplitudeMeasurement
        = new AmplitudeThresholdMeasurement(this, QStringLiteral("highAmplitudeThresholdMeasurement"), false);
    mLowDepthMeasurement = new DepthThresholdMeasurement(this, QStringLiteral("lowDepthThresholdMeasurement"), true);
    mHighDepthMeasurement
        = new DepthThresholdMeasurement(this, QStringLiteral("highDepthThresholdMeasurement"), false);
    mShowBScan = new ShowBScan(this, QStringLiteral("showBScan"), Flag(true));
    // Of the four line colours, only the minimum (red) and the average (white) start with a
    // colour; the current and maximum lines start as "None".
    mCurLineColor = new ColorCurLine(this, QStringLiteral("curLineColor"), Text(QStringLiteral("None")));
    mMinLineColor = new ColorMinLine(this, QStringLiteral("minLineColor"), Text(colorName(enums::Color::Red)));
    mMaxLineColor = new ColorMaxLine(this, QStringLiteral("maxLineColor"), Text(QStringLiteral("None")));
    mAvgLineColor = new ColorAvgLine(this, QStringLiteral("avgLineColor"), Text(colorName(enums::Color::White)));
}

ViewOptions2dData::~ViewOptions2dData() = default;

View2dData* ViewOptions2dData::view() const
{
    return viewlookup::viewOfGroup(this);
}

// Takes the count from the scan axis when the setup is encoded, otherwise from the inspection. An
// Exception on the way ends as 0, so a caller cannot tell a failed lookup from a count of zero.
int ViewOptions2dData::frameQuantity() const
{
    Transaction guard(true);
    try {
        config::Config* config = config::File::fileOf(this)->config();
        config::EncodersConfig* encoders = config->encoders();
        if (encoders->setup()->isEncoded())
            return int(encoders->scanAxis()->frameQty()->value().value());
        // The inspection's count as held: reading it must not recompute.
        return int(config->inspection()->frameQty()->value().value());
    } catch (const Exception&) {
        return 0;
    }
}

namespace {

// Moves a child element of `parent` to the end of its children.
void moveToEnd(QDomElement& parent, const QString& name)
{
    // Finds the first child of that name only; a second one with the same tag would keep its
    // place.
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull())
        return;
    // The local handle keeps the node alive between removal and re-insertion, since QDom elements
    // are shared references.
    parent.removeChild(child);
    parent.appendChild(child);
}

// Version 1 held depth thresholds on a scale of 0 to 100 and a zoom factor
// of another meaning.
void migrateVersion1(QDomElement& copy)
{
    // Thresholds are rescaled only when the saved mode is exactly "Depth Mode"; with another mode,
    // or none, they keep their values and position.
    const QDomElement mode = copy.firstChildElement(ViewOptions2dData::DepthPathModeName);
    if (!mode.isNull() && mode.hasAttribute(QStringLiteral("leafValue"))
        && mode.attribute(QStringLiteral("leafValue")) == QLatin1String("Depth Mode")) {
        for (const char* name : {"lowThreshold", "highThreshold"}) {
            QDomElement threshold = copy.firstChildElement(QLatin1String(name));
            if (threshold.isNull())
                continue;
            bool ok = false;
            // The C locale reads a decimal point whatever the user's locale. A saved "35" becomes
            // "70", "33.33333" becomes "66.6667" at six significant digits, and a missing or
            // unreadable value becomes "0".
            double value = QLocale::c().toDouble(threshold.attribute(QStringLiteral("leafValue")), &ok);
            if (!ok)
                value = 0.0;
            threshold.setAttribute(QStringLiteral("leafValue"), QString::number(2.0 * value, 'g', 6));
        }
        // Afterwards both thresholds stand behind the mode element, low before high.
        moveToEnd(copy, QStringLiteral("lowThreshold"));
        moveToEnd(copy, QStringLiteral("highThreshold"));
    }
    // Runs whatever the mode was. The old factor is not converted but replaced, and the element
    // becomes the last child, behind any thresholds just moved.
    QDomElement zoomFactor = copy.firstChildElement(ViewOptions2dData::ZoomFactorName);
    if (!zoomFactor.isNull()) {
        zoomFactor.setAttribute(QStringLiteral("leafValue"), QString::number(-1));
        moveToEnd(copy, ViewOptions2dData::ZoomFactorName);
    }
}

// Raises the counter for the lifetime of a scope and lowers it on every way out, exceptions
// included. Being a count and not a flag, it stays above zero until the last of several
// overlapping loads ends. It keeps only a reference, so the counter must outlive it.
struct LoadingMark
{
    explicit LoadingMark(std::atomic<int>& counter)
        : mCounter(counter)
    {
        ++mCounter;
    }
    ~LoadingMark() { --mCounter; }
    std::atomic<int>& mCounter;
};

} // namespace

void ViewOptions2dData::loadXml(const QDomElement& element)
{
    Transaction guard(false);
    // Declared after the guard and so destroyed before it: the count drops while the transaction
    // is still open.
    LoadingMark loading(mLoading);
    // Version 2 and up load as they are; 1 and 0 go through the migration.
    if (xmlVersionOf(element) > 1u) {
        ViewOptions::loadXml(element);
        return;
    }
    // The caller's document stays as it was.
    QDomElement copy = element.cloneNode(true).toElement();
    // Copying a QDomElement merely shares its node, so the deep clone is what gives the migration
    // a tree of its own whose attributes it can rewrite and whose children it can reorder.
    migrateVersion1(copy);
    ViewOptions::loadXml(copy);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(ViewOptions2dData, ViewOptions)

} // namespace zel::session
