// The measurement leaves a cursor publishes into its file's
// "measurementsPool": its peak measurements and the distances to the other
// cursors of its kind on the same view. The names are stored data: layouts
// save them and find the leaves again by them.
#include "views/draw/cursors/yviewcursor.h"

#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursormeasurementleaves.h"

#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/leafmeasurementdiff.h"
#include "enums/viewenums.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leafref.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "ylib/logger.h"

using zel::param::Leaf;
using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;
using VT = zel::enums::View2dType;

namespace {

// Lists a cursor's readings as leaves of the file's shared pool and takes them out again. The work
// is normally put off: a callback registered with the pool later runs the rebuild, which clears
// the old leaves, adds the cursor's own peak rows, then the pair rows, and sorts the pool. The
// leaves added here are remembered in mMeasurements, and clearing works from that list, so leaves
// of other cursors in the same pool stay. Pool changes run inside a Transaction and between
// beginChildrenChange and endChildrenChange, which has to be reached on the error path too.
const QString kDepth = cursormeasurements::depthMark();
const QString kTrueDepth = cursormeasurements::trueDepthMark();
const QString kPath = cursormeasurements::pathMark();
const QString kSurface = cursormeasurements::surfaceMark();

// The leaf of a point that a measurement row compares.
using PointLeaf = Leaf* (*)(CursorPos*);
// A lambda without captures converts to the plain function pointer PointLeaf, and the stated
// return type turns the differing leaf classes into Leaf*, so one table can hold them all.
#define POINT_LEAF(name) [](CursorPos* p) -> Leaf* { return p->name(); }

using cursormeasurements::addDifference;
using cursormeasurements::addReference;
using cursormeasurements::readingWord;

// Scrolling views get no amplitude rows in the rebuild.
bool isScrollingViewType(int type)
{
    // The range test relies on the enum keeping the scrolling types contiguous from ScrollingBScan
    // to ScrollingTOFD; ScrollingThicknessBScan is tested by itself.
    return type == VT::ScrollingThicknessBScan || (type >= VT::ScrollingBScan && type <= VT::ScrollingTOFD);
}

// Cursors of these kinds are compared with one another point to point along their view axes, while
// gates are compared by peak and flank.
bool isPairedCartesianType(int type)
{
    return type == zel::enums::CursorType::Cartesian || type == zel::enums::CursorType::CartesianExtractor
        || type == zel::enums::CursorType::Hyperbolic;
}

} // namespace

// Replaces the present entries by a promise: the pool keeps the callback under the session cursor
// as its key, and the same key later cancels it.
void YViewCursor::deferMeasurementList()
{
    Transaction guard;
    // Has to come before the new registration: it cancels an earlier one and resets
    // mDeferredMeasurements, which would otherwise undo the assignment below.
    clearMeasurements();
    Cursor* cursor = sessionCursor();
    // The pool may hold the callback longer than this object lives; the QPointer then reads null
    // and the callback does nothing.
    QPointer<YViewCursor> self(this);
    file()->measurementsPool()->deferEntries(cursor, [self] {
        if (self)
            self->rebuildMeasurementList();
    });
    // Set once the registration succeeded, so an exception from it leaves no key to cancel.
    mDeferredMeasurements = cursor;
}

// Asking for the count ends the wait: entries still deferred are made first, since the list is
// empty until the rebuild has run.
int YViewCursor::measurementCount() const
{
    Transaction guard(true);
    if (mDeferredMeasurements)
        file()->measurementsPool()->ensureChildrenMade();
    return mMeasurements.size();
}

// Undoes both states a cursor can be in, entries still waiting and entries already made. Calling
// it with neither is harmless and leaves the pool untouched.
void YViewCursor::clearMeasurements()
{
    if (mDeferredMeasurements) {
        Transaction guard;
        // The member is emptied before the pool is called, so it stays null even if the cancelling
        // throws. A rebuild started by the deferred callback also passes here, which is how the
        // cursor stops counting as waiting.
        const QObject* waiting = std::exchange(mDeferredMeasurements, nullptr);
        file()->measurementsPool()->cancelDeferredEntries(waiting);
    }
    // Nothing to take out: the file-wide pool is left unmarked.
    if (mMeasurements.isEmpty())
        return;
    Transaction guard;
    zel::param::ParamList* pool = file()->measurementsPool();
    pool->beginChildrenChange();
    try {
        // The pool or a removal elsewhere may have dealt with a leaf already: one that is deleted,
        // on death row or under another parent is passed over, and just the pool's present
        // children are removed.
        for (const QPointer<Leaf>& leaf : qAsConst(mMeasurements)) {
            if (leaf && !leaf->isOnDeathRow() && leaf->parentParam() == pool)
                pool->removeChild(leaf.data());
        }
    } catch (...) {
        // The list is dropped on failure as well, and the change is closed before the exception
        // travels on, or the pool would stay in its changing state.
        mMeasurements.clear();
        pool->endChildrenChange();
        throw;
    }
    mMeasurements.clear();
    pool->endChildrenChange();
}

// Makes the full set of entries anew, so it may be called repeatedly. A zel::Exception ends in the
// log and does not reach the caller; other exceptions pass through.
void YViewCursor::rebuildMeasurementList()
{
    try {
        // One change of the pool: its clearing, the new leaves and the sort
        // are validated and committed once, and the pool's watchers hear of
        // it once.
        Transaction batch;
        // Old leaves go first, because the new ones carry the same names.
        clearMeasurements();
        zel::param::ParamList* pool = nullptr;
        {
            Transaction guard;
            Cursor* cursor = sessionCursor();
            pool = file()->measurementsPool();
            const int kind = cursor->cursorType()->value().toInt();
            // The peak sign tells the peak from the cursor's own point or points. A one-point
            // cursor with short name A that is not of a paired kind gets "A %FSH"; a Cartesian
            // one, or one with several points, gets "A ^ %FSH". The stored name is "ApeakAmp" in
            // both cases.
            const QString mark
                = cursor->points()->count() == 1 && !isPairedCartesianType(kind) ? QString() : QStringLiteral(" ^");
            const QString s = cursor->shortName()->value().value();
            zel::session::Peak* peak = cursor->peak();
            const bool scrolling = isScrollingViewType(mView->viewType());
            // Levels against a reference are listed for these three kinds, and then just outside
            // scrolling views.
            const bool referenced = mCursorType == zel::enums::CursorType::Gate
                || mCursorType == zel::enums::CursorType::DACCursor || mCursorType == zel::enums::CursorType::DGSCursor;
            pool->beginChildrenChange();
            try {
                if (!scrolling) {
                    mMeasurements.append(addReference<zel::datatype::Amplitude>(
                        pool, s + QStringLiteral("peakAmp"), s + mark + QStringLiteral(" %FSH"), peak->amplitude()));
                    if (referenced) {
                        mMeasurements.append(addReference<zel::datatype::Percent>(pool, s + QStringLiteral("peakAmpRef"),
                            s + mark + QStringLiteral(" %REF"), peak->refAmplitude()));
                        mMeasurements.append(addReference<zel::datatype::Gain>(pool, s + QStringLiteral("peakAmpRefDb"),
                            s + mark + QStringLiteral(" dB REF"), peak->refDb()));
                    }
                }
                // The remaining four rows do not depend on the view type or the cursor kind.
                mMeasurements.append(addReference<zel::datatype::Position>(pool,
                    s + QStringLiteral("peakDepthNonCorr"), s + mark + QLatin1Char(' ') + kDepth, peak->zUser()));
                // This row refers to the text form of the true depth, hence the QString leaf type;
                // the pair rows use trueDepthValue instead.
                mMeasurements.append(addReference<zel::BaseType<QString>>(pool, s + QStringLiteral("peakDepthCorr"),
                    s + mark + QLatin1Char(' ') + kTrueDepth, peak->trueDepthString()));
                mMeasurements.append(addReference<zel::datatype::TravelLength>(
                    pool, s + QStringLiteral("peakMP"), s + mark + QLatin1Char(' ') + kPath, peak->metalPath()));
                mMeasurements.append(addReference<zel::datatype::Position>(
                    pool, s + QStringLiteral("peakSurface"), s + mark + QLatin1Char(' ') + kSurface, peak->xUser()));
            } catch (...) {
                pool->endChildrenChange();
                throw;
            }
            pool->endChildrenChange();
        }
        // Called after the block above has closed its children change, since the pair rows open
        // their own.
        addPairMeasurements();
        Transaction guard;
        // Sorting comes last so that the pair rows are placed too. It orders the whole pool,
        // including the leaves of other cursors.
        pool->sortChildrenByName();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Can't create measures for cursor: ") + e.message());
    }
}

// Gates get nine differences per other gate of the same view, four of them from the flanks; paired
// kinds get the distances between first points along both view axes. Other kinds get nothing. A
// missing session child is taken as a cursor already removed and ends the work silently.
void YViewCursor::addPairMeasurements()
{
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        const QString view = cursor->ownerView()->value().value();
        // A cursor whose entries still wait makes the pair itself, as the
        // one initialised last always has.
        const zel::config::File::MeasurementsPool* waiting = file()->measurementsPool();
        QList<Cursor*> others;
        // With A and B both waiting, the rebuild of A leaves B out; when B is rebuilt, A no longer
        // waits and B adds the pair. The pair is thus listed once.
        for (zel::param::Param* child : mView->session()->cursors()->children()) {
            auto* other = dynamic_cast<Cursor*>(child);
            if (other && !waiting->entriesDeferred(other))
                others.append(other);
        }
        if (mCursorType == zel::enums::CursorType::Gate) {
            auto* gate = dynamic_cast<zel::session::Gate*>(cursor);
            if (!gate)
                return;
            zel::param::ParamList* pool = file()->measurementsPool();
            const QString s = cursor->shortName()->value().value();
            struct Row
            {
                // Forms the end of the stored name: gates A and B with stem peakMP give
                // "A-BpeakMP". Changing a stem would keep saved layouts from finding the leaf,
                // whereas the text is for display.
                const char* stem;
                QString text;
                enum { Amplitude, Position, TravelLength } kind;
                // Chooses the point read on both gates: the flank when true, the peak when false.
                bool flank;
                PointLeaf leaf;
            };
            const Row rows[] = {
                { "peakAmp", QStringLiteral(" ^ %"), Row::Amplitude, false, POINT_LEAF(amplitude) },
                { "peakDepthNonCorr", QStringLiteral(" ^ ") + kDepth, Row::Position, false,
                    POINT_LEAF(zUser) },
                { "peakDepthCorr", QStringLiteral(" ^ ") + kTrueDepth, Row::Position, false,
                    POINT_LEAF(trueDepthValue) },
                { "peakMP", QStringLiteral(" ^ ") + kPath, Row::TravelLength, false, POINT_LEAF(metalPath) },
                { "peakSurface", QStringLiteral(" ^ ") + kSurface, Row::Position, false, POINT_LEAF(xUser) },
                { "flankDepthNonCorr", QStringLiteral(" / ") + kDepth, Row::Position, true,
                    POINT_LEAF(zUser) },
                { "flankDepthCorr", QStringLiteral(" / ") + kTrueDepth, Row::Position, true,
                    POINT_LEAF(trueDepthValue) },
                { "flankMP", QStringLiteral(" / ") + kPath, Row::TravelLength, true, POINT_LEAF(metalPath) },
                { "flankSurface", QStringLiteral(" / ") + kSurface, Row::Position, true, POINT_LEAF(xUser) },
            };
            pool->beginChildrenChange();
            try {
                for (Cursor* other : others) {
                    // The class alone does not settle the kind, so the stored cursor type is
                    // checked as well. The comparison with mName keeps the gate from being paired
                    // with itself.
                    auto* otherGate = dynamic_cast<zel::session::Gate*>(other);
                    if (!otherGate || other->cursorType()->value().toInt() != zel::enums::CursorType::Gate
                        || other->ownerView()->value().value() != view || other->objectName() == mName)
                        continue;
                    const QString os = other->shortName()->value().value();
                    // The smaller name goes first, so the pair has one name whichever gate is
                    // rebuilt: B meeting A and A meeting B both give "A-B".
                    const QString prefix = QString::compare(s, os) < 0 ? s + QLatin1Char('-') + os
                                                                       : os + QLatin1Char('-') + s;
                    for (const Row& row : rows) {
                        Leaf* a = row.leaf(
                            row.flank ? otherGate->flank() : static_cast<CursorPos*>(otherGate->peak()));
                        Leaf* b = row.leaf(row.flank ? gate->flank() : static_cast<CursorPos*>(gate->peak()));
                        const QString name = prefix + QLatin1String(row.stem);
                        const QString display = prefix + row.text;
                        if (row.kind == Row::Amplitude)
                            mMeasurements.append(addDifference<zel::datatype::Amplitude>(pool, name, display, a, b));
                        else if (row.kind == Row::Position)
                            mMeasurements.append(addDifference<zel::datatype::Position>(pool, name, display, a, b));
                        else
                            mMeasurements.append(addDifference<zel::datatype::TravelLength>(pool, name, display, a, b));
                    }
                }
            } catch (...) {
                pool->endChildrenChange();
                throw;
            }
            pool->endChildrenChange();
        } else if (isPairedCartesianType(mCursorType)) {
            // This cursor's axes decide which distances are made; the other cursor's axes are not
            // consulted.
            const zel::cursor::AxisPair axes = cursor->axes();
            CursorPos* mine = (*cursor->points())[0];
            for (Cursor* other : others) {
                // A cursor without points is skipped because its first point is read next.
                if (!isPairedCartesianType(other->cursorType()->value().toInt())
                    || other->ownerView()->value().value() != view || other->objectName() == mName
                    || other->points()->count() < 1)
                    continue;
                CursorPos* theirs = (*other->points())[0];
                // Each call opens its own children change and logs its own zel::Exception, so a
                // failure along one axis does not cost the other axis its row.
                addMeasurementDiff(axes.horizontal.kind(), mine, theirs);
                addMeasurementDiff(axes.vertical.kind(), mine, theirs);
            }
        }
    } catch (const zel::param::ChildNotFoundException&) {
        // The session cursor is gone: no differences to list.
    }
}

// Turns an axis kind into one or two distance rows between two points and adds those the pool does
// not have yet. Names and operands are put in name order first, so the result does not depend on
// which cursor asks.
void YViewCursor::addMeasurementDiff(int axis, CursorPos* mine, CursorPos* other)
{
    try {
        Transaction guard;
        zel::param::ParamList* pool = file()->measurementsPool();
        const QString mineName = mine->myCursor()->shortName()->value().value();
        const QString otherName = other->myCursor()->shortName()->value().value();
        // With mine named C2 and other named C1, first is the other point and the labels read C1
        // then C2; the points are swapped together with their names.
        const bool mineFirst = QString::compare(mineName, otherName) < 0;
        CursorPos* first = mineFirst ? mine : other;
        CursorPos* second = mineFirst ? other : mine;
        QString l1 = mineFirst ? mineName : otherName;
        QString l2 = mineFirst ? otherName : mineName;
        QString n = l1;
        // A peak or a flank is no point of its cursor; its mark tells which.
        const auto mark = [](CursorPos* pos, QString& name, QString& label) {
            // An index other than -1 is an ordinary point of the cursor, whose name and label stay
            // bare.
            if (pos->index() != -1)
                return;
            const bool peak = pos->className().contains(QLatin1String("Peak"));
            name += peak ? QStringLiteral("peak") : QStringLiteral("flank");
            label += peak ? QStringLiteral("^") : QStringLiteral("/");
        };
        mark(first, n, l1);
        // The order matters, as the stored name takes words and the label takes signs. For the
        // peak of A and the flank of B, the name grows from "Apeak" to "Apeak-B" to
        // "Apeak-Bflank", while the labels become "A^" and "B/". Marking the second point earlier
        // would put its word before the dash and its sign into the name.
        n += QLatin1Char('-') + l2;
        mark(second, n, l2);

        // Selects the datatype of the difference leaf, a template argument that has to be fixed at
        // compile time and so needs the switch further down.
        enum Kind { Pos, Path, Amp, Index };
        struct Row
        {
            const char* stem;
            QString text;
            Kind kind;
            PointLeaf leaf;
        };
        const QString dist = QLatin1Char(' ') + readingWord("Dist");
        QList<Row> rows;
        switch (axis) {
        case zel::enums::Axis::X:
            rows = { { "distSurface", dist + QLatin1Char(' ') + kSurface, Pos, POINT_LEAF(xUser) } };
            break;
        case zel::enums::Axis::Y:
            rows = { { "distY", dist + QStringLiteral(" Y"), Pos, POINT_LEAF(yUser) } };
            break;
        // Depth is the one axis with two rows, the plain and the true depth.
        case zel::enums::Axis::Z:
            rows = { { "distDepthNonCorr", dist + QLatin1Char(' ') + kDepth, Pos, POINT_LEAF(zUser) },
                { "distDepthCorr", dist + QLatin1Char(' ') + kTrueDepth, Pos, POINT_LEAF(trueDepthValue) } };
            break;
        case zel::enums::Axis::FocalLaw:
            rows = { { "distFL", dist + QStringLiteral(" FL"), Index, POINT_LEAF(focalLaw) } };
            break;
        case zel::enums::Axis::MetalPath:
            rows = { { "distMP", dist + QLatin1Char(' ') + kPath, Path, POINT_LEAF(metalPath) } };
            break;
        case zel::enums::Axis::Amplitude:
            rows = { { "distAmp", dist + QStringLiteral(" %"), Amp, POINT_LEAF(amplitude) } };
            break;
        // Both scan axis kinds read the same encoder leaf and share one stem, so they lead to the
        // same stored name.
        case zel::enums::Axis::ScanEncoder:
        case zel::enums::Axis::Frame:
            rows = { { "distScan", dist + QStringLiteral(" Scan"), Pos, POINT_LEAF(scanEncoderUser) } };
            break;
        case zel::enums::Axis::IndexEncoder:
            rows = { { "distIndex", dist + QStringLiteral(" Index"), Pos, POINT_LEAF(indexEncoderUser) } };
            break;
        default:
            // An axis with no row is reported and left before the pool's children change is
            // opened, so there is nothing to close.
            zel::logger::fatal(QStringLiteral("addMeasurementDiff: no distance measurement along axis %1").arg(axis));
            return;
        }
        pool->beginChildrenChange();
        try {
            for (const Row& row : qAsConst(rows)) {
                const QString name = n + QLatin1String(row.stem);
                // A leaf of this name may already exist, for example from the other cursor of the
                // pair. It is not added to mMeasurements, so clearing this cursor does not remove
                // it.
                if (pool->hasChild(name))
                    continue;
                const QString display = l1 + QLatin1Char('-') + l2 + row.text;
                Leaf* a = row.leaf(first);
                Leaf* b = row.leaf(second);
                switch (row.kind) {
                case Pos:
                    mMeasurements.append(addDifference<zel::datatype::Position>(pool, name, display, a, b));
                    break;
                case Path:
                    mMeasurements.append(addDifference<zel::datatype::TravelLength>(pool, name, display, a, b));
                    break;
                case Amp:
                    mMeasurements.append(addDifference<zel::datatype::Amplitude>(pool, name, display, a, b));
                    break;
                case Index:
                    mMeasurements.append(addDifference<zel::datatype::IntegerIndex>(pool, name, display, a, b));
                    break;
                }
            }
        } catch (...) {
            // Closes the change before the exception goes to the outer handler, which logs it.
            // Rows added before the failure remain in mMeasurements and are taken out by the next
            // clearing.
            pool->endChildrenChange();
            throw;
        }
        pool->endChildrenChange();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("addMeasurementDiff: ") + e.message());
    }
}
