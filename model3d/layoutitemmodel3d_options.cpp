// The 3D item's options by display mode: what each mode offers, the values a
// new entry starts with, the rules that follow the configuration, and the
// transfer of the options to the visible box.
#include "model3d/layoutitemmodel3d.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/geometry/part.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options3d.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions3dmodel.h"
#include "ylib/logger.h"

#include <initializer_list>
#include <utility>

using zel::param::ChildNotFoundException;
using zel::param::Param;
using zel::param::Transaction;
using zel::session::View3dModel;
using zel::session::ViewOptions3dModel;
namespace o3 = zel::session::options3d;
using Divergence = zel::enums::Model3D::BeamDivergenceCoefficient;
using Mode = zel::enums::Model3D::DisplayMode;
using Orientation = zel::enums::Model3D::ViewOrientation;
using ScanType = zel::enums::Scan::Type;

namespace {

// A row of a mode table: one character per display mode, 0 to 6.
template <class L> void makeAvailable(L* option, const char* row, int mode)
{
    // The row is read without a range check, so callers must first bring the mode into 0 to 6.
    option->setEnabled(row[mode] == 'y');
}

// 't' and 'f' set the flag, '-' leaves it.
void startFlag(o3::Option<o3::Flag>* option, const char* row, int mode)
{
    // Value and availability are separate: the part row in applyModeDefaults gives 't' for all
    // seven modes, while applyModeAvailability offers the option in only three of them.
    if (row[mode] != '-')
        option->setValue(o3::Flag(row[mode] == 't'));
}

void setFlag(o3::Option<o3::Flag>* option, bool on)
{
    option->setValue(o3::Flag(on));
}

bool flagOf(const o3::Option<o3::Flag>* option)
{
    return option->value().value();
}

using Flags = std::initializer_list<o3::Option<o3::Flag>*>;

bool isAvailable(const Param* option)
{
    return option->isApplicable();
}

} // namespace

// Stores the entry's display mode in mDisplayMode and offers each option by that mode's column.
// refreshBoxes calls it only when the two modes differ, so storing the mode here keeps the next
// refresh from running it again. What depends on the part and the scans is corrected by
// refreshBoxes afterwards.
void LayoutItemModel3D::applyModeAvailability(ViewOptions3dModel* o)
{
    Transaction guard;
    mDisplayMode = o->displayMode()->value().toInt();
    o->dimension()->setEnabled(false);
    // Only the column is limited: a mode of 9 reads column 4, Part, while mDisplayMode stays 9 and
    // so still compares equal to the entry's mode at the next refresh.
    const int m = mDisplayMode >= Mode::WedgeView && mDisplayMode <= Mode::OverallView ? mDisplayMode : 4;
    // Wedge, Probe, Plan, Beam, Part, Geometry, Overall.
    makeAvailable(o->viewOrientation(), "nnnyyyy", m);
    makeAvailable(o->part(), "nnnynyy", m);
    makeAvailable(o->haz(), "nnnyyyy", m);
    makeAvailable(o->wedge(), "nnnynyy", m);
    makeAvailable(o->element(), "nnnynyy", m);
    makeAvailable(o->beam(), "nnnynyy", m);
    makeAvailable(o->dimension(), "nnnynyn", m);
    makeAvailable(o->beamDivergence(), "nnnynyy", m);
    makeAvailable(o->window(), "nnnynyy", m);
    makeAvailable(o->wireOnly(), "nnnynyy", m);
    makeAvailable(o->axis(), "nnnynyy", m);
    makeAvailable(o->scanAxis(), "nnynnyy", m);
    makeAvailable(o->nbSkips(), "nnnyyyy", m);
    makeAvailable(o->legend(), "nnnynyy", m);
    makeAvailable(o->pcs(), "nnnnnnn", m);
    makeAvailable(o->nearField(), "nnnynyy", m);
    makeAvailable(o->delay(), "nnnynyy", m);
    // Holds only until refreshBoxes goes on: it then offers the stream direction by whether the
    // part is a pipe, whatever the mode.
    makeAvailable(o->streamDirection(), "nnyyyyy", m);
    makeAvailable(o->beamIndex(), "nnnynyy", m);
    // The value follows the mode even where the option is not offered: Plan View has 'n' in the
    // axis row, yet its flag is set here.
    setFlag(o->axis(), mDisplayMode == Mode::PlanView);
    // A change of mode replaces the orientation chosen before, with Top for Plan View and Custom
    // for the rest.
    o->viewOrientation()->setValue(
        Orientation::Value(mDisplayMode == Mode::PlanView ? Orientation::Top : Orientation::Custom));
}

// Writes the start values by column and, apart from locking the display mode, leaves alone which
// options are offered. refreshBoxes may replace some of these values when it first enters the
// mode.
void LayoutItemModel3D::applyModeDefaults(ViewOptions3dModel* o)
{
    Transaction guard;
    // Locks the choice without changing its value, so the columns below still follow the mode the
    // entry holds.
    if (mPlanViewOnly && isAvailable(o->displayMode()))
        o->displayMode()->setEnabled(false);
    const int mode = o->displayMode()->value().toInt();
    // A mode outside the table starts as a Probe View, then a Part View.
    const QList<int> columns
        = mode >= Mode::WedgeView && mode <= Mode::OverallView ? QList<int> { mode } : QList<int> { 1, 4 };
    // With two columns the later one wins unless it holds '-'. Columns 1 and 4 agree in every row
    // below, so a mode of 9 gets the same values in either order; once a row differs between them,
    // the order counts.
    for (int m : columns) {
        if (m == 2)
            o->viewOrientation()->setValue(Orientation::Value(Orientation::Top));
        // Wedge, Probe, Plan, Beam, Part, Geometry, Overall.
        startFlag(o->part(), "ttttttt", m);
        // Plan, Beam, Geometry and Overall View have '-' here and keep the flag as it came.
        startFlag(o->haz(), "tt--t--", m);
        startFlag(o->wedge(), "tfttftt", m);
        startFlag(o->element(), "tfttftt", m);
        startFlag(o->beam(), "f-ft-ff", m);
        startFlag(o->dimension(), "ttfttff", m);
        // The three modes of the inspection box. In Beam View this Db0 does not last when there is
        // a conventional scan: on entering the mode, refreshBoxes turns it into DbMinus6.
        if (m == 3 || m == 5 || m == 6)
            o->beamDivergence()->setValue(Divergence::Value(Divergence::Db0));
        startFlag(o->window(), "ffftftt", m);
        startFlag(o->wireOnly(), "ttttttt", m);
        startFlag(o->axis(), "fffffff", m);
        startFlag(o->scanAxis(), "fffffff", m);
        if (m != 0)
            o->nbSkips()->setValue(o3::Count(1u));
        startFlag(o->legend(), "-fttftt", m);
        startFlag(o->pcs(), "fffffff", m);
        startFlag(o->nearField(), "ffftfff", m);
        startFlag(o->delay(), "ffftftt", m);
        startFlag(o->streamDirection(), "fttftff", m);
    }
}

void LayoutItemModel3D::refreshOptions()
{
    if (mViewId.isEmpty())
        return;
    // Reached from the tree's signals: nothing may leave it.
    try {
        // Declared inside the try block, so the guard is already destroyed when a handler runs.
        Transaction guard;
        View3dModel* entry = viewEntry();
        // Another kind of entry under the name: nothing to show.
        if (!entry)
            return;
        refreshBoxes(entry);
    } catch (const ChildNotFoundException&) {
        // The file or the entry is gone: the boxes keep what they showed.
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("LayoutItemModel3D::refreshOptions: ") + e.message());
    }
}

// A pointer other than the inspection box counts as the measurements box. The other widget is
// hidden first, so the two are not shown side by side.
void LayoutItemModel3D::showBox(Model3DBox* box)
{
    Model3DBox* other = box == mInspectionBox.get() ? mMeasurementsBox.get() : mInspectionBox.get();
    other->widget()->hide();
    box->widget()->show();
}

// Works in three stages whose order matters: collect facts from the configuration, correct the
// options by them, then send the options to the box of the mode. The box calls read the options
// after the corrections, so the box shows what the options hold. mRefreshedMode remembers the mode
// last entered, so that entry values are written once and later changes by the user survive a
// refresh.
void LayoutItemModel3D::refreshBoxes(View3dModel* entry)
{
    ViewOptions3dModel* o = entry->options();
    // Comes before the first change to an option or a box, so a lookup that throws here leaves
    // both as they were. The cast is unchecked and relies on the entry under mFileId being a File.
    zel::config::Config* config = static_cast<zel::config::File*>(
                                      (*zel::param::System::instance()->files())[mFileId])
                                      ->config();
    QColor foreground(0, 0, 0);
    QColor background(255, 255, 255);
    // Without a prefs object the pair stays black and white; a palette value of 1 swaps it.
    if (zel::param::Prefs* prefs = zel::param::Prefs::systemPrefs()) {
        if (prefs->uiPalette().value().toInt() == 1)
            std::swap(foreground, background);
    }
    const bool pipe = config->part()->isPipe();
    bool hasPhasedArray = false;
    bool hasConventional = false;
    // Both flags add up over all scans, and a type outside the four named sets neither. With no
    // scans both stay false, which withdraws the delay, the beam index and the divergence below.
    for (Param* child : config->scans()->children()) {
        auto* scan = dynamic_cast<zel::config::Scan*>(child);
        if (!scan)
            continue;
        const int type = scan->scanType()->value().toInt();
        hasPhasedArray = hasPhasedArray || type == ScanType::Sectorial || type == ScanType::Linear;
        hasConventional = hasConventional || type == ScanType::Conventional || type == ScanType::TOFD;
    }

    // Runs once per change of mode, since applyModeAvailability makes the two equal. It also
    // replaces the entry's title with the name of the mode; a mode outside 0 to 6 takes the name
    // of mode 0.
    if (o->displayMode()->value().toInt() != mDisplayMode) {
        applyModeAvailability(o);
        const int m = mDisplayMode >= Mode::WedgeView && mDisplayMode <= Mode::OverallView ? mDisplayMode : 0;
        entry->title()->setValue(
            zel::BaseType<QString>(zel::enums::Model3D::DisplayMode::Value(m).toUiString()));
    }
    // Must follow applyModeAvailability, which would otherwise set the stream direction, delay,
    // beam index and divergence back to what the mode's column says.
    o->streamDirection()->setEnabled(pipe);
    // The values are reset as well as locked, because the delay flag is sent to the inspection box
    // whether or not the option is offered.
    if (!hasPhasedArray) {
        setFlag(o->delay(), false);
        o->delay()->setEnabled(false);
        o->beamIndex()->setValue(zel::datatype::IntegerIndex(0));
        o->beamIndex()->setEnabled(false);
    }
    // Only the choice is withdrawn; the coefficient keeps its value and is still sent to the
    // inspection box.
    if (!hasConventional)
        o->beamDivergence()->setEnabled(false);

    const int mode = o->displayMode()->value().toInt();
    const QString probeName = o->probeItem()->value().value();
    QString scanName;
    int beam = 0;
    if (mode == Mode::BeamView || mode == Mode::GeometryView || mode == Mode::OverallView) {
        scanName = o->scanItem()->value().value();
        beam = o->beamIndex()->value().value();
    }
    // Evaluated at each call, so it sees the option as corrected above: on a part that is no pipe,
    // a ticked flag still gives false.
    const auto streamDirection = [&] {
        return isAvailable(o->streamDirection()) && flagOf(o->streamDirection());
    };

    if (mDisplayMode == Mode::BeamView || mDisplayMode == Mode::GeometryView
        || mDisplayMode == Mode::OverallView) {
        Model3DBox* box = mInspectionBox.get();
        showBox(box);
        // Writes the values a mode starts with when it is entered. Overall View leaves early with
        // one skip; the shared end gives Beam and Geometry View two skips unless the part is a
        // pipe, which keeps its count.
        const auto enterMode = [&](int entered) {
            if (entered == 6) {
                setFlag(o->dimension(), false);
                setFlag(o->axis(), false);
                setFlag(o->part(), true);
                setFlag(o->beam(), true);
                if (hasConventional)
                    o->beamDivergence()->setValue(Divergence::Value(Divergence::Db0));
                box->selectProbe(QString());
                box->setScanPlanMode(false);
                o->nbSkips()->setValue(o3::Count(1u));
                return;
            }
            box->selectProbe(QString());
            box->setScanPlanMode(false);
            if (entered == 3) {
                setFlag(o->scanAxis(), false);
                for (auto* option : Flags{ o->window(), o->beam(), o->wedge(), o->element(), o->dimension() })
                    setFlag(option, true);
                setFlag(o->axis(), false);
                // Only Db0 is replaced; another coefficient is taken as chosen and kept. A new
                // Beam View entry starts at Db0 and so arrives at DbMinus6.
                if (hasConventional && o->beamDivergence()->value().toInt() == Divergence::Db0)
                    o->beamDivergence()->setValue(Divergence::Value(Divergence::DbMinus6));
            } else {
                if (hasConventional)
                    o->beamDivergence()->setValue(Divergence::Value(Divergence::Db0));
                for (auto* option : Flags{ o->scanAxis(), o->window(), o->beam(), o->wedge(), o->element(), o->dimension() })
                    setFlag(option, true);
                setFlag(o->axis(), false);
                setFlag(o->part(), true);
            }
            if (!pipe)
                o->nbSkips()->setValue(o3::Count(2u));
        };
        if (mode == Mode::BeamView) {
            if (mRefreshedMode != Mode::BeamView) {
                mRefreshedMode = 3;
                enterMode(3);
            }
            // Geometry mode is set on each pass because the three modes share this box, and it
            // would otherwise keep the state of the mode before.
            box->setGeometryMode(false);
            box->setSelectedScan(scanName, beam);
        } else if (mode == Mode::GeometryView) {
            if (mRefreshedMode != Mode::GeometryView) {
                mRefreshedMode = 5;
                enterMode(5);
            }
            box->setGeometryMode(true);
            box->setSelectedScan(QString(), 0);
        } else if (mode == Mode::OverallView) {
            if (mRefreshedMode != Mode::OverallView)
                enterMode(6);
            box->setGeometryMode(false);
            box->setSelectedScan(QString(), 0);
            mRefreshedMode = 6;
        }
        box->setNbSkips(o->nbSkips()->value().value());
        // An option that is not offered is not sent, so the box keeps the state it last had. The
        // calls from the stream direction on are made in every case.
        if (isAvailable(o->element()))
            box->setElementsVisible(flagOf(o->element()));
        if (isAvailable(o->wedge()))
            box->setWedgeVisible(flagOf(o->wedge()));
        if (isAvailable(o->window()))
            box->setWindowVisible(flagOf(o->window()));
        if (isAvailable(o->nearField()))
            box->setNearFieldVisible(flagOf(o->nearField()));
        if (isAvailable(o->beam()))
            box->setBeamVisible(flagOf(o->beam()));
        if (isAvailable(o->part()))
            box->setPartVisible(flagOf(o->part()));
        box->setStreamDirectionVisible(streamDirection());
        box->setViewOrientation(o->viewOrientation()->value().toInt());
        // The heat zone belongs to the part, so hiding the part hides it too, though its own flag
        // stays set.
        box->setHazVisible(flagOf(o->haz()) && flagOf(o->part()));
        box->setDelayVisible(flagOf(o->delay()));
        box->setScanAxisVisible(flagOf(o->scanAxis()));
        box->setWireOnly(flagOf(o->wireOnly()));
        box->setAxisVisible(flagOf(o->axis()));
        box->setLegendVisible(flagOf(o->legend()));
        box->setBeamDivergence(o->beamDivergence()->value().toInt());
        box->setColors(foreground, background);
        box->setDimensionsVisible(flagOf(o->dimension()));
        // Comes after all the setters, so that one paint covers the whole set of changes.
        box->requestPaint();
        return;
    }

    Model3DBox* box = mMeasurementsBox.get();
    showBox(box);
    if (mode == Mode::ProbeView || mode == Mode::WedgeView) {
        // The view kinds are not the display modes: 0 and 1 pass through unchanged, but Plan View,
        // mode 2, is sent as 4, and Part View, mode 4, as 3.
        box->setViewKind(mode);
        box->setSelectedScan(QString(), 0);
        box->setProbe(probeName);
        if (mRefreshedMode != mDisplayMode) {
            mRefreshedMode = mode;
            setFlag(o->scanAxis(), false);
        }
    } else if (mode == Mode::PlanView) {
        if (mRefreshedMode != mDisplayMode) {
            mRefreshedMode = 2;
            setFlag(o->scanAxis(), true);
        }
        box->setSelectedScan(QString(), 0);
        box->setViewKind(4);
    } else {
        // This branch also takes modes outside the table, in line with column 4 in
        // applyModeAvailability.
        if (mRefreshedMode != mDisplayMode) {
            mRefreshedMode = 4;
            box->setSelectedScan(QString(), 0);
            setFlag(o->scanAxis(), false);
            setFlag(o->haz(), true);
            o->nbSkips()->setValue(o3::Count(1u));
        }
        box->setViewKind(3);
        box->setNbSkips(o->nbSkips()->value().value());
    }
    // Set at every refresh, over the 'f' that Plan View starts with. The user cannot change it in
    // these modes, and it is not sent to this box.
    setFlag(o->dimension(), true);
    box->setStreamDirectionVisible(streamDirection());
    box->setHazVisible(flagOf(o->haz()) && flagOf(o->part()));
    box->setScanAxisVisible(flagOf(o->scanAxis()));
    box->setColors(foreground, background);
    box->requestPaint();
}
