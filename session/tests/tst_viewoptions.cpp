// The display options of 2D and 3D views: the 2D group with its summaries,
// zoom and migration, the palette thresholds, the 3D group with its
// half-skip link and selections, the option vocabulary, and the palette
// monitor.
#include "sessionfixture.h"

#include "session/cursors/cursorlist.h"
#include "session/views/options/options2d.h"
#include "session/views/options/options3d.h"
#include "session/views/options/palettethreshold.h"
#include "session/views/palettemonitor.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions2ddata.h"
#include "session/views/viewoptions3dmodel.h"

#include "config/configanalysis.h"
#include "config/geometry/probelist.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/factory.h"
#include "paramsys/itemselection.h"
#include "config/prefs.h"
#include "config/referenceascanlist.h"
#include "config/scans/scangainleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/inspection/inspectionframeqty.h"
#include "ylib/colorpalette.h"

#include <QDomDocument>

namespace sessiontest {
namespace {

using session::ViewOptions2dData;
using session::ViewOptions3dModel;
using Flag = BaseType<bool>;
using Text = BaseType<QString>;
using Count = BaseType<unsigned int>;
using VT = enums::View2dType;

// Gives each test an open file and a fixed set of palettes, and takes the palette monitor's
// questions itself. Tests add views through the helpers, change options inside a Transaction, and
// call settle() before looking at anything the monitor does, since its slots run from the event
// queue.
class ViewOptions : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        session::registerViewClasses();
        // The palettes are a global map shared by the whole process. They are kept here and put
        // back in TearDown, and the three inserted below are the ones that the palette option
        // offers as choices.
        mSavedPalettes = gui::colorPalettes;
        gui::colorPalettes.clear();
        for (const char* name : {"Rainbow", "Grayscale", "TOFD"})
            gui::colorPalettes.insert(QString::fromLatin1(name), ::ColorPalette());
        // Every question is answered here, never by a box on the screen.
        session::PaletteMonitor::setAnswerHook([this](const session::PaletteMonitor::Question& q) {
            // The question is kept before it is answered, and the answer is read at the time of
            // the call, so a test can change mAnswer between two palette changes.
            mQuestions << q;
            return mAnswer;
        });
        mFile = openFile(QStringLiteral("weld"));
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it is cleared before the fixture goes, and
        // the monitor that calls it is ended first. The palettes come back after the base has torn
        // down, so the views see the test's set until then.
        session::PaletteMonitor::destroy();
        session::PaletteMonitor::setAnswerHook({});
        SessionFixture::TearDown();
        gui::colorPalettes = mSavedPalettes;
    }

    config::Prefs* prefs() const { return static_cast<config::Prefs*>(param::System::instance()->prefs()); }
    // Unchecked: the opened file needs at least one scan, and the first one is taken.
    config::Scan* scan() const { return static_cast<config::Scan*>(mFile->config()->scans()->children().first()); }

    // A 2D view entry of `type` in the file's session, showing its scan.
    session::View2dData* addView(int type = VT::BScan, config::File* file = nullptr)
    {
        // Null stands for the file opened in SetUp. The new view belongs to the view list of that
        // file's session, so callers keep the pointer without deleting it.
        file = file ? file : mFile;
        Transaction guard;
        auto* view = static_cast<session::View2dData*>(sessionOf(file)->views()->addChild(QStringLiteral("session::View2dData")));
        // The child is found by name and comes back as a plain Param, so the cast has to name the
        // leaf's exact value type for setValue to take the view type.
        static_cast<param::LeafT<enums::View2dType::Value>*>((*view)[QStringLiteral("viewType")])
            ->setValue(enums::View2dType::Value(VT::E(type)));
        // The view refers to its scan by object name, not by pointer.
        view->scanRefId()->setValue(Text(file->config()->scans()->children().first()->objectName()));
        return view;
    }
    session::View3dModel* add3dView()
    {
        Transaction guard;
        // Sets nothing on the new view, so its options hold what the group gives itself at the
        // start.
        return static_cast<session::View3dModel*>(sessionOf(mFile)->views()->addChild(QStringLiteral("session::View3dModel")));
    }
    void setFrames(unsigned frames)
    {
        // The transaction ends with the helper, so the frame count is committed before the caller
        // goes on to read limits that depend on it.
        Transaction guard;
        mFile->config()->inspection()->frameQty()->setValue(Count(frames));
    }
    // Selects the session's gate "G" in one of the view's gate selections
    // (made here as a plain selection where the entry has none yet).
    void selectGate(session::View2dData* view, const QString& selection)
    {
        // Opens a transaction of its own but may also be called while the caller has one open, as
        // the depth threshold test does for its reference gate.
        Transaction guard;
        session::CursorList* cursors = sessionOf(mFile)->cursors();
        // The gate is made on the first call only; later calls, for another view or another
        // selection, find the same "G".
        if (!cursors->findChild(QStringLiteral("G"), 1)) {
            // As the view layer makes cursors: the list makes none by name.
            cursors->beginChildrenChange();
            // The parent argument puts the cursor in the list, so the pointer is not kept. The
            // change is bracketed by beginChildrenChange and endChildrenChange because it goes
            // around the list's own way of adding children.
            new session::Cursor(cursors, QStringLiteral("G"));
            cursors->endChildrenChange();
        }
        param::ParamList::ItemSelection* gate = nullptr;
        try {
            // Looking up a missing child throws instead of giving null, so absence is handled in
            // the catch. Null is left to mean a child of that name that is not an item selection,
            // which the assertion below reports.
            gate = dynamic_cast<param::ParamList::ItemSelection*>((*view)[selection]);
        } catch (const param::ChildNotFoundException&) {
            gate = new param::ParamList::ItemSelection(view, selection, cursors, true, true);
        }
        // A fatal assertion leaves only the function it stands in, and needs one that returns
        // void. The test that called goes on after a failure here.
        ASSERT_NE(gate, nullptr);
        gate->setValue(Text(QStringLiteral("G")));
    }
    // Runs the queued notifications (the monitor's slots among them).
    static void settle()
    {
        // A slot that runs in one pass can post further events, such as the notification of a
        // palette it has just changed, so one pass may not be enough.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static QDomElement elementOf(const QByteArray& bytes, QDomDocument& doc)
    {
        // The document is the caller's, so that it lives as long as the element is used and can be
        // printed whole for a comparison before and after a load.
        doc.setContent(bytes);
        return doc.documentElement();
    }

    config::File* mFile = nullptr;
    QMap<QString, ::ColorPalette> mSavedPalettes;
    // Grows with each question, so a test clears it before the step whose questions it counts.
    QList<session::PaletteMonitor::Question> mQuestions;
    // GoogleTest makes a new fixture for each test, so the answer is No again at the start of each
    // one.
    session::PaletteMonitor::Answer mAnswer = session::PaletteMonitor::No;
};

// --- the ruler description ---

TEST_F(ViewOptions, ARulerDescriptionComesFromItsOwnFactory)
{
    session::View2dData* view = addView();
    param::FactoryT<session::View2dData::Ruler>* factory = param::FactoryT<session::View2dData::Ruler>::instance();
    ASSERT_NE(factory, nullptr);
    Transaction guard;
    // The factory takes the class by its full name, and the object it makes becomes usable through
    // the Ruler type without having been added by the view's own code.
    session::View2dData::Ruler* ruler =
        factory->create(view, QStringLiteral("ruler"), QStringLiteral("session::View2dData::Ruler"));
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->className(), QStringLiteral("session::View2dData::Ruler"));
    EXPECT_EQ(ruler->type(), param::Param::GROUP);
    QStringList names;
    for (const param::Param* child : ruler->children())
        names << child->objectName();
    EXPECT_EQ(names, QStringList({"axis", "display"}));
    EXPECT_EQ(ruler->axis()->value().toInt(), 0);
    EXPECT_EQ(ruler->axis()->uiNameShort(), QStringLiteral("Axis"));
    EXPECT_EQ(ruler->display()->uiNameShort(), QStringLiteral("Display ruler"));
    EXPECT_FALSE(ruler->display()->value().value());

    // Its axis maps through the interpolant it is given until cleared.
    interpolation::PiecewiseInterpolant scale;
    // The segment runs from (0, 0) to (10, 20) over the range 0 to 10, so 5 lies halfway and maps
    // to 10.
    scale.addLinearSegment({0.0, 10.0}, {0.0, 0.0}, {10.0, 20.0});
    ruler->axis()->setInterpolant(scale);
    EXPECT_DOUBLE_EQ(ruler->axis()->evaluate(5.0), 10.0);
    ruler->axis()->clearInterpolant();
    EXPECT_TRUE(ruler->axis()->interpolant().isEmpty());

}

// --- the 2D group ---

TEST_F(ViewOptions, ANewGroupHoldsItsChildrenInOrderWithTheirFirstValues)
{
    // Set before the view is made, so that the first frame range can be the whole inspection: at
    // 100 % zoom it shows all 1001 frames.
    setFrames(1001);
    session::View2dData* view = addView();
    ViewOptions2dData* o = view->options();
    Transaction guard;
    const QStringList names {
        "topRuler", "bottomRuler", "leftRuler", "rightRuler", "rulers", "circularRuler", "verticalGrid",
        "horizontalGrid", "dots", "grids", "envelopeMode", "referenceAScan", "partOverlay", "AspectRatioModeToggle",
        "palette", "dacShow", "dgsShow", "tcgShow", "viewInCalibration", "depthPathMode", "depthPath", "viewTag",
        "orientation", "scrollingMode", "encodedScrollingMode", "nbSkips", "iftCulling", "palettePos", "zoom",
        "frameRange", "frameStart", "zoomFactor", "zoomAxisFactor", "hScrollBar", "vScrollBar", "boundingBoxSize",
        "lowThreshold", "highThreshold", "lowAmplitudeThreshold", "highAmplitudeThreshold", "lowDepthThreshold",
        "highDepthThreshold", "lowAmplitudeThresholdMeasurement", "highAmplitudeThresholdMeasurement",
        "lowDepthThresholdMeasurement", "highDepthThresholdMeasurement", "showBScan", "curLineColor",
        "minLineColor", "maxLineColor", "avgLineColor"};
    QStringList actual;
    for (param::Param* child : o->children()) {
        // The group also holds helper children, known by the prefix "inputWatcher_" or the suffix
        // "_ui". They are left out, so the list states the order of the options alone.
        if (!child->objectName().startsWith(QLatin1String("inputWatcher_")) && !child->objectName().endsWith(QLatin1String("_ui")))
            actual << child->objectName();
    }
    EXPECT_EQ(actual, names);
    EXPECT_EQ(o->rulers()->value().toInt(), 0);
    EXPECT_EQ(o->grids()->value().toInt(), 0);
    EXPECT_DOUBLE_EQ(o->zoom()->value().value(), 100.0);
    EXPECT_EQ(o->frameStart()->value().value(), 0u);
    EXPECT_EQ(o->frameRange()->value().value(), 1001u);
    EXPECT_EQ(o->referenceAScan()->value().value(), QStringLiteral("None"));
    EXPECT_EQ(o->minLineColor()->value().value(), QStringLiteral("Red"));
    EXPECT_EQ(o->avgLineColor()->value().value(), QStringLiteral("White"));
    EXPECT_EQ(o->nbSkips()->value().value(), 3u);
    // -1 is the first value and is within the leaf's limits, so it must not be treated as a broken
    // factor.
    EXPECT_DOUBLE_EQ(o->zoomFactor()->value().value(), -1.0);
    EXPECT_DOUBLE_EQ(o->highThreshold()->value().value(), 100.0);
    EXPECT_TRUE(o->dacShow()->value().value());
    const QByteArray saved = param::ParamDoc(o, param::ParamDoc::normal).toByteArray(-1);
    QDomDocument doc;
    // The version attribute decides on loading whether old values are converted; the migration
    // test removes it to get an element of the first version.
    EXPECT_EQ(elementOf(saved, doc).attribute(QStringLiteral("ver")), QStringLiteral("2"));
}

TEST_F(ViewOptions, RulersSummariseTheFourRulersAndSetThemBack)
{
    ViewOptions2dData* o = addView()->options();
    struct Case
    {
        bool top, bottom, left, right;
        int summary;
    };
    // Top with left gives 5, bottom with right 8 and top with bottom 9. Any three rulers share 11
    // with all four, so the summary cannot always be turned back into the single rulers.
    const Case cases[] = {{false, false, false, false, 0}, {true, false, true, false, 5},
                          {false, true, false, true, 8}, {true, true, false, false, 9},
                          {true, true, true, false, 11}, {false, true, true, true, 11},
                          {true, true, true, true, 11}};
    Transaction guard;
    // Each case sets all four rulers, so none depends on the case before it. The summary is read
    // inside the same transaction, so it has to follow without waiting for the commit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        o->topRuler()->setValue(Flag(c.top));
        o->bottomRuler()->setValue(Flag(c.bottom));
        o->leftRuler()->setValue(Flag(c.left));
        o->rightRuler()->setValue(Flag(c.right));
        EXPECT_EQ(o->rulers()->value().toInt(), c.summary);
    }
    // Set as "Vertical": only the left and right rulers; true even unchanged.
    EXPECT_TRUE(o->rulers()->setValue(enums::viewoptions::Rulers::Value(enums::viewoptions::Rulers::Vertical)));
    // The second call changes nothing and still returns true, unlike an ordinary leaf such as the
    // 3D half-skip count, which returns false for the value it already has. The result is no sign
    // of a change here.
    EXPECT_TRUE(o->rulers()->setValue(enums::viewoptions::Rulers::Value(enums::viewoptions::Rulers::Vertical)));
    EXPECT_FALSE(o->topRuler()->value().value());
    EXPECT_FALSE(o->bottomRuler()->value().value());
    EXPECT_TRUE(o->leftRuler()->value().value());
    EXPECT_TRUE(o->rightRuler()->value().value());
    EXPECT_EQ(o->rulers()->value().toInt(), 10);
}

TEST_F(ViewOptions, GridsKeepTheirSummaryWhileDotsJoinALineGrid)
{
    ViewOptions2dData* o = addView()->options();
    Transaction guard;
    // The vertical grid alone gives 2 and the horizontal one alone gives 1.
    o->verticalGrid()->setValue(Flag(true));
    EXPECT_EQ(o->grids()->value().toInt(), 2);
    o->verticalGrid()->setValue(Flag(false));
    o->horizontalGrid()->setValue(Flag(true));
    o->dots()->setValue(Flag(true));
    // The value kept is the 2 last read for the vertical grid, although that grid is off by now.
    // The horizontal grid was switched on without a read in between, and its 1 appears only once
    // the dots are off again.
    EXPECT_EQ(o->grids()->value().toInt(), 2) << "no value for dots with lines: the last one stays";
    o->dots()->setValue(Flag(false));
    EXPECT_EQ(o->grids()->value().toInt(), 1);
    // Setting the summary writes to the parts as well: the horizontal grid goes off, the dots come
    // on, and the summary reads 4.
    EXPECT_TRUE(o->grids()->setValue(enums::viewoptions::Grids::Value(enums::viewoptions::Grids::Dots)));
    EXPECT_FALSE(o->horizontalGrid()->value().value());
    EXPECT_TRUE(o->dots()->value().value());
    EXPECT_EQ(o->grids()->value().toInt(), 4);
}

TEST_F(ViewOptions, ADisabledRulerCountsWhenOnButADisabledGridNever)
{
    ViewOptions2dData* o = addView()->options();
    Transaction guard;
    using R = enums::viewoptions::Rulers;
    using G = enums::viewoptions::Grids;
    // Top is on and disabled, bottom is off and disabled. Top therefore stays a valid choice and
    // Bottom does not, and Horizontal fails as well because it needs both.
    o->topRuler()->setValue(Flag(true));
    o->topRuler()->setEnabled(false);
    o->bottomRuler()->setEnabled(false);
    EXPECT_TRUE(o->rulers()->isValidValue(R::Value(R::Top)));
    EXPECT_FALSE(o->rulers()->isValidValue(R::Value(R::Bottom)));
    EXPECT_FALSE(o->rulers()->isValidValue(R::Value(R::Horizontal)));
    EXPECT_TRUE(o->rulers()->isValidValue(R::Value(R::Left)));
    // The same state, on and disabled, that leaves the top ruler valid rules a grid out, and with
    // it the choice All that contains it. None needs no part and stays valid.
    o->horizontalGrid()->setValue(Flag(true));
    o->horizontalGrid()->setEnabled(false);
    EXPECT_FALSE(o->grids()->isValidValue(G::Value(G::Horizontal)));
    EXPECT_FALSE(o->grids()->isValidValue(G::Value(G::All)));
    EXPECT_TRUE(o->grids()->isValidValue(G::Value(G::Vertical)));
    EXPECT_TRUE(o->grids()->isValidValue(G::Value(G::None)));
    // The summaries apply while one of their parts does.
    EXPECT_TRUE(o->rulers()->isApplicable());
    // With top and bottom disabled already, this takes away the last enabled parts. The top ruler
    // is still on, so whether the summary applies depends on what is enabled and not on what is
    // on.
    o->leftRuler()->setEnabled(false);
    o->rightRuler()->setEnabled(false);
    EXPECT_FALSE(o->rulers()->isApplicable());
    EXPECT_FALSE(o->rulers()->isUiEnabled());
}

TEST_F(ViewOptions, TheZoomIsBoundByTheFramesAndItsRangeRoundsHalfUp)
{
    session::View2dData* view = addView();
    ViewOptions2dData* o = view->options();
    struct Case
    {
        unsigned frames;
        double maxZoom;
    };
    // The limit leaves at least ten frames in sight: 50 frames allow 500 %, since 50 * 100 / 500 =
    // 10. It stays between 100 and 100000: 5 frames would give 50 and get 100, and 20000 would
    // give 200000 and get 100000. No frames at all also gives 100.
    for (const Case& c : {Case {50, 500.0}, Case {20000, 100000.0}, Case {0, 100.0}, Case {5, 100.0}}) {
        setFrames(c.frames);
        Transaction guard;
        EXPECT_DOUBLE_EQ(o->zoom()->max().value(), c.maxZoom) << c.frames;
    }
    setFrames(1001);
    struct RangeCase
    {
        double zoom;
        unsigned range;
    };
    // The range is the frame count times 100 over the zoom: 1001 * 100 / 200 = 500.5 becomes 501.
    // At 10010 %, the largest zoom for 1001 frames, exactly 10 are left.
    for (const RangeCase& c : {RangeCase {200.0, 501u}, RangeCase {10010.0, 10u}, RangeCase {100.0, 1001u}}) {
        Transaction guard;
        o->zoom()->setValue(datatype::Percent(c.zoom));
        EXPECT_EQ(o->frameRange()->value().value(), c.range) << c.zoom;
        EXPECT_TRUE(o->zoom()->isValid());
    }
    {
        Transaction guard;
        // 1001 * 100 / 1000 = 100.1 rounds to 100, so 901 is the last start whose range still ends
        // with the data: 901 + 100 = 1001.
        o->zoom()->setValue(datatype::Percent(1000.0));
        EXPECT_EQ(o->frameRange()->value().value(), 100u);
        o->frameStart()->setValue(datatype::Index(901u));
    }
    Transaction guard;
    EXPECT_EQ(o->frameStart()->value().value(), 901u);
    // A lowered zoom widens the range and pulls the start back.
    o->zoom()->setValue(datatype::Percent(500.0));
    // 1001 * 100 / 500 = 200.2 rounds to 200. A start of 901 would then run past the end, so it
    // moves to 1001 - 200 = 801.
    EXPECT_EQ(o->frameRange()->value().value(), 200u);
    EXPECT_EQ(o->frameStart()->value().value(), 801u);
}

TEST_F(ViewOptions, AStoredZoomCountsForRecordedDataOnlyAndNeverAtZeroOrBelow)
{
    setFrames(1001);
    ViewOptions2dData* o = addView()->options();
    struct Case
    {
        bool analysis;
        const char* stored; // null: no "leafValue"
        double zoom;
    };
    // A stored 250 is taken only with the analysis flag set; without it, the zoom goes to 100.
    // Stored values of 0 and -40 also give 100. With no stored value the zoom keeps the 300 it
    // had, with or without the flag.
    const Case cases[] = {{true, "250", 250.0}, {true, "0", 100.0}, {true, "-40", 100.0}, {true, nullptr, 300.0},
                          {false, "250", 100.0}, {false, nullptr, 300.0}};
    for (const Case& c : cases) {
        Transaction guard;
        mFile->config()->analysis()->setValue(Flag(c.analysis));
        // 300 is neither the stored value nor the fallback of 100, so the result tells apart a
        // zoom that was loaded, reset or kept.
        o->zoom()->setValue(datatype::Percent(300.0));
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("zoom"));
        if (c.stored)
            element.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.stored));
        o->zoom()->loadXml(element);
        EXPECT_DOUBLE_EQ(o->zoom()->value().value(), c.zoom) << c.analysis << " " << (c.stored ? c.stored : "none");
    }
}

TEST_F(ViewOptions, AVersion1ElementIsMigratedOnACopy)
{
    ViewOptions2dData* source = addView()->options();
    QByteArray saved;
    {
        Transaction guard;
        // The three values differ from the first values of a new group, so a target that took
        // nothing from the element would show.
        source->zoomFactor()->setValue(datatype::Double(2.5));
        source->lowThreshold()->setValue(datatype::Percent(10.0));
        source->highThreshold()->setValue(datatype::Percent(45.0));
        saved = param::ParamDoc(source, param::ParamDoc::normal).toByteArray(-1);
    }
    struct Case
    {
        const char* mode;
        const char* version; // null: no "ver", as version 1 wrote it
        double low, high, zoomFactor;
    };
    // An element without a version in depth mode has its thresholds doubled, 10 to 20 and 45 to
    // 90, while in amplitude mode they stay. Its zoom factor is dropped for -1 in both modes. With
    // version 2 the stored 10, 45 and 2.5 are taken as they are.
    const Case cases[] = {{"Depth Mode", nullptr, 20.0, 90.0, -1.0},
                          {"Amplitude Mode", nullptr, 10.0, 45.0, -1.0},
                          {"Depth Mode", "2", 10.0, 45.0, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.version ? " ver 2" : " ver 1"));
        QDomDocument doc;
        // Parsed again for each case, because the attributes are changed in place below.
        QDomElement element = elementOf(saved, doc);
        element.removeAttribute(QStringLiteral("ver"));
        if (c.version)
            element.setAttribute(QStringLiteral("ver"), QLatin1String(c.version));
        // The mode is written into the element rather than set on the source, so the source's own
        // palette and thresholds do not react to it.
        element.firstChildElement(QStringLiteral("depthPathMode")).setAttribute(QStringLiteral("leafValue"), QLatin1String(c.mode));
        // Taken after the edits above, so the comparison at the end sees only what loadXml itself
        // would change.
        const QString before = doc.toString();
        ViewOptions2dData* target = addView()->options();
        Transaction guard;
        target->loadXml(element);
        EXPECT_DOUBLE_EQ(target->lowThreshold()->value().value(), c.low);
        EXPECT_DOUBLE_EQ(target->highThreshold()->value().value(), c.high);
        EXPECT_DOUBLE_EQ(target->zoomFactor()->value().value(), c.zoomFactor);
        EXPECT_EQ(doc.toString(), before) << "the caller's document is left as it was";
    }
}

TEST_F(ViewOptions, ThePaletteFollowsTheExtractionModeInTheCallersTransaction)
{
    ViewOptions2dData* o = addView()->options();
    using DA = enums::viewoptions::DepthAmplitude;
    {
        Transaction guard;
        // The palette of the new mode is there at once, inside the transaction that switched the
        // mode.
        EXPECT_TRUE(o->depthPathMode()->setValue(DA::Value(DA::DepthMode)));
        EXPECT_EQ(o->palette()->value().value(), QStringLiteral("Grayscale"));
    }
    {
        Transaction guard;
        // Switched in one transaction and checked in the next, so the palette has to survive the
        // commit too.
        o->depthPathMode()->setValue(DA::Value(DA::AmplitudeMode));
    }
    {
        Transaction guard;
        EXPECT_EQ(o->palette()->value().value(), QStringLiteral("Rainbow"));
        // A palette given in the same transaction is kept.
        o->palette()->setValue(Text(QStringLiteral("TOFD")));
        // The palette was set earlier in this transaction, so the switch leaves TOFD alone instead
        // of putting Grayscale in its place.
        o->depthPathMode()->setValue(DA::Value(DA::DepthMode));
        EXPECT_EQ(o->palette()->value().value(), QStringLiteral("TOFD"));
    }
    // Read inside a lambda so that its transaction has ended before the block below opens the one
    // that is rolled back.
    const unsigned halfSkips = [this] {
        Transaction guard;
        return prefs()->halfSkip.value().value();
    }();
    {
        // An invalid change of the caller stays pending: the switch neither
        // commits it nor parts it from the switch, and the end of the
        // transaction rolls back all of them. (A stopped file is not
        // validated, so the invalid change is a preference's.)
        Transaction guard;
        prefs()->halfSkip.setValue(Count(0u));
        o->depthPathMode()->setValue(DA::Value(DA::AmplitudeMode));
        // Shows that the half-skip change is still pending after the mode switch: a switch that
        // finished a transaction of its own would have settled it one way or the other.
        EXPECT_TRUE(Transaction::isAffected(&prefs()->halfSkip));
        EXPECT_EQ(prefs()->halfSkip.value().value(), 0u);
        EXPECT_EQ(o->palette()->value().value(), QStringLiteral("Rainbow"));
    }
    Transaction guard;
    // One invalid change undoes the whole transaction, so the mode and the palette return to their
    // earlier values along with the preference.
    EXPECT_EQ(prefs()->halfSkip.value().value(), halfSkips);
    EXPECT_EQ(o->depthPathMode()->value().toInt(), int(DA::DepthMode));
    EXPECT_EQ(o->palette()->value().value(), QStringLiteral("TOFD"));
}

TEST_F(ViewOptions, ADepthViewReloadsWithItsOwnPalette)
{
    ViewOptions2dData* o = addView(VT::CScan)->options();
    using DA = enums::viewoptions::DepthAmplitude;
    {
        // The mode is committed alone first, so the palette it brings is settled before the next
        // block chooses another.
        Transaction guard;
        o->depthPathMode()->setValue(DA::Value(DA::DepthMode));
    }
    QByteArray saved;
    {
        Transaction guard;
        // Rainbow is what amplitude mode would bring, not depth mode. If loading the mode picked a
        // palette after the stored one was read, the reloaded view would show Grayscale.
        o->palette()->setValue(Text(QStringLiteral("Rainbow")));
        // Finished before saving, so the document is made from committed values.
        Transaction::finish();
        saved = param::ParamDoc(o, param::ParamDoc::normal).toByteArray(-1);
    }
    ViewOptions2dData* reloaded = addView(VT::CScan)->options();
    Transaction guard;
    param::ParamDoc doc;
    doc.parse(saved);
    doc.restore(reloaded);
    EXPECT_EQ(reloaded->depthPathMode()->value().toInt(), int(DA::DepthMode));
    EXPECT_EQ(reloaded->palette()->value().value(), QStringLiteral("Rainbow"));
}

TEST_F(ViewOptions, OrientationsChoicesAndLimitsFollowTheView)
{
    using O = enums::viewoptions::Orientation;
    struct Case
    {
        int type;
        int orientation;
        bool valid;
    };
    // The SL-scan view refuses a vertical orientation and takes a horizontal one; the B-scan and
    // C-scan views are tried with vertical ones only.
    const Case cases[] = {{VT::SLScan, O::VerticalTop, false}, {VT::SLScan, O::HorizontalRight, true},
                          {VT::BScan, O::VerticalTop, true}, {VT::CScan, O::VerticalBottom, true}};
    for (const Case& c : cases) {
        ViewOptions2dData* o = addView(c.type)->options();
        Transaction guard;
        EXPECT_EQ(o->orientation()->isValidValue(O::Value(O::E(c.orientation))), c.valid) << c.type << " " << c.orientation;
    }
    // Line colours: "None" and the 14 colour names, usable on thickness views.
    for (int type : {int(VT::ThicknessBScan), int(VT::ThicknessBScanEnc), int(VT::ScrollingThicknessBScan),
                     int(VT::BScan), int(VT::CScan)}) {
        ViewOptions2dData* o = addView(type)->options();
        Transaction guard;
        const bool thickness = type == VT::ThicknessBScan || type == VT::ThicknessBScanEnc
            || type == VT::ScrollingThicknessBScan;
        // Only the three thickness views offer the line colours for editing. The colour still
        // counts as applicable on the other two types, so the two questions must not be taken for
        // one.
        EXPECT_EQ(o->curLineColor()->isUiEnabled(), thickness) << type;
        EXPECT_EQ(o->avgLineColor()->isUiEnabled(), thickness) << type;
        EXPECT_TRUE(o->avgLineColor()->isApplicable());
    }
    ViewOptions2dData* o = addView()->options();
    Transaction guard;
    // "None" stands first, so the colour names begin at index 1 and Red is at 3.
    const param::Leaf::ChoiceList colours = o->maxLineColor()->choices(false);
    ASSERT_EQ(colours.size(), 15);
    EXPECT_EQ(colours.first().name, QStringLiteral("None"));
    EXPECT_EQ(colours.at(3).value.toString(), QStringLiteral("Red"));
    // The reference A-scans of the file.
    EXPECT_EQ(o->referenceAScan()->choices(false).size(), 1);
    // addReference returns the name under which the entry is kept; the choice's value is that
    // name, and it comes after "None".
    const QString reference = mFile->config()->referencesAScansList()->addReference(QStringLiteral("Weld root"), {1, 2, 3});
    const param::Leaf::ChoiceList references = o->referenceAScan()->choices(false);
    ASSERT_EQ(references.size(), 2);
    EXPECT_EQ(references.at(0).value.toString(), QStringLiteral("None"));
    EXPECT_EQ(references.at(1).value.toString(), reference);
    // The palette limits.
    struct Limit
    {
        param::LeafT<datatype::Percent>* leaf;
        double value;
        bool valid;
    };
    // The outer limits belong to the range: -100 and 300 pass, -101 and 301 fail. The low
    // threshold takes 99 but not 100 in a group whose high threshold stands at its first value of
    // 100.
    for (const Limit& l : {Limit {o->lowThreshold(), -100.0, true}, Limit {o->lowThreshold(), -101.0, false},
                           Limit {o->lowThreshold(), 99.0, true}, Limit {o->lowThreshold(), 100.0, false},
                           Limit {o->highThreshold(), 300.0, true}, Limit {o->highThreshold(), 301.0, false}}) {
        EXPECT_EQ(l.leaf->isValidValue(datatype::Percent(l.value)), l.valid) << l.leaf->objectName().toStdString() << " " << l.value;
    }
    EXPECT_EQ(o->palette()->choices(false).size(), 3);
}

// --- palette thresholds ---

TEST_F(ViewOptions, AmplitudeThresholdsSpanTheDisplayRangeOfAnUnrectifiedScan)
{
    ViewOptions2dData* o = addView()->options();
    settle(); // the thresholds follow the rectification of the view's scan from now on
    using Range = enums::Prefs::AScanDisplayRange;
    using Rect = enums::Scan::SignalRectification;
    struct Case
    {
        int range, rectification;
        double palette, amplitude;
    };
    // On an unrectified scan the amplitude is twice the palette value less the display range: 2 *
    // 50 - 100 = 0 for the first range and 2 * 150 - 200 = 100 for the second. On the rectified
    // scans the two are equal, so 40 stays 40.
    const Case cases[] = {{Range::Range100, Rect::None, 0.0, -100.0}, {Range::Range100, Rect::None, 50.0, 0.0},
                          {Range::Range100, Rect::None, 100.0, 100.0}, {Range::Range200, Rect::None, 150.0, 100.0},
                          {Range::Range100, Rect::Full, 40.0, 40.0}, {Range::Range200, Rect::UnipolarPositive, 40.0, 40.0}};
    for (const Case& c : cases) {
        Transaction guard;
        prefs()->aScanDisplayRange.setValue(Range::Value(Range::E(c.range)));
        scan()->gain().signalRectification()->setValue(Rect::Value(Rect::E(c.rectification)));
        // The low threshold goes to its lowest limit first, so that each case's high value, 0
        // included, lies above it.
        o->lowThreshold()->setValue(datatype::Percent(-100.0));
        o->highThreshold()->setValue(datatype::Percent(c.palette));
        EXPECT_NEAR(o->highAmplitudeThreshold()->value().value(), c.amplitude, 1e-9) << c.range << " " << c.rectification << " " << c.palette;
    }
    Transaction guard;
    prefs()->aScanDisplayRange.setValue(Range::Value(Range::Range100));
    scan()->gain().signalRectification()->setValue(Rect::Value(Rect::None));
    // Writing goes the other way through the same scale: an amplitude of 0 gives (0 + 100) / 2 =
    // 50 on the palette.
    EXPECT_TRUE(o->highAmplitudeThreshold()->setValue(datatype::Percent(0.0)));
    EXPECT_DOUBLE_EQ(o->highThreshold()->value().value(), 50.0);
}

TEST_F(ViewOptions, DepthThresholdsSpanTheScansDepthOnACScanAndFallBackElsewhere)
{
    // Three views stand for three situations: a C-scan with a gate, a B-scan with a gate and a
    // C-scan without one. Only the first has a depth range of its own; the other two use 0 to 1.
    session::View2dData* cscanView = addView(VT::CScan);
    ViewOptions2dData* cscan = cscanView->options();
    ViewOptions2dData* bscan = addView(VT::BScan)->options();
    ViewOptions2dData* noCursor = addView(VT::CScan)->options();
    selectGate(cscanView, QStringLiteral("masterCursor"));
    selectGate(bscan->view(), QStringLiteral("masterCursor"));
    Transaction guard;
    const double a = scan()->paths().minimumDepthPosition()->value().value();
    const double b = scan()->paths().maximumDepthPosition()->value().value();
    // With equal ends, each palette value would give the same depth and the cases below would show
    // nothing.
    ASSERT_NE(a, b);
    struct Case
    {
        double palette, cscanDepth, fallbackDepth;
    };
    // The palette runs from 0 to 200 over the depth range, so 100 is its middle: (a + b) / 2 on
    // the C-scan and 0.5 on the fallback.
    for (const Case& c : {Case {0.0, a, 0.0}, Case {100.0, (a + b) / 2.0, 0.5}, Case {200.0, b, 1.0}}) {
        for (ViewOptions2dData* o : {cscan, bscan, noCursor}) {
            o->highThreshold()->setValue(datatype::Percent(c.palette));
            o->lowThreshold()->setValue(datatype::Percent(c.palette));
        }
        EXPECT_NEAR(cscan->lowDepthThreshold()->value().value(), c.cscanDepth, 1e-9) << c.palette;
        EXPECT_NEAR(bscan->lowDepthThreshold()->value().value(), c.fallbackDepth, 1e-9) << c.palette;
        EXPECT_NEAR(noCursor->highDepthThreshold()->value().value(), c.fallbackDepth, 1e-9) << c.palette;
    }
    ASSERT_NE(cscan->lowDepthThreshold()->minDepthLeaf(), nullptr);
    // Two different kinds of "no depth" have to be handled by a caller: null on a view type
    // without a depth range, and an exception on a C-scan whose gate selection does not exist.
    EXPECT_EQ(bscan->lowDepthThreshold()->minDepthLeaf(), nullptr);
    EXPECT_THROW(noCursor->lowDepthThreshold()->minDepthLeaf(), param::ChildNotFoundException);
    // Written back through the palette scale.
    EXPECT_TRUE(bscan->highDepthThreshold()->setValue(datatype::Length(0.75)));
    // On the fallback scale of 0 to 1 a depth of 0.75 is 0.75 * 200 = 150.
    EXPECT_NEAR(bscan->highThreshold()->value().value(), 150.0, 1e-9);
    // With a reference gate the depths are relative to it.
    selectGate(cscanView, QStringLiteral("referenceCursor"));
    // The loop left this threshold at 200, so 0 is a real change, and the depth read next is the
    // lower end of the relative range.
    cscan->lowThreshold()->setValue(datatype::Percent(0.0));
    EXPECT_EQ(cscan->lowDepthThreshold()->minDepthLeaf(), scan()->paths().minimumRelativeDepthPosition());
    EXPECT_NEAR(cscan->lowDepthThreshold()->value().value(), scan()->paths().minimumRelativeDepthPosition()->value().value(), 1e-9);
}

TEST_F(ViewOptions, ATopViewWhoseGateHasNoFourPointsHasNoDepthRange)
{
    session::View2dData* view = addView(VT::Top);
    // The gate made by the helper is a plain cursor, which is why the four points that a top view
    // needs are missing.
    selectGate(view, QStringLiteral("masterCursor"));
    ViewOptions2dData* o = view->options();
    Transaction guard;
    // The slot meets the missing points and ends quietly.
    EXPECT_NO_THROW(o->lowDepthThreshold()->slotConnectToScanRef());
    EXPECT_NO_THROW(o->highDepthThresholdMeasurement()->slotConnectToScanRef());
    o->highThreshold()->setValue(datatype::Percent(100.0));
    EXPECT_NEAR(o->highDepthThreshold()->value().value(), 0.5, 1e-9);
    // The depth limit is the palette's limit on the fallback scale: 300 / 200 = 1.5.
    EXPECT_NEAR(o->highDepthThreshold()->max().value(), 1.5, 1e-9);
}

TEST_F(ViewOptions, ADepthRangeWithoutLengthLeavesThePaletteAlone)
{
    session::View2dData* view = addView(VT::CScan);
    selectGate(view, QStringLiteral("masterCursor"));
    ViewOptions2dData* o = view->options();
    Transaction guard;
    // A range of zero makes the smallest and the largest depth the same, so a depth can no longer
    // be turned back into a palette value.
    scan()->paths().rangePath()->setValue(datatype::TravelLength(0.0));
    const double depth = scan()->paths().minimumDepthPosition()->value().value();
    ASSERT_DOUBLE_EQ(scan()->paths().maximumDepthPosition()->value().value(), depth);
    o->lowThreshold()->setValue(datatype::Percent(30.0));
    // The write is refused with false and the palette value stays at 30. Reading still works and
    // gives the one depth there is.
    EXPECT_FALSE(o->lowDepthThreshold()->setValue(datatype::Length(depth + 1.0)));
    EXPECT_DOUBLE_EQ(o->lowThreshold()->value().value(), 30.0);
    EXPECT_DOUBLE_EQ(o->lowDepthThreshold()->value().value(), depth);
}

TEST_F(ViewOptions, OnePairOfThresholdsAppliesByModeAndAnInapplicableOneIsValid)
{
    ViewOptions2dData* o = addView()->options();
    using DA = enums::viewoptions::DepthAmplitude;
    struct Case
    {
        bool modeEnabled;
        int mode;
        bool positionEnabled;
        bool amplitude, depth;
    };
    // A disabled mode counts as amplitude whatever its value, as the third case shows. With the
    // palette position disabled neither pair applies. In none of the cases do both apply.
    const Case cases[] = {{true, DA::AmplitudeMode, true, true, false}, {true, DA::DepthMode, true, false, true},
                          {false, DA::DepthMode, true, true, false}, {true, DA::DepthMode, false, false, false},
                          {true, DA::AmplitudeMode, false, false, false}};
    for (const Case& c : cases) {
        Transaction guard;
        // The mode is enabled before it is set because the case before may have left it disabled;
        // the case's own state follows.
        o->depthPathMode()->setEnabled(true);
        o->depthPathMode()->setValue(DA::Value(DA::E(c.mode)));
        o->depthPathMode()->setEnabled(c.modeEnabled);
        o->palettePos()->setEnabled(c.positionEnabled);
        SCOPED_TRACE(testing::Message() << c.modeEnabled << c.mode << c.positionEnabled);
        // The casts give both thresholds one common type, which the braced list needs.
        for (session::AmplitudeThreshold* t : {static_cast<session::AmplitudeThreshold*>(o->lowAmplitudeThreshold()),
                                               static_cast<session::AmplitudeThreshold*>(o->highAmplitudeThresholdMeasurement())}) {
            EXPECT_EQ(t->isApplicable(), c.amplitude);
            EXPECT_EQ(t->isUiEnabled(), c.amplitude);
        }
        EXPECT_EQ(o->highDepthThreshold()->isApplicable(), c.depth);
        EXPECT_EQ(o->lowDepthThresholdMeasurement()->isApplicable(), c.depth);
    }
    Transaction guard;
    o->depthPathMode()->setEnabled(true);
    o->palettePos()->setEnabled(true);
    o->depthPathMode()->setValue(DA::Value(DA::DepthMode));
    // 400 is beyond the palette's limit of 300, and as a depth it is 400 / 200 = 2, beyond 1.5.
    o->highThreshold()->setValue(datatype::Percent(400.0));
    QString reason = QStringLiteral("");
    // In depth mode the amplitude threshold does not apply, so the check passes with 2 even for a
    // value out of range. The depth threshold applies, returns 0 and fills in the reason.
    EXPECT_EQ(o->highAmplitudeThreshold()->checkValue(reason), 2) << "not applicable: valid";
    EXPECT_EQ(o->highDepthThreshold()->checkValue(reason), 0);
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Palette depth threshold must be between"))) << reason.toStdString();
}

TEST_F(ViewOptions, TheMeasurementFormNamesTheViewInItsShortName)
{
    struct Case
    {
        int type;
        const char* title;
        const char* threshold;
        const char* name;
    };
    // The number before the colon and the text after the first bar change places: "3: Scan 1 |
    // C-Scan View" gives "C-Scan View 3". Spaces are trimmed and joined, and a second bar ends the
    // text. An A-scan view or an empty title gives no view name but leaves the leading space. The
    // plain threshold ignores the title.
    const Case cases[] = {
        {VT::CScan, "3: Scan 1 | C-Scan View", "highDepthThresholdMeasurement", "C-Scan View 3 Palette Depth High"},
        {VT::BScan, " 12 :  S 1 |  B-Scan   View | x", "lowAmplitudeThresholdMeasurement", "B-Scan View 12 Palette Ampl. Low"},
        {VT::AScan, "1: Scan 1 | A-Scan View", "lowAmplitudeThresholdMeasurement", " Palette Ampl. Low"},
        {VT::CScan, "", "lowAmplitudeThresholdMeasurement", " Palette Ampl. Low"},
        {VT::CScan, "3: Scan 1 | C-Scan View", "lowAmplitudeThreshold", "Palette Ampl. Low"},
    };
    for (const Case& c : cases) {
        session::View2dData* view = addView(c.type);
        Transaction guard;
        view->title()->setValue(Text(QString::fromLatin1(c.title)));
        param::Param* threshold = (*view->options())[QLatin1String(c.threshold)];
        EXPECT_EQ(threshold->uiNameShort(), QString::fromLatin1(c.name)) << c.title;
        EXPECT_EQ(threshold->className(), QString::fromLatin1(QByteArray(c.threshold).contains("Depth")
                                                                  ? "session::DepthThreshold"
                                                                  : "session::AmplitudeThreshold"));
    }
}

// --- the 3D group ---

TEST_F(ViewOptions, ANew3dGroupHoldsItsFirstValuesAndMigratesOldDisplayModes)
{
    {
        // Committed before the view exists, so the 4 read below can only have come from the
        // preference.
        Transaction guard;
        prefs()->halfSkip.setValue(Count(4u));
    }
    session::View3dModel* view = add3dView();
    ViewOptions3dModel* o = view->options();
    {
        Transaction guard;
        EXPECT_EQ(o->displayMode()->value().toInt(), 0);
        EXPECT_EQ(o->viewOrientation()->value().toInt(), 0);
        EXPECT_FALSE(o->wireOnly()->value().value());
        // The value and the default differ on purpose in this check: a new group has the wire
        // frame off while its default value says on.
        EXPECT_TRUE(o->wireOnly()->defaultValue().value());
        EXPECT_FALSE(o->part()->value().value());
        EXPECT_EQ(o->beamDivergence()->value().toInt(), 0);
        EXPECT_EQ(o->nbSkips()->value().value(), 4u);
        EXPECT_EQ(o->probeItem()->value().value(), mFile->config()->probes()->children().first()->objectName());
        EXPECT_EQ(o->scanItem()->value().value(), scan()->objectName());
        EXPECT_EQ(o->beamIndex()->value().value(), 0);
    }
    struct Case
    {
        const char* stored;
        const char* version;
        const char* loaded;
    };
    // "Probe View" became "Wedge View" and "Element View" became "Probe View", so the old and new
    // names overlap. Only the version tells which is meant: with version 2 "Probe View" stays as
    // it is, and converting twice would turn an old "Element View" into "Wedge View".
    const Case cases[] = {{"Probe View", nullptr, "Wedge View"}, {"Element View", nullptr, "Probe View"},
                          {"Top View", nullptr, "Plan View"}, {"Beam View", nullptr, "Beam View"},
                          {"Overall View", nullptr, "Overall View"}, {"Probe View", "2", "Probe View"},
                          {nullptr, nullptr, "Wedge View"}}; // no "leafValue": refused, kept
    for (const Case& c : cases) {
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("options"));
        doc.appendChild(element);
        if (c.version)
            element.setAttribute(QStringLiteral("ver"), QLatin1String(c.version));
        QDomElement mode = doc.createElement(QStringLiteral("displayMode"));
        if (c.stored)
            mode.setAttribute(QStringLiteral("leafValue"), QLatin1String(c.stored));
        element.appendChild(mode);
        // Compared after the load, so a migration that renamed the mode in the caller's own
        // document would be noticed.
        const QString before = doc.toString();
        ViewOptions3dModel* target = add3dView()->options();
        Transaction guard;
        target->loadXml(element);
        EXPECT_EQ(target->displayMode()->value().toString(), QString::fromLatin1(c.loaded)) << (c.stored ? c.stored : "none");
        EXPECT_EQ(doc.toString(), before);
    }
}

TEST_F(ViewOptions, TheBuiltInLayoutsOptionsLoadWithoutChangingTheEmptyOnes)
{
    ViewOptions3dModel* o = add3dView()->options();
    QString probe;
    {
        Transaction guard;
        // Remembered before loading, because the document holds an empty probeItem that must leave
        // the selection as it was.
        probe = o->probeItem()->value().value();
    }
    QDomDocument doc;
    // There is no version attribute, so the renaming of old display modes applies here, and
    // "Overall View" passes through it unchanged. The elements without a "leafValue" stand for
    // options that the layout does not decide.
    doc.setContent(QStringLiteral(
        "<options><displayMode leafValue=\"Overall View\"/><viewOrientation leafValue=\"Custom\"/>"
        "<part leafValue=\"true\"/><dimension leafValue=\"false\"/><wireOnly leafValue=\"true\"/>"
        "<axis leafValue=\"false\"/><scanAxis leafValue=\"true\"/><nbSkips leafValue=\"1\"/>"
        "<legend leafValue=\"true\"/><pcs leafValue=\"false\"/><wedge/><element/><beam/><window/>"
        "<beamDivergence/><probeItem/><scanItem/><beamIndex/></options>"));
    Transaction guard;
    o->loadXml(doc.documentElement());
    EXPECT_EQ(o->displayMode()->value().toInt(), int(enums::Model3D::DisplayMode::OverallView));
    EXPECT_EQ(o->viewOrientation()->value().toInt(), int(enums::Model3D::ViewOrientation::Custom));
    EXPECT_TRUE(o->part()->value().value());
    EXPECT_TRUE(o->wireOnly()->value().value());
    EXPECT_TRUE(o->scanAxis()->value().value());
    EXPECT_TRUE(o->legend()->value().value());
    EXPECT_FALSE(o->wedge()->value().value());
    EXPECT_EQ(o->beamDivergence()->value().toInt(), 0);
    EXPECT_EQ(o->probeItem()->value().value(), probe);
    EXPECT_EQ(o->scanItem()->value().value(), scan()->objectName());
    EXPECT_EQ(o->beamIndex()->value().value(), 0);
    // Saved, an option that does not apply keeps its value to itself; loaded,
    // it keeps the one it has.
    o->displayMode()->setValue(enums::Model3D::DisplayMode::Value(enums::Model3D::DisplayMode::WedgeView));
    const QByteArray saved = param::ParamDoc(o, param::ParamDoc::normal).toByteArray(-1);
    QDomDocument savedDoc;
    savedDoc.setContent(saved);
    // In the wedge view the probe selection applies and the scan selection does not, so only the
    // probe is written with a value.
    EXPECT_FALSE(savedDoc.documentElement().firstChildElement(QStringLiteral("scanItem")).hasAttribute(QStringLiteral("leafValue")));
    EXPECT_TRUE(savedDoc.documentElement().firstChildElement(QStringLiteral("probeItem")).hasAttribute(QStringLiteral("leafValue")));
    QDomDocument other;
    // The version keeps "Wedge View" from being taken for an old name. In that mode the scan
    // selection does not apply, so the unknown name "nowhere" is passed over and the selected scan
    // remains.
    other.setContent(QStringLiteral("<options ver=\"2\"><displayMode leafValue=\"Wedge View\"/><scanItem leafValue=\"nowhere\"/></options>"));
    o->loadXml(other.documentElement());
    EXPECT_EQ(o->scanItem()->value().value(), scan()->objectName());
}

TEST_F(ViewOptions, AllThreeDViewsShareTheHalfSkipsThroughThePreference)
{
    ViewOptions3dModel* first = add3dView()->options();
    ViewOptions3dModel* second = add3dView()->options();
    {
        Transaction guard;
        // The leaf writes through to the preference and the other view reads it from there, all
        // before the transaction is committed.
        EXPECT_TRUE(first->nbSkips()->setValue(Count(3u)));
        EXPECT_EQ(prefs()->halfSkip.value().value(), 3u);
        EXPECT_EQ(second->nbSkips()->value().value(), 3u);
        // Setting the value it already has returns false, so here the result does tell whether
        // something changed.
        EXPECT_FALSE(first->nbSkips()->setValue(Count(3u)));
    }
    {
        Transaction guard;
        // The same link from the other side: a change of the preference reaches both views.
        prefs()->halfSkip.setValue(Count(7u));
        EXPECT_EQ(first->nbSkips()->value().value(), 7u);
        EXPECT_EQ(second->nbSkips()->value().value(), 7u);
    }
    Transaction guard;
    // The lock is on one view's leaf, and it stops the write before it reaches the shared
    // preference, which stays at 7.
    first->nbSkips()->setLockState(param::Param::LOCKED);
    EXPECT_FALSE(first->nbSkips()->setValue(Count(9u)));
    EXPECT_EQ(prefs()->halfSkip.value().value(), 7u);
}

TEST_F(ViewOptions, TheFocalLawStaysWithinTheSelectedScan)
{
    ViewOptions3dModel* o = add3dView()->options();
    config::Scan* wide = scan();
    shapeScan(wide, 4, 256);
    Transaction guard;
    ASSERT_EQ(wide->elements().beamQty()->value().value(), 4u);
    // Focal laws count from 0, so four beams allow 0 to 3.
    EXPECT_EQ(o->beamIndex()->max().value(), 3);
    o->beamIndex()->setValue(datatype::IntegerIndex(3));
    EXPECT_TRUE(o->beamIndex()->isValid());
    // The beams' switch never resets it, even out of range.
    o->beamIndex()->setValue(datatype::IntegerIndex(7));
    o->beam()->setValue(Flag(true));
    EXPECT_EQ(o->beamIndex()->value().value(), 7);
    EXPECT_FALSE(o->beamIndex()->isValid());
    // Back within range first, so that the reset below comes from the scan's lower beam count and
    // not from the 7 set before.
    o->beamIndex()->setValue(datatype::IntegerIndex(3));
    shapeScan(wide, 1, 256);
    EXPECT_EQ(wide->elements().beamQty()->value().value(), 1u);
    EXPECT_EQ(o->beamIndex()->value().value(), 0) << "out of range: back to 0, not to the nearest limit";
    EXPECT_EQ(o->beamIndex()->max().value(), 0);
    // With an empty selection there is no scan to ask for its beams, and the limit falls to 0
    // instead of failing.
    o->scanItem()->setValue(Text(QString()));
    EXPECT_EQ(o->beamIndex()->max().value(), 0) << "no scan selected";
}

TEST_F(ViewOptions, TheProbeAndScanSelectionsFallBackAndApplyByDisplayMode)
{
    ViewOptions3dModel* o = add3dView()->options();
    config::ProbeList* probes = mFile->config()->probes();
    QString first;
    {
        Transaction guard;
        first = probes->children().first()->objectName();
        param::Param* second = probes->addChild();
        // The probe is added and selected in one transaction, removed in the next and the
        // selection read in a third, so the fallback to the first probe has to hold after the
        // commits.
        o->probeItem()->setValue(Text(second->objectName()));
    }
    {
        Transaction guard;
        probes->removeChild((*probes)[o->probeItem()->value().value()]);
    }
    {
        Transaction guard;
        EXPECT_EQ(o->probeItem()->value().value(), first);
    }
    using M = enums::Model3D::DisplayMode;
    struct Case
    {
        int mode;
        bool dimension, beamEnabled;
        bool probe, scanItem, beamIndex;
    };
    // The probe selection applies in the wedge and probe views, and in the plan view only while
    // dimensions are shown. The scan selection applies in the beam view alone. The focal law
    // applies in the beam and overall views unless it is disabled.
    const Case cases[] = {{M::WedgeView, false, true, true, false, false}, {M::ProbeView, false, true, true, false, false},
                          {M::PlanView, false, true, false, false, false}, {M::PlanView, true, true, true, false, false},
                          {M::BeamView, false, true, false, true, true}, {M::OverallView, false, true, false, false, true},
                          {M::OverallView, false, false, false, false, false}};
    for (const Case& c : cases) {
        Transaction guard;
        o->displayMode()->setValue(M::Value(M::E(c.mode)));
        o->dimension()->setValue(Flag(c.dimension));
        o->beamIndex()->setEnabled(c.beamEnabled);
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(o->probeItem()->isApplicable(), c.probe);
        EXPECT_EQ(o->scanItem()->isApplicable(), c.scanItem);
        EXPECT_EQ(o->beamIndex()->isApplicable(), c.beamIndex);
        // Follows the enabled flag alone: in the wedge view the focal law is enabled for the user
        // although it does not apply.
        EXPECT_EQ(o->beamIndex()->isUiEnabled(), c.beamEnabled);
    }
    using D = enums::Model3D::BeamDivergenceCoefficient;
    struct Divergence
    {
        int value;
        bool enabled, windowEnabled;
    };
    // A divergence of 0 dB greys out the scan area and the near field, but only while the
    // divergence option is itself enabled. Disabled, as in the third case, its value no longer
    // counts.
    for (const Divergence& d : {Divergence {D::Db0, true, false}, Divergence {D::DbMinus6, true, true},
                                Divergence {D::Db0, false, true}}) {
        Transaction guard;
        o->beamDivergence()->setValue(D::Value(D::E(d.value)));
        o->beamDivergence()->setEnabled(d.enabled);
        EXPECT_EQ(o->window()->isUiEnabled(), d.windowEnabled);
        EXPECT_EQ(o->nearField()->isUiEnabled(), d.windowEnabled);
    }
}

// --- vocabulary ---

TEST_F(ViewOptions, EveryOptionClassStatesItsVocabulary)
{
    session::View2dData* view2d = addView();
    session::View3dModel* view3d = add3dView();
    struct Case
    {
        bool in3d;
        const char* name;
        const char* className;
        const char* shortName; // null: the base's
        const char* longName;
        const char* page; // after "help/en/"; null: none of its own
        const char* help; // null: not checked
        int props;        // -1: the base's
    };
    const char* rulers = "view_top_bottom_left_right_rulers.html";
    const char* gridPage = "view_horizontal_vertical_grid.html";
    const char* curves = "view_show_dac_dgs_tcg.html";
    const char* zoomPage = "view_zoom.html";
    const char* frames = "view_frame_start_range.html";
    const char* lines = "view_line_colors.html";
    const char* scrolling = "view_scrolling_mode.html";
    const Case cases[] = {
        {false, "topRuler", "TopRuler", "Top Ruler", "Top Ruler", rulers, "Enable top ruler display.", 87},
        {false, "bottomRuler", "BottomRuler", "Bottom Ruler", "Bottom Ruler", rulers, "Enable bottom ruler display.", 87},
        {false, "leftRuler", "LeftRuler", "Left Ruler", "Left Ruler", rulers, "Enable left ruler display.", 87},
        {false, "rightRuler", "RightRuler", "Right Ruler", "Right Ruler", rulers, "Enable right ruler display.", 87},
        {false, "rulers", "Rulers", "Rulers", "Rulers", gridPage, "Enable rulers display.", 87},
        {false, "circularRuler", "CircularRuler", "Circular Ruler", "Circular Ruler", "view_circular_ruler.html",
         "Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.", 87},
        {false, "verticalGrid", "VerticalGrid", "Vertical Grid", "Vertical Grid", gridPage, "Enable vertical grid display.", 87},
        {false, "horizontalGrid", "HorizontalGrid", "Horizontal Grid", "Horizontal Grid", gridPage,
         "Enable horizontal grid display.", 87},
        {false, "dots", "DotsGrid", "Dots Grid", "Dots Grid", nullptr, "Enable Dots grid display.", 87},
        {false, "grids", "Grids", "Grids", "Grids", gridPage, "Enable grids display.", 87},
        {false, "envelopeMode", "Envelope", "Envelope", "Envelope", "view_envelope.html", "Enable envelope mode.", 87},
        {false, "referenceAScan", "ReferenceAScan", "Reference A-Scan", "Reference A-Scan", "view_reference_a_scan.html",
         "Selects the Reference A-Scan to display in the view background.", 87},
        {false, "partOverlay", "PartOverlay", "Part Overlay", "Part Overlay", "view_part_overlay.html",
         "Enable part overlay display.", 87},
        {false, "AspectRatioModeToggle", "AspectRatioModeToggle", "Fixed aspect ratio", "Fixed aspect ratio",
         "view_aspectratiomode.html", "Toggle between fixed aspect ratio and scaled aspect ratio.", 87},
        {false, "palette", "Palette", "View Palette", "View Palette", "view_palette.html",
         "Selects the color palette used to show the amplitude or depth in views.", 95},
        {false, "dacShow", "DacShow", "Show DAC", "Display DAC Curve", curves, "Shows or hides the DAC Curve in the A-Scan view.", 95},
        {false, "dgsShow", "DGSShow", "Show DGS", "Display DGS Curve", curves, "Shows or hides the DGS Curve in the A-Scan.", 95},
        {false, "tcgShow", "TCGShow", "Show TCG", "Display TCG Curve", curves, "Shows or hides the TCG Curve in the A-Scan.", 95},
        {false, "viewInCalibration", "ViewInCalibration", nullptr, nullptr, nullptr, nullptr, -1},
        {false, "depthPathMode", "DepthAmplitude", "Depth/Amp Mode", "Depth/Amplitude Mode", "view_depth_amp_mode.html",
         "Toggles the extraction mode for the view.", 95},
        {false, "depthPath", "DepthPath", "Depth/Path Mode", "Depth/Path Mode", "view_depth_path_mode.html",
         "Toggles the display of depth or path based measures.", 95},
        {false, "viewTag", "ViewTag", "Show Measures", "Show Measures in View", "view_show_measures.html",
         "Enable the display of cursor measurement overlays in the view area.", 87},
        {false, "orientation", "Orientation", "View Orientation", "View Orientation", "view_orientation.html",
         "Choose the orientation of the view.", 87},
        {false, "scrollingMode", "ScrollingMode", "View Scrolling Mode", "View Scrolling Mode", scrolling,
         "Choose the scrolling mode of the view.", 87},
        {false, "encodedScrollingMode", "EncodedScrollingMode", "View Scrolling Mode", "View Scrolling Mode", scrolling,
         "Choose the scrolling mode of the view.", 87},
        {false, "nbSkips", "OverlayNbSkips", "Half Skip", "Half Skip Overlays", "view_skip_qty.html",
         "Number of parts (half-skips) to display in 2D view.", 127},
        {false, "iftCulling", "IFTCulling", "IFT Culling", "IFT Culling", "view_ift_culling.html",
         "Keep only the samples past the IFT gate.", 87},
        {false, "palettePos", "PalettePosition", "Palette Pos.", "Palette Position", "view_palette_position.html",
         "Determine where the color palette will be displayed in view.", 95},
        {false, "zoom", "ZoomView", "Zoom", "Zoom", zoomPage, "Zoom factor.", 118},
        {false, "frameRange", "FrameRange", "Frame Range", "Frame Range", frames, "Length of the zoomed area, in frame quantity.", 118},
        {false, "frameStart", "FrameStart", "Frame Start", "Frame Start", frames, "First frame of the zoomed area.", 118},
        {false, "zoomFactor", "ZoomView2", "Zoom", "Zoom", zoomPage, "Zoom factor.", 118},
        {false, "zoomAxisFactor", "ZoomSmallestAxisSize", "Zoom Axis", "Zoom Axis", zoomPage, "Zoom Smallest Axis factor.", 118},
        {false, "hScrollBar", "ScrollBar", "ScrollBar", "ScrollBar", zoomPage, "Scroll Bar.", 118},
        {false, "vScrollBar", "ScrollBar", "ScrollBar", "ScrollBar", zoomPage, "Scroll Bar.", 118},
        {false, "boundingBoxSize", "BoundingBoxSize", "BoundingBoxSize", "BoundingBoxSize", nullptr,
         "The size of a bounding box.", -1},
        {false, "lowThreshold", "ThresholdPalette", "Threshold Low", "Threshold Low", nullptr, nullptr, 118},
        {false, "highThreshold", "ThresholdPalette", "Threshold High", "Threshold High", nullptr, nullptr, 118},
        {false, "showBScan", "ShowBScan", "Show B-Scan", "Show B-Scan data", "view_show_bscan.html",
         "Display or not the data of the B-Scan.", 87},
        {false, "curLineColor", "ColorCurLine", "Cur Line Color", "Cur Line Color", lines, "The color of the current depth line.", 127},
        {false, "minLineColor", "ColorMinLine", "Min Line Color", "Min Line Color", lines, "The color of the minimum depth line.", 127},
        {false, "maxLineColor", "ColorMaxLine", "Max Line Color", "Max Line Color", lines, "The color of the maximum depth line.", 127},
        {false, "avgLineColor", "ColorAvgLine", "Avg Line Color", "Avg Line Color", lines, "The color of the Average depth Line.", 127},
        {true, "displayMode", "DisplayMode", "Display Mode", "Display Mode", "view_3d_display_mode.html",
         "Sets a specific viewing mode for the 3D display.", 95},
        {true, "viewOrientation", "ViewOrientation", "Orientation", "Orientation", "view_3d_orientation.html",
         "Point of view for the 3D display.", 95},
        {true, "part", "PartDisplay", "Part", "Part", "view_3d_part.html", "Enable part display.", 87},
        {true, "haz", "HazDisplay", "HAZ", "HAZ", "view_3d_haz.html", "Enable HAZ display.", 87},
        {true, "wedge", "WedgeDisplay", "Wedge", "Wedge", "view_3d_wedge.html", "Enable wedge display.", 87},
        {true, "element", "ElementDisplay", "Elements", "Elements", "view_3d_elements.html", "Enable element(s) display.", 87},
        {true, "beam", "BeamDisplay", "Beams", "Beams", "view_3d_beams.html", "Enable beam(s) display.", 87},
        {true, "dimension", "DimensionDisplay", "Dimensions", "Dimensions", "view_3d_dimensions.html",
         "Enable dimensions display.", 87},
        {true, "beamDivergence", "BeamDivergence", "Beam Divergence", "Beam Divergence", "view_3d_beam_divergence.html",
         "Beam divergence coefficient used by the TOFD beam representation.", 95},
        {true, "window", "WindowDisplay", "Scan Area", "Scan Area", "view_3d_scan_area.html", "Enable scan area display.", 87},
        {true, "wireOnly", "WireDisplay", "Wire Frame Display", "Wire Frame Display", "view_3d_wire_frame_display.html",
         "Enable wire frame display. Shows only the contour of the wedge.", 87},
        {true, "axis", "AxisDisplay", "XYZ Axis", "XYZ Axis", "view_3d_xyz_axis.html", "Enable axis display.", 87},
        {true, "scanAxis", "ScanAxisDisplay", "Scan Axis", "Scan Axis", "view_3d_scan_axis.html", "Enable scan axis display.", 87},
        {true, "nbSkips", "OverlayNbSkips", "Half Skip", "Half Skip Overlays", "view_3d_half_skip.html",
         "Number of parts (half-skips) to display in 3D view.", 119},
        {true, "legend", "LegendDisplay", "Legend", "Legend", "view_3d_legend.html", "Enable legend display.", 87},
        {true, "pcs", "PCSDisplay", "PCS", "Probe Center Spacing", "view_3d_pcs.html",
         "Enable Probe Center Spacing display (TOFD only).", 87},
        {true, "probeItem", "ProbeSelection", nullptr, nullptr, "view_3d_probe.html", nullptr, 95},
        {true, "scanItem", "ScanSelection", nullptr, nullptr, "view_3d_scan.html", nullptr, 95},
        {true, "beamIndex", "BeamId", "Focal Law", "Focal Law", "view_3d_focal_law.html", "Beam to show in 3D view representation.", 127},
        {true, "nearField", "NearField", "Near Field", "Near Field", "view_3d_near_field.html", "Enable near field display.", 87},
        {true, "delay", "Delay", "Delay", "Delay", "view_3d_delay.html", "Enable delay display.", 87},
        {true, "streamDirection", "StreamDirection", "Stream Direction", "Stream Direction", "view_3d_display_items.html",
         "Enable Stream Direction display.", 87},
    };
    // A single transaction covers all reads of the table, and also the switches changed at the end
    // of the test.
    Transaction guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two option groups are different classes, so one side is cast to the common base to
        // give the conditional a single type.
        param::Param* group = c.in3d ? static_cast<param::Param*>(view3d->options()) : view2d->options();
        param::Param* p = (*group)[QLatin1String(c.name)];
        const QString groupClass = c.in3d ? QStringLiteral("session::ViewOptions3dModel") : QStringLiteral("session::ViewOptions2dData");
        EXPECT_EQ(p->className(), groupClass + QStringLiteral("::") + QLatin1String(c.className));
        // The class tag ends in the class name in brackets, after the tag of the base template, so
        // an option's class can be read from the end of its tag.
        EXPECT_TRUE(p->classTag().endsWith(QLatin1Char('[') + p->className() + QLatin1Char(']')));
        if (c.shortName) {
            EXPECT_EQ(p->uiNameShort(), QLatin1String(c.shortName));
            EXPECT_EQ(p->uiNameLong(), QLatin1String(c.longName));
        }
        if (c.help) {
            EXPECT_EQ(p->helpString(), QLatin1String(c.help));
        }
        if (c.page) {
            EXPECT_EQ(p->helpFile(), QStringLiteral("help/en/") + QLatin1String(c.page));
        } else {
            // An option without a page of its own may still name some help file from its base, but
            // not one of the view pages.
            EXPECT_FALSE(p->helpFile().startsWith(QStringLiteral("help/en/view_")));
        }
        // Negative marks an option that takes its widget properties from the base, which this
        // table leaves open.
        if (c.props >= 0) {
            EXPECT_EQ(int(p->widgetProperties()), c.props);
        }
    }
    EXPECT_EQ(view2d->options()->className(), QStringLiteral("session::ViewOptions2dData"));
    EXPECT_EQ(view3d->options()->className(), QStringLiteral("session::ViewOptions3dModel"));
    EXPECT_EQ(view2d->options()->topRuler()->classTag(),
              session::ViewOptions::LeafOption<Flag>::staticClassTag() + QStringLiteral("[session::ViewOptions2dData::TopRuler]"));
    EXPECT_EQ(view2d->options()->lowAmplitudeThreshold()->classTag(),
              session::ConvertedPaletteThreshold<datatype::Percent>::staticClassTag() + QStringLiteral("[session::AmplitudeThreshold]"));
    EXPECT_EQ(view2d->options()->lowDepthThreshold()->typeString(), QStringLiteral("ConvertedPaletteThreshold:Output:double"));
    EXPECT_EQ(view2d->options()->highDepthThreshold()->helpFile(), QStringLiteral("help/en/view_palette_depth.html"));
    EXPECT_EQ(view2d->options()->highDepthThreshold()->helpString(), QStringLiteral("Depth of the highest color of the palette."));
    // Limits the classes state.
    EXPECT_FALSE(view2d->options()->nbSkips()->isValidValue(Count(0u)));
    // The half-skip count takes 50 and refuses 0 and 51; the 3D option below has the same upper
    // limit.
    EXPECT_TRUE(view2d->options()->nbSkips()->isValidValue(Count(50u)));
    EXPECT_FALSE(view2d->options()->nbSkips()->isValidValue(Count(51u)));
    EXPECT_TRUE(view2d->options()->zoomFactor()->isValidValue(datatype::Double(-1.0)));
    EXPECT_FALSE(view2d->options()->zoomAxisFactor()->isValidValue(datatype::Double(-1.5)));
    EXPECT_FALSE(view3d->options()->nbSkips()->isValidValue(Count(51u)));
    EXPECT_EQ(view2d->options()->zoom()->step().value(), 5.0);
    EXPECT_EQ(view2d->options()->lowThreshold()->precision(), 2);
    EXPECT_EQ(view2d->options()->lowDepthThreshold()->step().value(), 0.1);
    // The calibration flag applies while one curve option does.
    ViewOptions2dData* o = view2d->options();
    // Switching the three curves off is not enough to make the flag inapplicable. Disabling them
    // is, and enabling a single one brings it back, so the flag looks at what is enabled and not
    // at the values.
    o->tcgShow()->setValue(Flag(false));
    o->dacShow()->setValue(Flag(false));
    o->dgsShow()->setValue(Flag(false));
    EXPECT_TRUE(o->viewInCalibration()->isApplicable());
    o->tcgShow()->setEnabled(false);
    o->dacShow()->setEnabled(false);
    o->dgsShow()->setEnabled(false);
    EXPECT_FALSE(o->viewInCalibration()->isApplicable());
    o->dgsShow()->setEnabled(true);
    EXPECT_TRUE(o->viewInCalibration()->isApplicable());
}

// --- the palette monitor ---

TEST_F(ViewOptions, ThePaletteMonitorOffersAChoiceToTheViewsOfItsMode)
{
    using DA = enums::viewoptions::DepthAmplitude;
    session::View2dData* only = addView();
    // Made before any view is watched, so the monitor is there when the first change is notified.
    session::PaletteMonitor::instance();
    // The transaction ends with the lambda, so the change is committed and its notification queued
    // when it returns; each use is followed by settle().
    auto change = [](session::View2dData* view, const char* palette) {
        Transaction guard;
        view->options()->palette()->setValue(Text(QString::fromLatin1(palette)));
    };
    {
        Transaction guard;
        // Moves the palette away from Rainbow before the view is watched, so that setting Rainbow
        // later is a real change and this one is not asked about.
        only->options()->palette()->setValue(Text(QStringLiteral("Grayscale")));
    }
    for (session::View2dData* v : {only})
        session::PaletteMonitor::watchPalette(v);
    // The only amplitude view set to the default asks nothing.
    change(only, "Rainbow");
    // Without this the check below would pass merely because the monitor had not run yet.
    settle();
    EXPECT_TRUE(mQuestions.isEmpty());
    // Another palette asks about future views; "Set as Default" sets the
    // preference without a second question.
    mAnswer = session::PaletteMonitor::Apply;
    change(only, "TOFD");
    settle();
    // Exactly one: the answer Apply changes the default palette, and that change must not lead to
    // a question of its own.
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(mQuestions.first().text, QStringLiteral("Would you like to apply this palette to all Amplitude Mode views in the future?"));
    EXPECT_EQ(mQuestions.first().applyText, QStringLiteral("Set as Default"));
    // With no other amplitude view open there is nothing to change now, so there is no Yes button,
    // only No and the button that sets the default.
    EXPECT_EQ(mQuestions.first().buttons, QMessageBox::StandardButtons(QMessageBox::No));
    EXPECT_EQ(mQuestions.first().defaultButton, QMessageBox::No);
    {
        Transaction guard;
        EXPECT_EQ(prefs()->defaultPalette.value().value(), QStringLiteral("TOFD"));
    }
    // Two amplitude views and a depth view: Yes changes the other
    // amplitude view only.
    session::View2dData* other = addView();
    session::View2dData* depth = addView(VT::CScan);
    session::View2dData* silent = addView();
    {
        Transaction guard;
        // The switch to depth mode comes first because it brings its own palette; Rainbow is set
        // after it and stays.
        depth->options()->depthPathMode()->setValue(DA::Value(DA::DepthMode));
        // A view without a palette never changes and never counts.
        silent->options()->palette()->setEnabled(false);
        silent->options()->palette()->setValue(Text(QStringLiteral("TOFD")));
        other->options()->palette()->setValue(Text(QStringLiteral("TOFD")));
        depth->options()->palette()->setValue(Text(QStringLiteral("Rainbow")));
    }
    for (session::View2dData* v : {other, depth, silent})
        session::PaletteMonitor::watchPalette(v);
    // Runs and then drops whatever the setup may have queued, so the count below belongs to the
    // one change that follows.
    settle();
    mQuestions.clear();
    mAnswer = session::PaletteMonitor::Yes;
    change(only, "Grayscale");
    settle();
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(mQuestions.first().text, QStringLiteral("Would you like to apply this palette to all Amplitude Mode views?"));
    EXPECT_EQ(mQuestions.first().applyText, QStringLiteral("Yes, and set as Default"));
    // Another amplitude view is open now, so Yes is offered and is the default button, where it
    // was No for a single view.
    EXPECT_EQ(mQuestions.first().defaultButton, QMessageBox::Yes);
    {
        Transaction guard;
        // Yes reaches the other view of the same mode and nothing else: the depth view, the view
        // with its palette disabled and the preference, which only Apply would set, keep their
        // values.
        EXPECT_EQ(other->options()->palette()->value().value(), QStringLiteral("Grayscale"));
        EXPECT_EQ(depth->options()->palette()->value().value(), QStringLiteral("Rainbow"));
        EXPECT_EQ(silent->options()->palette()->value().value(), QStringLiteral("TOFD"));
        EXPECT_EQ(prefs()->defaultPalette.value().value(), QStringLiteral("TOFD"));
    }
    // A locked palette is skipped.
    {
        Transaction guard;
        other->options()->palette()->setLockState(param::Param::LOCKED);
    }
    settle();
    mQuestions.clear();
    // The question is still asked although the only other amplitude view with an enabled palette
    // is locked; the lock counts when the answer is carried out, and that view stays at Grayscale.
    change(only, "Rainbow");
    settle();
    ASSERT_EQ(mQuestions.size(), 1);
    {
        Transaction guard;
        EXPECT_EQ(other->options()->palette()->value().value(), QStringLiteral("Grayscale"));
    }
    // The depth default changes with a depth view present: asked; without
    // one: nothing asked.
    mQuestions.clear();
    mAnswer = session::PaletteMonitor::Yes;
    {
        Transaction guard;
        // Here the change starts from the preference and not from a view. The question names the
        // depth mode views, and Yes carries the new default to the one that is open.
        prefs()->defaultDepthPalette.setValue(Text(QStringLiteral("TOFD")));
    }
    settle();
    ASSERT_EQ(mQuestions.size(), 1);
    EXPECT_EQ(mQuestions.first().text, QStringLiteral("Would you like to apply this palette to all Depth Mode views?"));
    {
        Transaction guard;
        EXPECT_EQ(depth->options()->palette()->value().value(), QStringLiteral("TOFD"));
        // Leaves no view in depth mode, so the next change of the depth default has no view to
        // offer itself to.
        depth->options()->depthPathMode()->setValue(DA::Value(DA::AmplitudeMode));
    }
    settle();
    // The mode switch above changes a palette as well, so its events are run and any question
    // dropped before the last step.
    mQuestions.clear();
    {
        Transaction guard;
        prefs()->defaultDepthPalette.setValue(Text(QStringLiteral("Rainbow")));
    }
    settle();
    EXPECT_TRUE(mQuestions.isEmpty());
}

TEST_F(ViewOptions, TheModeSwitchOfThePaletteAsksNothing)
{
    using DA = enums::viewoptions::DepthAmplitude;
    session::View2dData* first = addView(VT::CScan);
    session::View2dData* second = addView(VT::CScan);
    {
        Transaction guard;
        // Puts a second depth view in place before watching begins. With it, a palette chosen by
        // hand on the first view would have another view to be offered to, so silence below is due
        // to the mode switch.
        second->options()->depthPathMode()->setValue(DA::Value(DA::DepthMode));
    }
    for (session::View2dData* v : {first, second})
        session::PaletteMonitor::watchPalette(v);
    // With Yes, a question that did come up would also pass the palette on to the second view.
    mAnswer = session::PaletteMonitor::Yes;
    {
        Transaction guard;
        first->options()->depthPathMode()->setValue(DA::Value(DA::DepthMode));
    }
    settle();
    EXPECT_TRUE(mQuestions.isEmpty());
    Transaction guard;
    // The palette did change, from the amplitude one to Grayscale, so the monitor had a change to
    // react to and asked nothing.
    EXPECT_EQ(first->options()->palette()->value().value(), QStringLiteral("Grayscale"));
}

} // namespace
} // namespace sessiontest
