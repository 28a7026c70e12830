// The vocabulary of cursors, gates, positions and peaks (names, help,
// widget flags, class identity, defaults, editability and limits), the
// position naming rules and the cursor-link records of layout documents.
#include "cursorfixture.h"

#include "session/cursors/cursorlink.h"

#include "config/scans/scanpathsleaves.h"

#include <memory>

namespace sessiontest {
namespace {

using session::Gate;
using session::Peak;

// Builds one C-scan view on the sectorial scan and puts three cursors of different types on it,
// because the text and editability of a leaf depend on the type of the cursor and on the index of
// the point that holds it. The tests only borrow the pointers; nothing here deletes them.
class CursorVocabulary : public CursorFixture
{
protected:
    // Order matters here: the view comes first since owner() reads its name, then the path range,
    // then the cursors, and last the positions of the gate's two points.
    void SetUp() override
    {
        CursorFixture::SetUp();
        mView = addView(QStringLiteral("cscan"), VT::CScan, sectorial());
        {
            // The inner block closes this transaction before the cursors are added, so they are
            // created with the new path range already set and outside any transaction opened here.
            Transaction guard;
            // A range of 90 that stops at 100 means a start of 10. The width limit checked at the
            // end of the first test is computed from that stop, so changing the 90 changes the
            // expected numbers there.
            sectorial()->paths().rangePath()->setValue(datatype::TravelLength(90.0)); // stop path 100
        }
        // The last argument is the number of points: two for the gate and the freehand cursor,
        // four for the box. The tests ask for points 0 and 1 only, which all three have.
        mGate = addGate(QStringLiteral("g"), CT::Gate, owner(), 2);
        mFreehand = addCursor(QStringLiteral("f"), CT::Freehand, owner(), 2);
        mBox = addCursor(QStringLiteral("b"), CT::Box, owner(), 4);
        Transaction guard;
        // Both points are placed first and the start path is set to 20 afterwards, so that the 20
        // is the last value written to point 0. The limit checks expect it to within half a
        // bucket.
        point(mGate, 0)->calculateFromUTPos(10, 5);
        point(mGate, 1)->calculateFromUTPos(100, 5);
        point(mGate, 0)->metalPath()->setValue(datatype::TravelLength(20.0));
    }
    // Dereferences mView, so it may be called only once SetUp has created the view. Cursors are
    // tied to their view by this object name, not by pointer.
    QString owner() const { return mView->objectName(); }
    session::View2dData* mView = nullptr;
    Gate* mGate = nullptr;
    Cursor* mFreehand = nullptr;
    Cursor* mBox = nullptr;
};

// Expected results of widgetProperties() as plain integers. They are compared as a whole, so one
// flag gained or lost fails the row.
constexpr int kMenu = 66;
constexpr int kAlways = 95;
constexpr int kLive = 127;
// Must differ from every value a row can expect. Zero cannot serve as the marker, since the two
// true depth rows really expect 0.
constexpr int kSkip = -2;

// Works from a table: each row names a leaf and the texts and flags it must report, and one loop
// checks them all. What does not fit a row, such as class tags, axis kinds, defaults and limits,
// is checked one by one after the loop.
TEST_F(CursorVocabulary, EveryLeafNamesAndDescribesItself)
{
    Transaction guard;
    // On the gate, point 0 is the start and point 1 the stop, which is why the same leaf class is
    // called "Gate Start" on g0 and "Gate Stop" on g1. On the freehand cursor point 1 is the one
    // lettered B.
    CursorPos* g0 = point(mGate, 0);
    CursorPos* g1 = point(mGate, 1);
    CursorPos* f1 = point(mFreehand, 1);
    CursorPos* b1 = point(mBox, 1);
    Peak* peak = mGate->peak();
    // Has no parent object that would delete it, hence the unique_ptr. It is declared outside the
    // table because the rows keep raw pointers to its leaves until the loop has ended.
    auto loose = std::make_unique<CursorPos>(nullptr, QStringLiteral("loose"));
    // Prefix of every expected help path: the row with "cursor_type.html" must report
    // "help/en/cursor_type.html".
    const QString sep = QStringLiteral("help/en/");

    struct Case
    {
        // Held through the common base class, so that leaves of cursors, positions and peaks fit
        // in one table.
        const param::Param* leaf;
        const char* className; // after "session::"
        const char* shortName;
        const char* longName; // null: the short name
        const char* page; // null: not checked
        const char* help; // null: not checked
        int props; // kSkip: not checked
        // Three states in an int: 0 and 1 are the expected answers and -1 leaves the check out.
        int uiEnabled; // -1: not checked
        const char* abbrev; // null: not checked
    };
    // Rows are chosen where a text depends on its surroundings. The width is an editable "Gate
    // Width" on a gate but a read-only "Length" on a freehand cursor. Point 1 of the box is the
    // stop in depth yet the start in angle and surface distance. The help of a position is built
    // from its name and the cursor's type, so the loose position, having no type, leaves two
    // spaces before "cursor.". A class name can also differ from its accessor:
    // isAbsoluteTriggered() returns an IsDualPolarity.
    const Case cases[] = {
        // The cursor's leaves.
        { mGate->cursorType(), "Cursor::CursorType", "Type", nullptr, "cursor_type.html", "The type of cursor.", kMenu,
            0, nullptr },
        { mGate->layoutId(), "Cursor::LayoutId", "Cursor Layout ID", nullptr, nullptr, nullptr, kSkip, 0, nullptr },
        { mGate->wasPositioned(), "Cursor::WasPositioned", "Was Positioned", nullptr, nullptr, nullptr, kSkip, 0,
            nullptr },
        { mGate->shortName(), "Cursor::ShortName", "Name", nullptr, "cursor_name.html",
            "The unique identifier used for this cursor.", kMenu, 0, nullptr },
        { mGate->longName(), "Cursor::LongName", "Name", nullptr, "cursor_name.html",
            "The unique identifier used for this cursor.", kMenu, 0, nullptr },
        { mGate->followPeak(), "Cursor::FollowPeak", "Gate Follow Peak", nullptr, "cursor_gate_follow_peak.html",
            "When enabled, the gate will attempt to reposition itself over a peak signal by changing position.",
            kAlways, 1, nullptr },
        { mGate->adaptFollowPeak(), "Cursor::AdaptFollowPeak", "Gate Adaptative Follow Peak", nullptr, nullptr,
            "When enabled, the gate will attempt to reposition itself over a peak signal.", kAlways, -1, nullptr },
        { mGate->locked(), "Cursor::Locked", "Locked", nullptr, nullptr, "When enabled, the cursor cannot be moved.",
            kSkip, 1, nullptr },
        { mGate->lockInScanArea(), "Cursor::LockInScanArea", "Lock In Scan Area", nullptr, nullptr,
            "When enabled, the cursor cannot be moved outside the scan area.", kSkip, -1, nullptr },
        { mGate->lockOnEncoder(), "Cursor::LockOnEncoder", "Lock On Encoder", nullptr, nullptr, nullptr, kSkip, -1,
            nullptr },
        { mGate->ownerView(), "Cursor::OwnerView", "View", nullptr, nullptr, nullptr, kSkip, 0, nullptr },
        { mGate->isExtractor(), "Cursor::IsExtractor", "Is Extractor", nullptr, nullptr, nullptr, kSkip, 0, nullptr },
        { mGate->color(), "Cursor::Color", "Color", nullptr, "cursor_color.html", "The color of the cursor.", kLive, 1,
            nullptr },
        { mGate->isBlinking(), "Cursor::IsBlinking", "Blink", nullptr, nullptr, "When enabled, the cursor blinks.",
            kSkip, -1, nullptr },
        { mGate->peakFound(), "Cursor::PeakFound", "Peak Found?", nullptr, nullptr, nullptr, kSkip, 0, nullptr },
        { mGate->rawPeakFound(), "Cursor::PeakFound", "Peak Found?", nullptr, nullptr, nullptr, kSkip, 0, nullptr },
        { mGate->isCurrent(), "Cursor::IsCurrent", "Current", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { mGate->cursorWidth(), "Cursor::CursorWidth", "Gate Width", nullptr, "cursor_gate_width.html",
            "The width of the gate cursor", kLive, 1, nullptr },
        { mFreehand->cursorWidth(), "Cursor::CursorWidth", "Length", nullptr, "cursor_gate_width.html",
            "The distance between the 2 points.", kLive, 0, nullptr },
        { mBox->cursorWidth(), "Cursor::CursorWidth", "Length", nullptr, nullptr, "", kLive, 0, nullptr },
        { mGate->abs3dLength(), "Cursor::AbsoluteLength", "Length", nullptr, nullptr,
            "The distance between the 2 points.", kLive, 0, nullptr },
        { mGate->isAbsoluteTriggered(), "Cursor::IsDualPolarity", "Dual Polarity", "Dual Polarity Gate",
            "cursor_dual_polarity.html", nullptr, kAlways, -1, nullptr },
        { mGate->triggeredBy(), "Cursor::TriggeredBy", "Triggered by", nullptr, "cursor_triggered_by.html",
            "Reference point used for measures.", kLive, 1, nullptr },
        { mGate->gateAlarm(), "Cursor::GateAlarm", "Gate Alarm", nullptr, "cursor_alarm.html",
            "Activates the alarm when the signal is above or under the gate threshold.", kLive, -1, nullptr },
        // A gate's points: start and stop texts.
        { g0->focalLaw(), "CursorPos::FocalLaw", "Start Focal Law", nullptr, "cursor_focal_law.html",
            "Start Focal Law coordinate of the Gate cursor.", kLive, -1, "FL" },
        { g0->sample(), "CursorPos::Sample", "Sample #", nullptr, nullptr, "Sample # coordinate of the Gate cursor.",
            kLive, -1, nullptr },
        { g0->amplitude(), "CursorPos::Amplitude", "Level", nullptr, "cursor_level_threshold.html", nullptr, kLive, 1,
            "Level" },
        { g0->indexEncoder(), "CursorPos::IndexEncoder", "Enc. Index Axis", nullptr, "cursor_enc_index_axis.html",
            nullptr, kLive, 1, "I.Axis" },
        { g0->scanEncoder(), "CursorPos::ScanEncoder", "Enc. Scan Axis", nullptr, "cursor_enc_scan_axis.html",
            "Enc. Scan Axis coordinate of the Gate cursor.", kLive, 1, "S.Axis" },
        { g0->indexFrame(), "CursorPos::IndexFrame", "Index Frame", nullptr, "cursor_enc_index_axis.html", nullptr,
            kLive, 1, nullptr },
        { g0->scanFrame(), "CursorPos::ScanFrame", "Scan Frame", nullptr, "cursor_enc_scan_axis.html", nullptr, kLive,
            1, nullptr },
        { g0->metalPath(), "CursorPos::MetalPath", "Gate Start", "Gate Start Path", "cursor_gate_start.html",
            "Gate Start Path coordinate of the Gate cursor.", kLive, -1, "BPL" },
        { g1->metalPath(), "CursorPos::MetalPath", "Gate Stop", "Gate Stop Path", "cursor_gate_stop.html", nullptr,
            kLive, 0, "BPL" },
        { g0->angle(), "CursorPos::Angle", "Start Angle", nullptr, "cursor_angle.html", nullptr, kLive, -1, nullptr },
        { g0->xWorld(), "CursorPos::XWorld", "Surface Dist", nullptr, "cursor_surface_dist.html",
            "Surface Dist coordinate of the Gate cursor.", kLive, -1, "SD" },
        { g0->yWorld(), "CursorPos::YWorld", "Y Location", nullptr, nullptr, nullptr, kLive, 1, "Y" },
        { g1->zWorld(), "CursorPos::ZWorld", "Stop Depth", nullptr, "cursor_depth.html", nullptr, kLive, 1, "D" },
        { g0->zWedgeRef(), "CursorPos::ZWedgeRef", "Start Depth", nullptr, "cursor_depth.html", nullptr, kLive, 1,
            "D" },
        { g0->indexEncoderUser(), "CursorPos::IndexEncoderUser", "Enc. Index Axis", nullptr,
            "cursor_enc_index_axis.html", nullptr, kLive, 1, "I.Axis" },
        { g0->scanEncoderUser(), "CursorPos::ScanEncoderUser", "Enc. Scan Axis", nullptr, "cursor_enc_scan_axis.html",
            "Enc. Scan Axis coordinate of the Gate cursor.", kLive, 1, "S.Axis" },
        { g0->trueDepthValue(), "CursorPos::TrueDepthValue", "True Start Depth", nullptr, "cursor_true_depth.html",
            "True Start Depth coordinate of the Gate cursor. (Corrected for part thickness)", 0, 0, nullptr },
        { g0->trueDepthString(), "CursorPos::TrueDepthString", "True Start Depth", nullptr, "cursor_true_depth.html",
            "True Start Depth coordinate of the Gate cursor. (Corrected for part thickness)", 0, 0, nullptr },
        { g0->scanSampleIndex(), "CursorPos::ScanSampleIndex", "Absolute Sample #", nullptr, nullptr, nullptr, kSkip,
            -1, nullptr },
        { g0->isInScanArea(), "CursorPos::IsInScanArea", "Is In Scan Area", nullptr, nullptr, nullptr, kSkip, 0,
            nullptr },
        // The naming rules of boxes and freehand cursors.
        { b1->zWorld(), "CursorPos::ZWorld", "Stop Depth", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { b1->angle(), "CursorPos::Angle", "Start Angle", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { b1->xWorld(), "CursorPos::XWorld", "Start Surface Dist", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { f1->metalPath(), "CursorPos::MetalPath", "Sound Path B", nullptr, "cursor_sound_path.html",
            "Sound Path B coordinate of the Freehand cursor.", kLive, -1, nullptr },
        { f1->amplitude(), "CursorPos::Amplitude", "Level B", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        // A position without a cursor keeps the plain names.
        { loose->focalLaw(), "CursorPos::FocalLaw", "Focal Law", nullptr, nullptr,
            "Focal Law coordinate of the  cursor.", kSkip, -1, nullptr },
        { loose->metalPath(), "CursorPos::MetalPath", "Sound Path", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        // The peak's measures.
        { peak->a(), "Peak::A", "A", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { peak->b(), "Peak::B", "B", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { peak->c(), "Peak::C", "C", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { peak->d(), "Peak::D", "D", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
        { peak->refAmplitude(), "Peak::RefAmplitude", "Ref Amplitude", nullptr, nullptr, nullptr, kAlways, -1,
            "Reference Amplitude" },
        { peak->refDb(), "Peak::RefDb", "Reference dB", nullptr, nullptr, nullptr, kSkip, 0, nullptr },
        { peak->ers(), "Peak::ERS", "ERS", nullptr, nullptr, nullptr, kSkip, -1, nullptr },
    };
    for (const Case& c : cases) {
        // Without this a failure would show only the two texts compared; the trace adds which leaf
        // and class the row was about.
        SCOPED_TRACE(c.leaf->path().toStdString() + " " + c.className);
        const QString name = QStringLiteral("session::") + QLatin1String(c.className);
        EXPECT_EQ(c.leaf->className(), name);
        // The tag is a chain of bracketed class names with the most derived one last. Only that
        // last link is checked, so a change among the base classes does not fail the row.
        EXPECT_TRUE(c.leaf->classTag().endsWith(QLatin1Char('[') + name + QLatin1Char(']')))
            << c.leaf->classTag().toStdString();
        EXPECT_EQ(c.leaf->uiNameShort(), QLatin1String(c.shortName));
        // A null long name means that both names are the same text. "Dual Polarity" and "Dual
        // Polarity Gate" is a pair that differs.
        EXPECT_EQ(c.leaf->uiNameLong(), QLatin1String(c.longName ? c.longName : c.shortName));
        if (c.page) {
            EXPECT_EQ(c.leaf->helpFile(), sep + QLatin1String(c.page));
        }
        if (c.help) {
            EXPECT_EQ(c.leaf->helpString(), QLatin1String(c.help));
        }
        if (c.props != kSkip) {
            EXPECT_EQ(int(c.leaf->widgetProperties()), c.props);
        }
        // The test for -1 has to come before the conversion, because bool(-1) is true and would
        // turn an unchecked row into one that expects an enabled leaf.
        if (c.uiEnabled >= 0) {
            EXPECT_EQ(c.leaf->isUiEnabled(), bool(c.uiEnabled));
        }
        if (c.abbrev) {
            EXPECT_EQ(c.leaf->uiNameAbbrev(), QLatin1String(c.abbrev));
        }
    }

    // The classes themselves.
    EXPECT_EQ(mBox->className(), QStringLiteral("session::Cursor"));
    EXPECT_EQ(g0->className(), QStringLiteral("session::CursorPos"));
    EXPECT_EQ(g0->classTag(), QStringLiteral("[QObject][Param][session::CursorPos]"));
    EXPECT_TRUE(g0->isStorable());
    // A peak is itself a kind of position: its tag is the position's whole chain with one more
    // link at the end.
    EXPECT_EQ(peak->classTag(), g0->classTag() + QStringLiteral("[session::Peak]"));
    // The box object above reports the common class session::Cursor, while this lookup by type
    // value gives a name of its own for the box. The two must not be taken for one another.
    EXPECT_EQ(Cursor::classNameOf(enums::Cursors::Type::Value(enums::Cursors::Type::Box)),
        QStringLiteral("session::Box"));
    // The last part of the type string is the value type, int for a focal law and double for an
    // amplitude; the part before it is the same for both.
    EXPECT_EQ(g0->focalLaw()->typeString(), QStringLiteral("LeafLinkableAxis:Output:int"));
    EXPECT_EQ(g0->amplitude()->typeString(), QStringLiteral("LeafLinkableAxis:Output:double"));
    EXPECT_EQ(g0->focalLaw()->axisKind(), int(enums::Axis::FocalLaw));
    // Several leaves share one axis: a sample number lies on the sound path axis and a frame
    // number on its encoder's axis, so the kind cannot be read off the leaf's name.
    EXPECT_EQ(g0->sample()->axisKind(), int(enums::Axis::MetalPath));
    EXPECT_EQ(g0->indexFrame()->axisKind(), int(enums::Axis::IndexEncoder));
    EXPECT_TRUE(g0->scanFrame()->isCrossScanLinkable());
    // A depth is refused only across scans. The last test of this file links zScan between two
    // cursors of the same view.
    EXPECT_FALSE(g0->zScan()->isCrossScanLinkable());
    EXPECT_TRUE(g0->scanFrame()->linksAcrossScans());
    EXPECT_FALSE(g0->zScan()->linksAcrossScans());
    // The true depth's abbreviation is the shown depth's, and its own name
    // while "zUser" shows the true depth itself.
    EXPECT_EQ(g0->trueDepthValue()->uiNameAbbrev(), g0->zUser()->target()->uiNameAbbrev());
    // With the true depth as the target, taking the abbreviation from the target would lead back
    // to the same leaf. Its own name "True Start Depth" is expected instead, for the value and for
    // the string.
    g0->zUser()->setTarget(g0->trueDepthValue());
    EXPECT_EQ(g0->trueDepthValue()->uiNameAbbrev(), QStringLiteral("True Start Depth"));
    EXPECT_EQ(g0->trueDepthString()->uiNameAbbrev(), QStringLiteral("True Start Depth"));
    g0->zUser()->refreshTargetLeaf();

    // Defaults and names of the cursor.
    EXPECT_EQ(mGate->uiNameShort(), QStringLiteral("M"));
    // These are the default names; the "g" passed to addGate does not appear in them.
    EXPECT_EQ(mGate->uiNameLong(), QStringLiteral("Unidentified (Master)"));
    // A cursor made without a layout id has -1. The link test passes 3 and 7 explicitly because
    // its records are identified by these ids.
    EXPECT_EQ(mGate->layoutId()->defaultValue().value(), -1);
    EXPECT_EQ(mGate->shortName()->defaultValue().value(), QStringLiteral("M"));
    EXPECT_EQ(mGate->longName()->defaultValue().value(), QStringLiteral("Unidentified (Master)"));
    EXPECT_EQ(mGate->color()->defaultValue().toInt(), int(enums::Color::Orange));
    EXPECT_TRUE(mGate->lockOnEncoder()->defaultValue().value());
    EXPECT_TRUE(mGate->isAbsoluteTriggered()->defaultValue().value());
    // The element type is spelled out because the flags are of different classes and a bare brace
    // list would not deduce a common one. Defaults are read here, not current values, so what
    // SetUp changed has no influence. The two flags that default to true are checked just above.
    for (const param::LeafT<BaseType<bool>>* flag : std::initializer_list<const param::LeafT<BaseType<bool>>*> {
             mGate->wasPositioned(), mGate->followPeak(), mGate->adaptFollowPeak(), mGate->locked(),
             mGate->lockInScanArea(), mGate->isBlinking(), mGate->peakFound(), mGate->isCurrent() })
        EXPECT_FALSE(flag->defaultValue().value()) << flag->objectName().toStdString();
    EXPECT_EQ(mGate->triggeredBy()->defaultValue().toInt(), int(enums::GateTriggerReferenceType::Peak));

    // Limits: a two-point gate ends at the scan's stop path.
    const double first = g0->metalPath()->value().value();
    // The requested 20 may land on a neighbouring bucket, so it is allowed to be off by half the
    // width of one. With 90 buckets over the range of 90, for example, that would be 0.5.
    EXPECT_NEAR(first, 20.0, 0.5 * 90.0 / buckets(sectorial()));
    // Computed from the start actually reached and not from 20, which allows the tight tolerance.
    // A start of exactly 20 leaves a width of at most 80.
    EXPECT_NEAR(mGate->cursorWidth()->max().value(), 100.0 - first, 1e-9);
    // A freehand length is not bound by the stop path and gets the same large limit as a width
    // without a parent.
    EXPECT_EQ(mFreehand->cursorWidth()->max().value(), 1e9);
    EXPECT_EQ(g0->focalLaw()->min().value(), 0);
    // Focal laws count from zero, so 0 to 30 covers 31 of them.
    EXPECT_EQ(g0->focalLaw()->max().value(), 30);
}

// The leaves are built directly on the stack with a null parent. Questions that need the cursor
// raise an exception, while those with a sensible answer of their own return it.
TEST_F(CursorVocabulary, LeavesWithoutAParentRaiseOrFallBack)
{
    Transaction guard;
    Cursor::GateAlarm alarm(nullptr, QStringLiteral("gateAlarm"), enums::GateAlarmState::Value(0));
    // Written as try and catch because EXPECT_THROW would not give access to the severity and the
    // message. ADD_FAILURE records a missing exception without ending the test.
    try {
        alarm.isApplicable();
        ADD_FAILURE() << "no throw";
    } catch (const Exception& e) {
        EXPECT_EQ(e.severity(), 3);
        // Only the end of the message is compared, which leaves room for a prefix in front of the
        // leaf's name.
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("gateAlarm has no parent"))) << e.message().toStdString();
    }
    Cursor::CursorWidth width(nullptr, QStringLiteral("cursorWidth"));
    EXPECT_EQ(width.max().value(), 1e9);
    Cursor::IsDualPolarity dual(nullptr, QStringLiteral("isAbsoluteTriggered"));
    // The same leaf answers "not shown" quietly but raises when asked whether it applies, so code
    // that merely decides on visibility can ask without a parent.
    EXPECT_FALSE(dual.isShown());
    EXPECT_THROW(dual.isApplicable(), Exception);
}

// A link has two ends, and both are asked for it, yet one record must come out. Otherwise a saved
// layout would hold every link twice.
TEST_F(CursorVocabulary, ACrossCursorLinkIsRecordedOnceFromItsFirstPoint)
{
    // The last two arguments are the number of points and the layout id. Ids 3 and 7 are what the
    // records below must carry.
    Cursor* p = addCursor(QStringLiteral("p"), CT::Cartesian, owner(), 2, 3);
    Cursor* q = addCursor(QStringLiteral("q"), CT::Cartesian, owner(), 2, 7);
    Transaction guard;
    // Both cursors get the same positions, 20 for point 0 and 30 for point 1, before anything is
    // linked.
    for (Cursor* c : { p, q })
        for (int i = 0; i < 2; ++i)
            point(c, i)->calculateFromUTPos(20 + 10 * i, 4);
    CursorPos* P = point(p, 1);
    // Point 1 of p is joined to point 0 of q, so a record that mixed up its two ends would show in
    // the point numbers as well as in the ids.
    CursorPos* Q = point(q, 0);
    cursor::Axis(enums::Axis::Z).link(*P, *Q);
    // Within one cursor: nothing.
    point(p, 1)->sample()->linkTo(point(p, 0)->sample());
    QList<session::CursorLink*> links;
    P->zScan()->appendCursorLink(links);
    Q->zScan()->appendCursorLink(links);
    // Neither end of the link inside p may add a record, because both of its points belong to the
    // same cursor.
    for (int i = 0; i < 2; ++i)
        point(p, i)->sample()->appendCursorLink(links);
    // Fatal on purpose: the next line dereferences the first record and must not run on an empty
    // list.
    ASSERT_EQ(links.size(), 1);
    const session::CursorLink& l = *links.first();
    EXPECT_EQ(l.cursorIdA, 3);
    EXPECT_EQ(l.pointA, P->index());
    EXPECT_EQ(l.cursorIdB, 7);
    EXPECT_EQ(l.pointB, Q->index());
    EXPECT_EQ(l.axis, int(enums::Axis::Z));
    // The append calls hand over records allocated for the caller, who has to delete them.
    qDeleteAll(links);
    // The walk over every point and leaf of both cursors, as a layout save
    // makes it, gives the same one record.
    QList<session::CursorLink*> all;
    // Starts from an empty list of its own, so the count of one cannot include the record found
    // above.
    p->appendCursorLinks(all);
    q->appendCursorLinks(all);
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.first()->cursorIdA, 3);
    EXPECT_EQ(all.first()->cursorIdB, 7);
    qDeleteAll(all);
}

} // namespace
} // namespace sessiontest
