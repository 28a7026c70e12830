// The cursor panel: which position rows a cursor lists depends on its type,
// its axes and the scan of the view that owns it.
#include "commonUI/menus/menubuilder.h"

#include "commonUI/menus/menubuildersupport.h"

#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scaniftleaves.h"
#include "dorvutils/exception.h"
#include "paramsys/param.h"
#include "paramsys/transaction.h"
#include "session/cursors/axis.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "ylib/logger.h"

using namespace menubuilder;
using zel::enums::CursorType;
namespace axis = zel::enums;
using Pos = zel::session::CursorPos;

namespace {

// menuCursor makes all three for whichever cursor it is given, but lists "Measures" only for gates
// and boxes and "Alarm" only for gates.
const Category cursorCategories[] = {
    { QT_TRANSLATE_NOOP("Menu_Category", "Position"), "cursor_position", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Measures"), "cursor_measures", true },
    { QT_TRANSLATE_NOOP("Menu_Category", "Alarm"), "cursor_alarm", true },
};

// Finds the scan behind the view that owns the cursor. The result is null when the view's item is
// no View2dData or has no scan; menuCursor then leaves out the rows that depend on the type.
zel::config::Scan* ownerScan(const zel::session::Cursor* cursor)
{
    auto* view = dynamic_cast<zel::session::View2dData*>(cursor->ownerView()->item());
    return view ? view->scan() : nullptr;
}

// Gathers the entries of one cursor; `sectorial` tells how a focal-law axis
// shows (as the beam's angle on a sectorial scan).
class CursorEntries
{
public:
    // Keeps a reference to the caller's list, so rows added here and rows that menuCursor appends
    // itself come out in the order of the calls. The object must not outlive the list or the
    // cursor.
    CursorEntries(QStringList& list, zel::session::Cursor* cursor, bool sectorial)
        : mList(list), mCursor(cursor), mSectorial(sectorial)
    {
    }

    // Adds a row under the latest top-level entry. `param` must not be null, because companionPath
    // calls it.
    void child(const zel::param::Param* param) { mList << QLatin1Char('>') + companionPath(param); }
    // The point's leaf that the accessor returns.
    template <class Accessor> void point(int index, Accessor leaf) { child((pointAt(index)->*leaf)()); }
    void focalLaw(int index)
    {
        if (mSectorial)
            point(index, &Pos::angle);
        else
            point(index, &Pos::focalLaw);
    }
    // The point leaf that shows an axis; false for an axis without one.
    bool axisLeaf(int index, int kind)
    {
        switch (kind) {
        case axis::Axis::X:
            point(index, &Pos::xUser);
            return true;
        case axis::Axis::Y:
            point(index, &Pos::yUser);
            return true;
        case axis::Axis::Z:
            point(index, &Pos::zUser);
            return true;
        case axis::Axis::FocalLaw: focalLaw(index); return true;
        case axis::Axis::MetalPath:
            point(index, &Pos::metalPath);
            return true;
        case axis::Axis::Amplitude:
            point(index, &Pos::amplitude);
            return true;
        // The frame axis shows the scan encoder position, as the panel always did.
        case axis::Axis::ScanEncoder:
        case axis::Axis::Frame:
            point(index, &Pos::scanEncoderUser);
            return true;
        case axis::Axis::IndexEncoder:
            point(index, &Pos::indexEncoderUser);
            return true;
        // Adds no row and leaves the report to the caller, whose message names the kind of cursor.
        default: return false;
        }
    }
    // Here the axis picks the point's leaf itself, where axisLeaf switches on the axis kind. An
    // axis without a user leaf adds no row, and the caller is not told.
    void userLeaf(int index, const zel::cursor::Axis& a)
    {
        if (zel::param::Leaf* leaf = a.userLeafOf(*pointAt(index)))
            child(leaf);
    }

private:
    // Points are picked by their position in the cursor's list. menuCursor uses the positions 0, 1
    // and 2, depending on the type.
    zel::session::CursorPos* pointAt(int index) { return (*mCursor->points())[index]; }

    QStringList& mList;
    zel::session::Cursor* mCursor;
    bool mSectorial;
};

} // namespace

QStringList MenuBuilder::menuCursor(const QString& fileId, const QString& cursorName)
{
    zel::param::Transaction guard;
    addCategories(fileId, std::begin(cursorCategories), std::end(cursorCategories));
    const QString filePrefix = QStringLiteral("files/") + fileId;
    // Declared outside the try block, so that after a failure the rows gathered so far are still
    // returned.
    QStringList list;
    try {
        auto* file = static_cast<zel::config::File*>(openFile(fileId));
        auto* session = dynamic_cast<zel::session::Session*>(file->session());
        if (!session)
            throw zel::Exception(QStringLiteral("the file %1 has no session").arg(fileId), zel::Exception::SeverityLookup);
        // Searches annotations as well as cursors, which is why the box case below has to find out
        // which of the two it holds.
        auto* cursor = dynamic_cast<zel::session::Cursor*>(session->findCursorOrAnnotation(cursorName));
        if (!cursor)
            throw zel::Exception(QStringLiteral("no cursor named %1").arg(cursorName), zel::Exception::SeverityLookup);
        const int type = cursor->cursorType()->value().toInt();

        // Without ">", the name, the type and the colour are top-level rows above the position
        // heading.
        list << companionPath(cursor->longName()) << companionPath(cursor->cursorType());
        if (type != CursorType::CartesianExtractor && type != CursorType::TCGCursor
            && type != CursorType::DACCursor && type != CursorType::DGSCursor)
            list << companionPath(cursor->color());
        // Added before the switch, so that the child rows of each case fall under it. It stays in
        // the list even when no row follows.
        list << filePrefix + QStringLiteral("/misc/cursor_position/@");

        if (zel::config::Scan* scan = ownerScan(cursor)) {
            const bool sectorial = scan->classEnum().toInt() == zel::enums::Scan::Type::Sectorial;
            CursorEntries e(list, cursor, sectorial);
            const zel::cursor::AxisPair& axes = cursor->axes();
            const int first = axes.horizontal.kind();
            const int second = axes.vertical.kind();
            // Appending this ends the position group: child rows added after it belong to the
            // measures.
            const QString measures = filePrefix + QStringLiteral("/misc/cursor_measures/@");
            switch (type) {
            case CursorType::Cartesian:
            case CursorType::CartesianExtractor:
                for (int kind : { first, second }) {
                    if (!e.axisLeaf(0, kind))
                        zel::logger::fatal(QStringLiteral("Unhandled axis in Cartesian menu"));
                }
                // Adds the metal path unless an axis has listed it already. Axes X and Y give
                // three rows, X, Y and metal path; focal law and metal path give just those two.
                if (first != axis::Axis::MetalPath && second != axis::Axis::MetalPath)
                    e.point(0, &Pos::metalPath);
                break;
            case CursorType::Angular:
                e.focalLaw(0);
                e.point(0, &Pos::metalPath);
                break;
            case CursorType::Freehand:
                // For each of the two points the vertical axis comes before the horizontal one,
                // the reverse of the Cartesian case. That makes up to four rows before the length.
                for (int i : { 0, 1 }) {
                    e.userLeaf(i, axes.vertical);
                    e.userLeaf(i, axes.horizontal);
                }
                e.child(cursor->abs3dLength());
                break;
            case CursorType::Gate: {
                auto* gate = dynamic_cast<zel::session::Gate*>(cursor);
                // Throwing leads to the handler at the end, so the list keeps its top rows and the
                // position heading but gets no delete action.
                if (!gate)
                    throw zel::Exception(QStringLiteral("%1 is no gate").arg(cursorName), zel::Exception::SeverityLookup);
                e.point(0, &Pos::metalPath);
                e.point(1, &Pos::metalPath);
                e.child(gate->cursorWidth());
                e.point(0, &Pos::amplitude);
                list << measures;
                e.child(gate->followPeak());
                e.child(gate->triggeredBy());
                e.child(gate->isAbsoluteTriggered());
                list << filePrefix + QStringLiteral("/misc/cursor_alarm/@");
                e.child(gate->gateAlarm());
                break;
            }
            case CursorType::Box: {
                // The type alone does not tell a box cursor from a box annotation, so the name is
                // looked up among the annotations. An annotation gets no amplitude row from the
                // test below.
                const bool annotation = session->annotations()->findChild(cursorName, 0) != nullptr;
                // When one of the axes is the amplitude, axisLeaf lists it below, and a row here
                // would show the same leaf twice.
                if (first != axis::Axis::Amplitude && second != axis::Axis::Amplitude && !annotation)
                    e.point(0, &Pos::amplitude);
                // The horizontal axis is read at points 0 and 2, the vertical one at points 0 and
                // 1. With X and Y as axes the rows are X of 0, X of 2, Y of 0 and Y of 1.
                for (int i : { 0, 2 }) {
                    if (!e.axisLeaf(i, first))
                        zel::logger::fatal(QStringLiteral("Unhandled axis in SquareBox menu"));
                }
                for (int i : { 0, 1 }) {
                    if (!e.axisLeaf(i, second))
                        zel::logger::fatal(QStringLiteral("Unhandled axis in SquareBox menu"));
                }
                list << measures;
                e.child(cursor->isAbsoluteTriggered());
                break;
            }
            case CursorType::AngularBox:
                e.point(0, &Pos::amplitude);
                e.point(0, &Pos::sample);
                e.point(1, &Pos::sample);
                // Points 0 and 2 give the focal law, or the angle on a sectorial scan, and points
                // 0 and 1 the samples, the same pairing of points as in the box case.
                e.focalLaw(0);
                e.focalLaw(2);
                break;
            case CursorType::Hyperbolic:
                e.point(0, &Pos::zUser);
                e.point(0, &Pos::scanEncoderUser);
                break;
            case CursorType::FrameExtractor:
                e.point(0, &Pos::scanEncoderUser);
                e.point(0, &Pos::scanFrame);
                break;
            case CursorType::IFTGate:
                // These rows are leaves of the scan, not of the cursor's points, so this case
                // needs the scan itself and not just its type.
                e.child(scan->ift().iftGateStart());
                e.child(scan->ift().iftGateRange());
                e.child(scan->ift().iftGateThreshold());
                break;
            // Other types, among them the TCG, DAC and DGS cursors, get no rows under the position
            // heading.
            default:
                break;
            }
        }
        // Stands outside the scan test, so a cursor whose view has no scan can still be deleted
        // from the panel. It has no ">" and so ends the last group.
        list << filePrefix + QStringLiteral("/action/cursordelete/@");
    } catch (const zel::param::Param::BadCastException&) {
        zel::logger::error(QStringLiteral("Bad cast in CursorContent"));
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("MenuBuilder::menuCursor: ") + e.message());
    }
    return list;
}
