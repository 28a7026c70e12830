// What the inspector places on the views of a recording comes back where it
// was: every cursor kind a sheet can hold, on every sheet, placed away from
// where it starts, then the sheets saved with the file and the file closed
// and opened again (once, or twice with a cursor added between), saved as a
// session and loaded again, or saved as a layout and dropped again. Each
// cursor's stored form, the values its points show and the frame each view
// shows are compared with what they were before.
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"
#include "views/draw/cursors/yviewcursor.h"
#include "views/draw/yviewcursormanager.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/part.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scan.h"
#include "config/scans/scandacleaves.h"
#include "config/scans/scanpathsleaves.h"
#include "enums/catalogue.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/tree/childsheet.h"
#include "layout/tree/layouttree_template.h"
#include "layout/xmlviewtypes.h"
#include "layout/ylayoutdoc.h"
#include "paramsys/paramdoc.h"
#include "session/cursors/axis.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "ylib/interpolation.h"

#include <QFile>
#include <QDomNamedNodeMap>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <functional>

namespace viewtest {
namespace {

using CT = zel::enums::CursorType;
using Tree = LayoutTree<ChildSheet>;

// The sheets the inspector works on: the S-scan and the A-scan of the
// sectorial scan, the TOFD view of the TOFD scan and a B-scan; on the second
// the A-scan and the C-scan of the sectorial scan.
const char kLayout[] = "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Round trip\"><window>"
                       "<sheet name=\"Round trip\">"
                       "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\"/>"
                       "<view type=\"ascan\" scanid=\"0\" width=\"50\"/></row>"
                       "<row height=\"50\"><view type=\"tofd\" scanid=\"1\" width=\"50\"/>"
                       "<view type=\"bscan\" scanid=\"0\" width=\"50\"/></row>"
                       "</sheet>"
                       // The A-scan with its gate and the C-scan of that gate.
                       "<sheet name=\"A/C\">"
                       "<row height=\"50\"><view type=\"ascan\" scanid=\"0\" width=\"100\">"
                       "<cursor type=\"gate\" id=\"50\"/></view></row>"
                       "<row height=\"50\"><view type=\"cscan\" scanid=\"0\" width=\"100\" datacursor=\"50\"/></row>"
                       "</sheet></window></ViewLayout>";

// The n-th cursor or annotation of that type the view owns.
zel::session::Cursor* cursorOf(YView* view, int type, int n)
{
    Transaction guard(true);
    zel::session::Session* session = view->session();
    for (zel::param::ParamList* list : {static_cast<zel::param::ParamList*>(session->cursors()),
             static_cast<zel::param::ParamList*>(session->annotations())}) {
        for (zel::param::Param* child : list->children()) {
            auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
            if (cursor && cursor->ownerView()->variantValue().toString() == view->viewName()
                && cursor->cursorType()->variantValue().toInt() == type && n-- == 0)
                return cursor;
        }
    }
    return nullptr;
}

// Where a point goes: its index, and fractions of the view's width and
// height.
struct PointAt
{
    int index;
    double across;
    double down;
};

// One cursor kind: on which view it is placed (the layout's view type and
// scan), how the user adds it, and where its points go in order (a box
// follows its first corner and is drawn open by its last).
struct Kind
{
    const char* what;
    const char* viewType;
    int scanId;
    int cursorType;
    std::function<QString(YView*)> add;
    QVector<PointAt> points;
    // What the inspector sets besides the place (colour, lock), if anything.
    std::function<void(zel::session::Cursor*)> status = {};
    // The sheet of the view.
    int sheet = 0;
};

// The view's own cursor of that type: every view of a recording has a
// Cartesian extractor and a crosshair from its start.
QString ownCursor(YView* view, int type);

// Raises the scan's velocity in small steps until the range end lies
// between two samples, nearer the one after it.
void fasterUntilTheRangeEndIsNearerTheSampleAfterIt(zel::config::Scan* scan)
{
    zel::config::Part* part = zel::config::Config::configOf(scan)->part();
    zel::config::Part::WaveVelocity* velocity
        = scan->paths().waveMode()->value() == zel::enums::WaveMode::SWVelocity
        ? static_cast<zel::config::Part::WaveVelocity*>(part->shearWaveVelocity())
        : static_cast<zel::config::Part::WaveVelocity*>(part->longWaveVelocity());
    const double first = velocity->value().value();
    for (int step = 1; step <= 100; ++step) {
        velocity->setValue(zel::datatype::Velocity(first * (1.0 + 0.001 * step)));
        const double at
            = zel::config::SampleAxis::of(scan).sampleAt(scan->paths().stopPath()->value().value());
        const double past = at - std::floor(at);
        if (past > 0.6 && past < 0.9)
            return;
    }
    ADD_FAILURE() << "no velocity put the range end nearer the sample after it";
}

const QVector<Kind>& kinds()
{
    static const QVector<Kind> table = {
        // Made first, on the second sheet: the first gate of the file keeps
        // its name although its sheet is made after the first one.
        {"gate on the second sheet's A-scan", "ascan", 0, CT::Gate,
            [](YView* v) { return v->cursors().addGateCursor(-1); }, {{0, 0.2, 0.5}, {1, 0.4, 0.5}}, {}, 1},
        {"gate G2 on the A-scan", "ascan", 0, CT::Gate, [](YView* v) { return v->cursors().addGateCursor(-1); },
            {{0, 0.08, 0.6}, {1, 0.31, 0.6}}},
        // A gate typed wider than the range, after a velocity a little
        // faster (as a calibration leaves it) spread the samples so that
        // the one nearest the range end lies past it: cut at the range end,
        // it stops within the range.
        {"gate G3 cut at the range end on the A-scan", "ascan", 0, CT::Gate,
            [](YView* v) { return v->cursors().addGateCursor(-1); }, {{0, 0.7, 0.4}, {1, 0.8, 0.4}},
            [](zel::session::Cursor* c) {
                fasterUntilTheRangeEndIsNearerTheSampleAfterIt(c->scan());
                c->cursorWidth()->setValue(zel::datatype::TravelLength(1e6));
            }},
        {"gate G4 on the A-scan", "ascan", 0, CT::Gate, [](YView* v) { return v->cursors().addGateCursor(-1); },
            {{0, 0.62, 0.7}, {1, 0.83, 0.7}},
            [](zel::session::Cursor* c) {
                c->color()->setValue(zel::enums::Color::Value(zel::enums::Color::Green));
                c->locked()->setValue(BaseType<bool>(true));
            }},
        {"gate on the S-scan", "sscan", 0, CT::Gate, [](YView* v) { return v->cursors().addGateCursor(-1); },
            {{0, 0.2, 0.12}, {1, 0.2, 0.4}}},
        {"hyperbolic cursor H1", "tofd", 1, CT::Hyperbolic, [](YView* v) { return v->cursors().addHyperbolicCursor(-1); },
            {{0, 0.3, 0.21}}},
        {"hyperbolic cursor H2", "tofd", 1, CT::Hyperbolic, [](YView* v) { return v->cursors().addHyperbolicCursor(-1); },
            {{0, 0.7, 0.27}},
            [](zel::session::Cursor* c) { c->color()->setValue(zel::enums::Color::Value(zel::enums::Color::Blue)); }},
        {"Cartesian cursor", "sscan", 0, CT::Cartesian, [](YView* v) { return v->cursors().addCartesianCursor(-1); },
            {{0, 0.37, 0.43}}},
        {"corrected cursor", "sscan", 0, CT::Corrected, [](YView* v) { return v->cursors().addCorrectedCursor(-1); },
            {{0, 0.41, 0.22}}},
        {"angular cursor", "sscan", 0, CT::Angular, [](YView* v) { return v->cursors().addAngularCursor(-1); },
            {{0, 0.66, 0.35}}},
        {"freehand cursor", "sscan", 0, CT::Freehand, [](YView* v) { return v->cursors().addFreeHandCursor(-1); },
            {{0, 0.15, 0.3}, {1, 0.55, 0.62}}},
        {"measurement box", "sscan", 0, CT::Box, [](YView* v) { return v->cursors().addBoxCursor(-1, 0); },
            {{0, 0.22, 0.18}, {3, 0.48, 0.51}}},
        {"angular box", "sscan", 0, CT::AngularBox, [](YView* v) { return v->cursors().addAngularBox(-1); },
            {{0, 0.3, 0.2}, {3, 0.6, 0.45}}},
        {"annotation box", "sscan", 0, CT::Box, [](YView* v) { return v->cursors().addBoxCursor(-1, 1); },
            {{0, 0.6, 0.55}, {3, 0.8, 0.75}}},
        {"Cartesian extractor on the TOFD view", "tofd", 1, CT::CartesianExtractor,
            [](YView* v) { return ownCursor(v, CT::CartesianExtractor); }, {{0, 0.45, 0.33}}},
        // The second sheet: the A-scan's extractor at a depth, the C-scan's
        // at a frame, which the A-scan follows, and the C-scan's crosshair.
        {"Cartesian extractor on the second sheet's A-scan", "ascan", 0, CT::CartesianExtractor,
            [](YView* v) { return ownCursor(v, CT::CartesianExtractor); }, {{0, 0.4, 0.55}}, {}, 1},
        {"Cartesian extractor on the second sheet's C-scan", "cscan", 0, CT::CartesianExtractor,
            [](YView* v) { return ownCursor(v, CT::CartesianExtractor); }, {{0, 0.6, 0.5}}, {}, 1},
        {"crosshair on the second sheet's C-scan", "cscan", 0, CT::CrossHair,
            [](YView* v) { return ownCursor(v, CT::CrossHair); }, {{0, 0.3, 0.5}}, {}, 1},
        // The DAC cursor the A-scan shows once its scan's DAC is on, given
        // another colour.
        {"DAC cursor on the A-scan", "ascan", 0, CT::DACCursor,
            [](YView* v) {
                {
                    Transaction guard;
                    zel::config::Scan* s = v->scan();
                    s->dac().dacOrTcgSelection()->setValue(
                        zel::enums::Scan::CurveType::Value(zel::enums::Scan::CurveType::DAC));
                    s->dac().dacActive()->setValue(BaseType<bool>(true));
                }
                QCoreApplication::processEvents();
                const QString own = ownCursor(v, CT::DACCursor);
                return own.isEmpty() ? v->cursorManager().addDacCursor() : own;
            },
            {}, [](zel::session::Cursor* c) { c->color()->setValue(zel::enums::Color::Value(zel::enums::Color::Purple)); }},
        {"frame extractor on the B-scan", "bscan", 0, CT::FrameExtractor,
            [](YView* v) { return v->cursors().addFrameExtractorCursor(-1); }, {{0, 0.58, 0.5}}},
        // The DAC, TCG and DGS curves' points, and the calibration
        // statuses, are kept in the scan's configuration, not with the
        // sheets: tst_curves and the calibration road carry them through
        // save and reopen. The cursor that shows the curve keeps what the
        // inspector set on it.
    };
    return table;
}

// The kinds the table has no row for, with why: where they stand is kept
// elsewhere, or no view makes one.
const struct
{
    CT::E type;
    const char* why;
} notPlacedOnSheets[] = {
    {CT::Master, "the role of a view's first cursor, which the rows place"},
    {CT::CorrectedBox, "no view draws one: adding it is refused"},
    // A scan shows one sizing curve at a time: the DAC cursor's row walks
    // the code these share. Their points are the curve's, kept in the
    // scan's configuration (tst_curves).
    {CT::TCGCursor, "made and brought back as the DAC cursor is"},
    {CT::DGSCursor, "made and brought back as the DAC cursor is"},
    // Placed by the scan's interface gate settings (tst_setupwalk).
    {CT::IFTGate, "the interface gate's settings, in the scan's configuration"},
};

// Every cursor kind there is has a row, or is named above: a new kind is
// walked through the roads, or says where else it is kept.
TEST(CursorRoundTripKinds, EveryCursorKindHasARowOrSaysWhereItIsKept)
{
    for (int type = 0; type < CT::Value::count(); ++type) {
        SCOPED_TRACE(CT::Value(CT::E(type)).toString().toStdString());
        const bool hasRow = std::any_of(
            kinds().cbegin(), kinds().cend(), [type](const Kind& kind) { return kind.cursorType == type; });
        const bool named = std::any_of(std::begin(notPlacedOnSheets), std::end(notPlacedOnSheets),
            [type](const auto& kept) { return kept.type == type; });
        EXPECT_NE(hasRow, named) << (hasRow ? "has a row and is named as kept elsewhere" : "has no row");
    }
}

QString ownCursor(YView* view, int type)
{
    zel::session::Cursor* own = cursorOf(view, type, 0);
    return own ? own->objectName() : QString();
}

// How a placed cursor stands: its names, what its stored form says and
// what each of its points shows.
struct Standing
{
    QString stored;
    QStringList shown;
    bool operator==(const Standing& o) const { return stored == o.stored && shown == o.shown; }
};

std::ostream& operator<<(std::ostream& out, const Standing& s)
{
    return out << s.shown.join(QStringLiteral(" | ")).toStdString() << "\n" << s.stored.toStdString();
}

Standing standingOf(zel::session::Cursor* cursor)
{
    Transaction guard(true);
    Standing s;
    // The object names of the cursor and its points are handed out anew at every
    // opening; the y of a point of a sectorial or linear scan is that of
    // the beam plane, which only the conversion from a physical position
    // sets (the views place points within the plane).
    zel::param::ParamDoc doc(cursor, zel::param::ParamDoc::normal);
    QDomElement root = doc.documentElement();
    root.setTagName(QStringLiteral("cursor"));
    QDomElement points = root.firstChildElement(QStringLiteral("point"));
    int index = 0;
    for (QDomElement p = points.firstChildElement(); !p.isNull(); p = p.nextSiblingElement(), ++index) {
        p.setTagName(QStringLiteral("p%1").arg(index));
        p.removeAttribute(QStringLiteral("y"));
        // Coordinates to a millionth of a micrometre: a point at a beam's
        // start is computed again from its beam, and lies as far from zero
        // as the geometry's rounding puts it.
        const QDomNamedNodeMap attributes = p.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            QDomAttr attribute = attributes.item(i).toAttr();
            bool isNumber = false;
            const double v = attribute.value().toDouble(&isNumber);
            if (isNumber && std::isfinite(v))
                attribute.setValue(QString::number(std::round(v * 1e9) / 1e9 + 0.0, 'f', 9));
        }
    }
    s.stored = cursor->shortName()->value().value() + QStringLiteral(" \"") + cursor->longName()->value().value()
        + QStringLiteral("\"\n") + doc.toString();
    const auto number = [](double v) { return QString::number(v, 'f', 3); };
    for (zel::param::Param* child : cursor->points()->children()) {
        auto* p = static_cast<zel::session::CursorPos*>(child);
        s.shown << QStringLiteral("law %1 sample %2 path %3 angle %4 x %5 z %6 amplitude %7 scan %8")
                       .arg(p->focalLaw()->value().value())
                       .arg(p->sample()->value().value())
                       .arg(number(p->metalPath()->value().value()), number(p->angle()->value().value()),
                           number(p->xScan()->value().value()), number(p->zScan()->value().value()),
                           number(p->amplitude()->value().value()), number(p->scanEncoder()->value().value()));
    }
    return s;
}

// The laws of the points of other cursors that follow the cursor's first
// point along the focal law, by cursor name.
QMap<QString, int> followerLaws(zel::session::Cursor* followed)
{
    Transaction guard(true);
    QMap<QString, int> laws;
    auto* first = static_cast<zel::session::CursorPos*>(followed->points()->children().value(0));
    if (!first)
        return laws;
    for (auto* leaf : first->focalLaw()->chain()) {
        zel::session::Cursor* cursor = leaf->position()->cursorOrNull();
        if (cursor && cursor != followed)
            laws.insert(cursor->objectName(), int(leaf->value().value()));
    }
    return laws;
}

// The roads by which the sheets leave and come back. Twice: the file saved
// and opened again, a Cartesian cursor added to the S-scan, then saved and
// opened again, as an inspector goes on with a reopened file.
enum class Road { FileSavedAndReopened, FileSavedTwice, Session, LayoutDroppedAgain };

// What a view shows: the beam and frame of its master cursor's first point,
// by the view's sheet, type and scan.
using Shown = QMap<QString, QString>;

std::string describe(const Shown& shown)
{
    QStringList lines;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        lines << it.key() + QStringLiteral(": ") + it.value();
    return lines.join(QLatin1Char('\n')).toStdString();
}

class CursorRoundTrip : public RecordedFixture, public testing::WithParamInterface<Road>
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerViewKinds();
        LayoutItemFactory::DeInit();
        LayoutItemFactory::Init();
        LayoutItemFactory::Register<YViewFrame>(QStringLiteral("YViewFrame"));
    }
    void TearDown() override
    {
        mSheets.clear();
        QCoreApplication::processEvents();
        LayoutItemFactory::DeInit();
        RecordedFixture::TearDown();
    }

    // Every sheet of the document's first window, each in a tree of its own.
    void loadSheets(YLayoutDoc& doc, config::File* file)
    {
        ASSERT_EQ(doc.mWindows.size(), 1);
        ASSERT_FALSE(doc.mWindows[0].isEmpty());
        StLayoutContext context;
        context.live = false;
        context.fileName = file->objectName();
        {
            Transaction guard(true);
            context.encoderSetup = file->config()->encoders()->setup()->value().toInt();
        }
        mSheets.clear();
        for (StSheetInfo& sheet : doc.mWindows[0]) {
            auto tree = std::make_unique<Tree>(nullptr);
            tree->rootSheet()->resize(1000, 800);
            tree->rootSheet()->show();
            tree->resetAndLoadLayout(doc, sheet, context);
            QCoreApplication::processEvents();
            // A sheet shown alone is a window that its splits shrank while
            // they were made: it takes the size of one in the program again.
            tree->rootSheet()->resize(1000, 800);
            mSheets.push_back(std::move(tree));
        }
        QCoreApplication::processEvents();
        for (YView* view : views())
            RecordedViewHost::settle(view);
    }
    void loadLayout(const char* text, const char* name, config::File* file)
    {
        const QString layoutPath = mDir.filePath(QLatin1String(name));
        {
            QFile out(layoutPath);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        YLayoutDoc layout;
        layout.load(layoutPath);
        ASSERT_NO_FATAL_FAILURE(loadSheets(layout, file));
    }
    // The view frames of one sheet, or of all (-1).
    QList<YViewFrame*> frames(int sheet = -1) const
    {
        QList<YViewFrame*> list;
        for (size_t i = 0; i < mSheets.size(); ++i) {
            if (sheet >= 0 && size_t(sheet) != i)
                continue;
            for (Tree::LeafIterator it(mSheets[i].get()); !it.atEnd(); it.step()) {
                auto* frame = dynamic_cast<YViewFrame*>(it.current()->content());
                if (frame && frame->view())
                    list << frame;
            }
        }
        return list;
    }
    QList<YView*> views(int sheet = -1) const
    {
        QList<YView*> list;
        for (YViewFrame* frame : frames(sheet))
            list << frame->view();
        return list;
    }
    // The view's type and scan.
    static QString viewKey(YViewFrame* frame)
    {
        StViewInfo info;
        frame->saveViewInfo(&info);
        return QStringLiteral("%1 %2").arg(xmlViewTypeKey(info.className, info.subType)).arg(info.scanId);
    }
    // The view of that type and scan on the sheet.
    YView* viewOn(int sheet, const char* viewType, int scanId) const
    {
        for (YViewFrame* frame : frames(sheet)) {
            if (viewKey(frame) == QStringLiteral("%1 %2").arg(QLatin1String(viewType)).arg(scanId))
                return frame->view();
        }
        return nullptr;
    }
    YView* viewFor(const Kind& kind) const { return viewOn(kind.sheet, kind.viewType, kind.scanId); }
    // The kind's place among the kinds of its view and type.
    static int ordinalOf(const Kind& kind)
    {
        int n = 0;
        for (const Kind& other : kinds()) {
            if (&other == &kind)
                return n;
            if (QLatin1String(other.viewType) == QLatin1String(kind.viewType) && other.scanId == kind.scanId
                && other.sheet == kind.sheet && other.cursorType == kind.cursorType)
                ++n;
        }
        return n;
    }
    static void place(YView* view, zel::session::Cursor* cursor, const QVector<PointAt>& points)
    {
        zel::interpolation::PiecewiseInterpolant across;
        zel::interpolation::PiecewiseInterpolant down;
        view->axisRangeInterpolant(across, 1);
        view->axisRangeInterpolant(down, 2);
        Transaction guard;
        for (const PointAt& at : points) {
            auto* p = static_cast<zel::session::CursorPos*>(cursor->points()->children().at(at.index));
            cursor->axes().horizontal.setValue(*p, across.value(at.across));
            cursor->axes().vertical.setValue(*p, down.value(at.down));
        }
    }
    void settleAll()
    {
        QCoreApplication::processEvents();
        for (YView* view : views())
            RecordedViewHost::settle(view);
    }
    // The document of every sheet, of one window.
    YLayoutDoc sheetsDocument(LayoutKind kind, config::File* file) const
    {
        YLayoutDoc doc;
        doc.mKind = kind;
        StConfigFile entry;
        entry.fileName = file->objectName();
        entry.file = file->filePath();
        doc.mConfigs.append(entry);
        QVector<StSheetInfo> sheets;
        for (const auto& tree : mSheets)
            sheets.append(tree->toSheetInfo());
        doc.mWindows.append(sheets);
        doc.endSave();
        return doc;
    }
    // As Save does: the sheets go into the file, which is written, closed
    // and opened again.
    void saveAndReopen(config::File*& file)
    {
        const YLayoutDoc workspace = sheetsDocument(WorkspaceLayout, file);
        const QString path = file->filePath();
        {
            Transaction guard;
            file->setSessionLayout(workspace.toByteArray());
            file->save();
        }
        mSheets.clear();
        QCoreApplication::processEvents();
        {
            Transaction guard;
            files()->removeChild(file);
        }
        {
            Transaction guard;
            file = static_cast<config::File*>(files()->addNamedChild(QStringLiteral("reopened")));
            file->load(path);
        }
        QByteArray stored;
        {
            Transaction guard(true);
            stored = file->sessionLayout()->value();
        }
        YLayoutDoc reopened;
        reopened.loadFromByteArray(stored);
        ASSERT_NO_FATAL_FAILURE(loadSheets(reopened, file));
    }
    // The sheets leave by the road and come back: the file may be another
    // object afterwards.
    void sendAndBringBack(Road road, config::File*& file)
    {
        switch (road) {
        case Road::FileSavedAndReopened: saveAndReopen(file); break;
        case Road::FileSavedTwice: {
            ASSERT_NO_FATAL_FAILURE(saveAndReopen(file));
            settleAll();
            if (YView* sscan = viewOn(0, "sscan", 0)) {
                ASSERT_FALSE(sscan->cursors().addCartesianCursor(-1).isEmpty());
                settleAll();
            }
            saveAndReopen(file);
            break;
        }
        case Road::Session: {
            const QString path = mDir.filePath(QStringLiteral("placed.utsession"));
            sheetsDocument(WorkspaceLayout, file).save(path);
            mSheets.clear();
            QCoreApplication::processEvents();
            YLayoutDoc restored;
            restored.load(path);
            restored.bindConfigFiles();
            loadSheets(restored, file);
            break;
        }
        case Road::LayoutDroppedAgain: {
            const QString path = mDir.filePath(QStringLiteral("placed.xml"));
            YLayoutDoc layout = mSheets.front()->toLayoutDocUnchecked();
            for (size_t i = 1; i < mSheets.size(); ++i)
                layout.mWindows[0].append(mSheets[i]->toSheetInfo());
            layout.endSave();
            layout.save(path);
            mSheets.clear();
            QCoreApplication::processEvents();
            YLayoutDoc dropped;
            dropped.load(path);
            loadSheets(dropped, file);
            break;
        }
        }
    }
    QMap<QString, Standing> standings() const
    {
        QMap<QString, Standing> all;
        for (const Kind& kind : kinds()) {
            YView* view = viewFor(kind);
            zel::session::Cursor* cursor = view ? cursorOf(view, kind.cursorType, ordinalOf(kind)) : nullptr;
            all.insert(QLatin1String(kind.what), cursor ? standingOf(cursor) : Standing{QStringLiteral("missing"), {}});
        }
        return all;
    }
    // Every cursor of every view, by sheet, view, type and place among the
    // view's cursors of its type.
    QMap<QString, Standing> everyCursor() const
    {
        QMap<QString, Standing> all;
        for (size_t sheet = 0; sheet < mSheets.size(); ++sheet) {
            for (YViewFrame* frame : frames(int(sheet))) {
                YView* view = frame->view();
                QMap<int, int> ordinals;
                Transaction guard(true);
                for (zel::param::ParamList* list :
                    {static_cast<zel::param::ParamList*>(view->session()->cursors()),
                        static_cast<zel::param::ParamList*>(view->session()->annotations())}) {
                    for (zel::param::Param* child : list->children()) {
                        auto* cursor = dynamic_cast<zel::session::Cursor*>(child);
                        if (!cursor || cursor->ownerView()->variantValue().toString() != view->viewName())
                            continue;
                        const int type = cursor->cursorType()->variantValue().toInt();
                        all.insert(QStringLiteral("sheet %1 %2: %3 %4")
                                       .arg(sheet)
                                       .arg(viewKey(frame), CT::Value(CT::E(type)).toString())
                                       .arg(ordinals[type]++),
                            standingOf(cursor));
                    }
                }
            }
        }
        return all;
    }
    // The beam and frame each view shows: those of its master cursor.
    Shown shownByEveryView() const
    {
        Shown shown;
        for (size_t sheet = 0; sheet < mSheets.size(); ++sheet) {
            for (YViewFrame* frame : frames(int(sheet))) {
                Transaction guard(true);
                zel::session::Cursor* master = frame->view()->masterCursor();
                auto* p = master ? static_cast<zel::session::CursorPos*>(master->points()->children().value(0)) : nullptr;
                shown.insert(QStringLiteral("sheet %1 %2").arg(sheet).arg(viewKey(frame)),
                    p ? QStringLiteral("law %1 scan %2 index %3")
                            .arg(p->focalLaw()->value().value())
                            .arg(p->scanEncoder()->value().value(), 0, 'f', 3)
                            .arg(p->indexEncoder()->value().value(), 0, 'f', 3)
                      : QStringLiteral("no master cursor"));
            }
        }
        return shown;
    }

    std::vector<std::unique_ptr<Tree>> mSheets;
};

TEST_P(CursorRoundTrip, EveryCursorKindComesBackWhereTheInspectorPlacedIt)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open(QStringLiteral("placed"));
    ASSERT_NE(file, nullptr);
    ASSERT_NO_FATAL_FAILURE(loadLayout(kLayout, "roundtrip.xml", file));
    ASSERT_EQ(views(0).size(), 4);
    ASSERT_EQ(views(1).size(), 2);

    // Each kind added, then moved away from where it started.
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        YView* view = viewFor(kind);
        ASSERT_NE(view, nullptr);
        const QString name = kind.add(view);
        ASSERT_FALSE(name.isEmpty());
        settleAll();
        zel::session::Cursor* cursor = cursorOf(view, kind.cursorType, ordinalOf(kind));
        ASSERT_NE(cursor, nullptr);
        const Standing added = standingOf(cursor);
        place(view, cursor, kind.points);
        if (kind.status) {
            Transaction guard;
            kind.status(cursor);
        }
        settleAll();
        EXPECT_FALSE(standingOf(cursor) == added) << "placing moved nothing";
    }
    // No gate stops past the range end, once cut or after a reopen.
    const auto expectNoGatePastTheRangeEnd = [this](const char* when) {
        SCOPED_TRACE(when);
        for (const Kind& kind : kinds()) {
            if (kind.cursorType != CT::Gate)
                continue;
            SCOPED_TRACE(kind.what);
            YView* view = viewFor(kind);
            ASSERT_NE(view, nullptr);
            zel::session::Cursor* gate = cursorOf(view, kind.cursorType, ordinalOf(kind));
            ASSERT_NE(gate, nullptr);
            Transaction guard(true);
            const auto* end = static_cast<zel::session::CursorPos*>(gate->points()->children().at(1));
            EXPECT_LE(end->metalPath()->value().value(), gate->scan()->paths().stopPath()->value().value());
        }
    };
    expectNoGatePastTheRangeEnd("placed");
    const QMap<QString, Standing> placed = standings();
    const Shown shown = shownByEveryView();
    // The A-scan shows the frame the C-scan's extractor was put on.
    const QString frameShown = shown.value(QStringLiteral("sheet 1 ascan 0")).section(QLatin1Char(' '), 3, 3);
    const QString frameChosen = placed.value(QStringLiteral("Cartesian extractor on the second sheet's C-scan"))
                                    .shown.value(0)
                                    .section(QLatin1Char(' '), -1);
    EXPECT_EQ(frameShown.toStdString(), frameChosen.toStdString());

    ASSERT_NO_FATAL_FAILURE(sendAndBringBack(GetParam(), file));
    settleAll();
    const QMap<QString, Standing> back = standings();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.what);
        const QString what = QLatin1String(kind.what);
        EXPECT_EQ(back.value(what), placed.value(what));
    }
    EXPECT_EQ(describe(shownByEveryView()), describe(shown));
    expectNoGatePastTheRangeEnd("brought back");

    // The one-point cursors drawn as a cross or a target stand on the pixel
    // of their point again, where the inspector can take them.
    for (const Kind& kind : kinds()) {
        if (kind.cursorType != CT::Cartesian && kind.cursorType != CT::Corrected)
            continue;
        SCOPED_TRACE(kind.what);
        YView* view = viewFor(kind);
        ASSERT_NE(view, nullptr);
        zel::session::Cursor* cursor = cursorOf(view, kind.cursorType, ordinalOf(kind));
        ASSERT_NE(cursor, nullptr);
        YViewCursorManager& manager = view->cursorManager();
        YViewCursor* drawn = manager.cursorAt(manager.indexOfCursor(cursor->objectName()));
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(int(drawn->cursorType()), kind.cursorType);
        QPoint expected;
        {
            Transaction guard(true);
            view->cursorPosToPixel(static_cast<zel::session::CursorPos*>(cursor->points()->children().at(0)),
                expected.rx(), expected.ry());
        }
        EXPECT_EQ(drawn->pixelPos(), expected);
        EXPECT_NE(expected, QPoint(0, 0));
        EXPECT_FALSE(drawn->hotZones().isEmpty());
    }
}

// A built-in layout names its cursors without a place, and the views that
// follow them: the S-scan puts its angular cursor in the middle of the
// sweep, the A-scan shows that beam. Where the inspector saw it is where
// it comes back, moved or not.
TEST_P(CursorRoundTrip, AFollowedCursorTheLayoutPlacedComesBackWhereItWas)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open(QStringLiteral("unmoved"));
    ASSERT_NE(file, nullptr);
    ASSERT_NO_FATAL_FAILURE(loadLayout(
        "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Unmoved\"><window><sheet name=\"Unmoved\">"
        "<row height=\"100\"><view type=\"sscan\" scanid=\"0\" width=\"50\"><cursor type=\"angular\" id=\"1\"/></view>"
        "<view type=\"ascan\" scanid=\"0\" width=\"50\" datacursor=\"1\"/></row>"
        "</sheet></window></ViewLayout>",
        "unmoved.xml", file));
    const Kind sscan{"the layout's angular cursor", "sscan", 0, CT::Angular, {}, {}};
    YView* view = viewFor(sscan);
    ASSERT_NE(view, nullptr);
    zel::session::Cursor* cursor = cursorOf(view, CT::Angular, 0);
    ASSERT_NE(cursor, nullptr);
    const Standing shown = standingOf(cursor);
    // The A-scan's crosshair and Cartesian extractor follow the angular
    // cursor along the focal law: they stand on its beam, not on the one it
    // had before the S-scan placed it.
    const Kind ascan{"the A-scan", "ascan", 0, CT::CrossHair, {}, {}};
    const auto expectFollowersOnItsLaw = [&](const char* when) {
        SCOPED_TRACE(when);
        YView* followerView = viewFor(ascan);
        ASSERT_NE(followerView, nullptr);
        const QMap<QString, int> followers = followerLaws(cursor);
        for (int type : {int(CT::CrossHair), int(CT::CartesianExtractor)}) {
            zel::session::Cursor* follower = cursorOf(followerView, type, 0);
            ASSERT_NE(follower, nullptr) << type;
            EXPECT_TRUE(followers.contains(follower->objectName())) << follower->objectName().toStdString();
        }
        const int law = [&] {
            Transaction guard(true);
            return int(static_cast<zel::session::CursorPos*>(cursor->points()->children().at(0))
                           ->focalLaw()
                           ->value()
                           .value());
        }();
        EXPECT_GT(law, 0) << "the S-scan did not place its cursor";
        for (auto it = followers.cbegin(); it != followers.cend(); ++it)
            EXPECT_EQ(it.value(), law) << it.key().toStdString();
    };
    expectFollowersOnItsLaw("layout dropped");

    ASSERT_NO_FATAL_FAILURE(sendAndBringBack(GetParam(), file));
    settleAll();
    view = viewFor(sscan);
    ASSERT_NE(view, nullptr);
    cursor = cursorOf(view, CT::Angular, 0);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(standingOf(cursor), shown);
    expectFollowersOnItsLaw("brought back");
}


// The calibration sheet of a phased-array scan as the built-in layout makes
// it: the S-scan with its angular cursor, the A-scan that follows it with
// two gates, the wedge delay and the sensitivity curves. Every view of the
// recording places its own extractor and crosshair; nothing is moved, and
// every cursor of every view, and what each view shows, comes back as it
// was.
TEST_P(CursorRoundTrip, TheCalibrationSheetsExtractorsAndCurveViewsComeBackAsTheyWere)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open(QStringLiteral("calibration"));
    ASSERT_NE(file, nullptr);
    ASSERT_NO_FATAL_FAILURE(loadLayout(
        "<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"Calibration\"><window><sheet name=\"Calibration\">"
        "<row height=\"50\"><view type=\"sscan\" scanid=\"0\" width=\"50\"><cursor type=\"angular\" id=\"1\"/></view>"
        "<view type=\"wedgedelaycurveview\" scanid=\"0\" width=\"50\"/></row>"
        "<row height=\"50\"><view type=\"ascan\" scanid=\"0\" width=\"50\" datacursor=\"1\">"
        "<cursor type=\"gate\" id=\"2\"/><cursor type=\"gate\" id=\"3\"/></view>"
        "<view type=\"acgcurveview\" scanid=\"0\" width=\"50\"/></row>"
        "</sheet></window></ViewLayout>",
        "calibration.xml", file));
    ASSERT_EQ(views().size(), 4);
    settleAll();
    const QMap<QString, Standing> placed = everyCursor();
    const Shown shown = shownByEveryView();
    // Each view's extractor names a place its stored form can bring back:
    // the sensitivity curve's, placed on a beam, is not at the beams'
    // common start, and the S-scan's stands where the A-scan's does.
    const Standing sensitivity = placed.value(QStringLiteral("sheet 0 acgcurveview 0: Cartesian Extractor 0"));
    ASSERT_EQ(sensitivity.shown.size(), 1) << sensitivity;
    EXPECT_FALSE(sensitivity.shown[0].contains(QLatin1String("path 0.000"))) << sensitivity;

    ASSERT_NO_FATAL_FAILURE(sendAndBringBack(GetParam(), file));
    settleAll();
    const QMap<QString, Standing> back = everyCursor();
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(back.value(it.key()), it.value());
    }
    EXPECT_EQ(describe(shownByEveryView()), describe(shown));
}

// An A-scan alone on its sheet follows no other view's cursor: the frame
// the inspector put it on is its own, and comes back with it.
TEST_P(CursorRoundTrip, AViewThatFollowsNoCursorShowsItsFrameAgain)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open(QStringLiteral("alone"));
    ASSERT_NE(file, nullptr);
    ASSERT_NO_FATAL_FAILURE(loadLayout("<!DOCTYPE ViewLayout><ViewLayout version=\"1\" name=\"A\"><window>"
                                       "<sheet name=\"A\"><row height=\"100\">"
                                       "<view type=\"ascan\" scanid=\"0\" width=\"100\"/></row>"
                                       "</sheet></window></ViewLayout>",
        "alone.xml", file));
    YView* ascan = viewOn(0, "ascan", 0);
    ASSERT_NE(ascan, nullptr);
    {
        Transaction guard;
        zel::session::Cursor* master = ascan->masterCursor();
        ASSERT_NE(master, nullptr);
        auto* p = static_cast<zel::session::CursorPos*>(master->points()->children().value(0));
        ASSERT_NE(p, nullptr);
        ASSERT_GE(p->scanFrame()->max().value(), 2);
        ASSERT_TRUE(p->scanFrame()->setValue(zel::datatype::IntegerIndex(2)));
    }
    settleAll();
    const Shown shown = shownByEveryView();
    ASSERT_NO_FATAL_FAILURE(sendAndBringBack(GetParam(), file));
    settleAll();
    EXPECT_EQ(describe(shownByEveryView()), describe(shown));
}

INSTANTIATE_TEST_SUITE_P(Roads, CursorRoundTrip,
    testing::Values(Road::FileSavedAndReopened, Road::FileSavedTwice, Road::Session, Road::LayoutDroppedAgain),
    [](const testing::TestParamInfo<Road>& info) {
        switch (info.param) {
        case Road::FileSavedAndReopened: return std::string("FileSavedAndReopened");
        case Road::FileSavedTwice: return std::string("FileSavedTwice");
        case Road::Session: return std::string("Session");
        case Road::LayoutDroppedAgain: return std::string("LayoutDroppedAgain");
        }
        return std::string();
    });

} // namespace
} // namespace viewtest
