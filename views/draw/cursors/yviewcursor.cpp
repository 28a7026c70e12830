/*
 * Keeps a drawn cursor of a 2D view in step with its counterpart in the session tree, which holds
 * the names, the axes and the points. Mouse moves and steps are turned from pixels into axis
 * values and written to the tree's points. The tree's change notices come back through a breaker
 * into takeIn, which reads the positions again and asks the view for new data, a new search or a
 * mere repaint. Methods reach the tree node through sessionCursor, which looks it up by mName and
 * remembers it. Drawing works from mPixelPos and the labels, so placeOnFirstPoint and
 * rebuildPosWidgets have to fill these beforehand.
 */
#include "views/draw/cursors/yviewcursor.h"

#include "views/draw/cursors/axislines.h"
#include "views/draw/cursors/cursorhost.h"
#include "views/draw/cursors/cursorzones.h"
#include "views/draw/cursors/sessioncursorfactory.h"
#include "views/draw/cursors/ysinglepositiondisplay.h"
#include "views/draw/viewdatapoint.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"

#include "config/file.h"
#include "config/filelist.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "enums/catalogue.h"
#include "enums/viewenums.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/cursors/peak.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/appsetupvalues.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"
#include "ylib/logonce.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>

using zel::param::Transaction;
using zel::session::Cursor;
using zel::session::CursorPos;
using VT = zel::enums::View2dType;

namespace {

const QString kSlot = QStringLiteral("YViewCursor::");

// The pointer's value on an axis that counts whole beams or frames, brought
// to the index of the band under it: each index is drawn over a band centred
// on it, and the axis itself truncates what it is given, which would pick
// the band below on the lower half of each band. Halves go away from zero,
// as the frame of an encoder position rounds. A time-based scan encoder
// counts frames too; an encoded one rounds to its frame on its own.
double bandUnderPointer(const zel::cursor::Axis& axis, CursorPos& pos, double v)
{
    const int kind = axis.kind();
    // A pointer at 6.6 lies in the band centred on 7, which runs from 6.5 to 7.5, so 7 is passed
    // on; truncation would give 6.
    if (kind == zel::enums::Axis::FocalLaw || kind == zel::enums::Axis::Frame)
        return std::round(v);
    if (kind == zel::enums::Axis::ScanEncoder || kind == zel::enums::Axis::IndexEncoder) {
        const zel::param::Leaf* leaf = axis.leafOf(pos);
        if (leaf && leaf->unit() == zel::param::UnitFrame)
            return std::round(v);
    }
    return v;
}

// The number a short name ends with, as "([0-9]+)$" finds it (a final line
// break is passed over, as "$" does), 0 for none: read for every cursor of
// the session each time one is named, so without a pattern match.
int trailingNumber(const QString& name)
{
    int end = name.size();
    if (end > 0 && name.at(end - 1) == QLatin1Char('\n'))
        --end;
    // Walks back from the end over the digits: "C12" has end 3 and stops at start 1, leaving "12".
    // A name without final digits gives start equal to end, and the loop below then yields 0. Only
    // the characters 0 to 9 count, not the digits of other scripts.
    int start = end;
    while (start > 0 && name.at(start - 1) >= QLatin1Char('0') && name.at(start - 1) <= QLatin1Char('9'))
        --start;
    // Read in place: every cursor of the file is read for each one made.
    // A number beyond int reads as none, as a failed conversion would.
    qint64 number = 0;
    for (int i = start; i < end; ++i) {
        number = number * 10 + (name.at(i).unicode() - '0');
        // Tested after each digit, so number is at most the largest int before it is multiplied by
        // ten, and the qint64 itself can't overflow however long the run of digits is.
        if (number > std::numeric_limits<int>::max())
            return 0;
    }
    return int(number);
}

// The number a cursor of that kind in a list ends its short name with; 0 for
// anything else.
int kindNumber(const zel::param::Param* child, int type)
{
    auto* other = dynamic_cast<const Cursor*>(child);
    // The cast gives null for a null child as well as for one of another class, so both read as 0
    // and don't disturb the search for the largest number.
    if (!other || other->cursorType()->value().toInt() != type)
        return 0;
    return trailingNumber(other->shortName()->value().value());
}

// Indexed by the value of the cursor type: index 0 gives "M", index 6 gives "BX". The order is
// therefore fixed by the enumeration, and a new type needs its entry at its own index.
// shortNamePrefix takes its upper bound from the size of this table.
const char* const kPrefixes[] = {"M", "C", "c", "A", "FH", "G", "BX", "AB", "CB", "H", "F", "E", "TCG", "DAC", "DGS",
    "I", "CH"};

// Unless locked, and when it differs: written (the setter stamps it and
// marks it affected).
template <class L, class V> void writeLeaf(L* leaf, const V& value)
{
    if (!leaf->isLocked() && !(leaf->value() == value))
        leaf->setValue(value);
}

bool isMergedViewType(int type)
{
    // Decides whether mergedViewOffset shifts a mouse value. The merged end views are not in this
    // set, so their values stay unshifted.
    return type == VT::MergedCScan || type == VT::MergedTop || type == VT::MergedSide
        || type == VT::MergedCScanEncoded || type == VT::MergedTopEncoded;
}

} // namespace

// Makes the record and its session cursor together, or neither. The session cursor is named,
// created and given its point count in one transaction; the signals are connected after that
// commit. When a step throws, the handler has to undo the work itself, since C++ runs no
// destructor of this class for an object whose constructor failed.
YViewCursor::YViewCursor(int layoutId, CursorHost* view, const zel::cursor::AxisPair& axes,
    const zel::enums::CursorType::E& cursorType, int nbPoints, bool isAnnotation, const QString& className,
    bool selectable)
    : QObject(view)
    , mCursorType(cursorType)
    , mView(view)
    , mIsAnnotation(isAnnotation)
    , mNbPoints(nbPoints)
    , mSelectable(selectable)
{
    // Both checks come before the breaker and the session cursor are made, so a throw here leaves
    // nothing to undo.
    if (!view)
        throw zel::Exception(QStringLiteral("YViewCursor: no view"), zel::Exception::SeverityFatal);
    if (!SessionCursorFactory::isSessionClass(className))
        throw zel::Exception(QStringLiteral("YViewCursor: unknown session class \"%1\"").arg(className),
            zel::Exception::SeverityFatal);
    mTargetHalfSize = int(AppSetupValues::instance().cursorSetup.targetPixelSize);
    {
        Transaction guard;
        mPointsPosBreaker = new zel::param::Breaker(nullptr, QStringLiteral("mPointsPosBreaker"), false);
    }
    // Raised once the session cursor is in the list. A failure before that, for example in
    // viewEntry, then removes nothing from the list by name.
    bool created = false;
    try {
        Transaction guard;
        // The 2D entry is required before anything enters the tree.
        zel::session::View2dData* entry = mView->viewEntry();
        zel::param::ParamList* list = targetList();
        const QString word = mIsAnnotation ? QStringLiteral("annotation") : QStringLiteral("cursor");
        // Filled by freeName during its walk of the list and handed to setNames, where a value
        // other than 0 saves a second walk.
        int number = 0;
        mName = freeName(list, mView->viewName() + word, number);
        mBlinkTimer = new QTimer(this);
        createSessionCursor(list, className, layoutId, axes);
        created = true;
        setNames(mCursorType, number);
        Cursor* cursor = sessionCursor();
        // A negative count is brought to 0 first; converted directly, -1 would become 4294967295
        // points.
        cursor->pointQty()->setValue(zel::BaseType<unsigned int>(unsigned(qMax(0, mNbPoints))));
        Transaction::finish();
        // Connected once the first count is committed: the view places the
        // cursor and searches it once it joins (YViewCursorManager::
        // initCursor); the commit's notice would take the points in again.
        cursor->pointQty()->connectAffectedTo(this, SLOT(nbPointsChanged()));
        const auto isEncoderKind = [](int kind) {
            return kind == zel::enums::Axis::Frame || kind == zel::enums::Axis::ScanEncoder
                || kind == zel::enums::Axis::IndexEncoder;
        };
        // True only when neither axis counts frames or encoder positions. A cursor on X and Z gets
        // true, one with Frame on either axis gets false. writeLeaf leaves a locked setting as it
        // is.
        const bool onEncoder = !isEncoderKind(axes.horizontal.kind()) && !isEncoderKind(axes.vertical.kind());
        writeLeaf(cursor->lockOnEncoder(), zel::BaseType<bool>(onEncoder));
        cursor->color()->connectAffectedTo(mView, SLOT(askForWidgetUpdate()));
        watchPoints();
        // A notice that comes after an update already took the move in
        // (the update resets the breaker) would only search again.
        connect(
            mPointsPosBreaker, &zel::param::Param::affected, this,
            [this] {
                // Several notices can be queued before the event loop delivers the first. That one
                // takes the move in and lowers the breaker, and the later ones find it lowered and
                // do nothing.
                if (pointsMovedSinceUpdate())
                    updateFromMovedPoints();
            },
            Qt::QueuedConnection);
        // Named with its class because virtual dispatch in a constructor doesn't reach a subclass:
        // an override such as the one of YSquareBox does not run here. Besides storing the axes,
        // the call builds the position labels of a one-point cursor.
        if (mNbPoints != 0)
            YViewCursor::setMoveProperties(axes);
        connect(mBlinkTimer, &QTimer::timeout, this, &YViewCursor::blinkTime);
        // The depth mode takes part in choosing the axis that the peak label shows, so a change of
        // it has to rebuild the labels.
        entry->options()->depthPathMode()->connectAffectedTo(this, SLOT(rebuildPosWidgets()));
    } catch (...) {
        // Nothing of a refused cursor stays in the tree.
        try {
            Transaction guard;
            // The filler is a lambda that holds this object's address. It has to be taken off
            // before the object disappears, as the session cursor could otherwise call into freed
            // memory.
            if (auto* found = static_cast<Cursor*>(mFoundCursor.data()))
                found->setRawPeakFiller(nullptr);
            if (created) {
                zel::param::ParamList* list = targetList();
                if (list->hasChild(mName))
                    list->removeChild((*list)[mName]);
            }
            // The breaker was made with a null parent, so no parent deletes it and both this
            // handler and the destructor do it by hand.
            delete mPointsPosBreaker;
            mPointsPosBreaker = nullptr;
            Transaction::finish();
        } catch (const zel::Exception& e) {
            zel::logger::warn(QStringLiteral("~YViewCursor: Can't delete zel::session::Cursor: ") + e.message());
        }
        throw;
    }
}

// Takes the labels down first, then the measurements, then the session cursor on whose point the
// labels were built. The last two steps have their own handlers: an exception must not leave a
// destructor, and a failure with the measurements must not keep the session cursor from being
// removed.
YViewCursor::~YViewCursor()
{
    for (YSinglePositionDisplay*& label : mPosDisplays) {
        delete label;
        label = nullptr;
    }
    try {
        clearMeasurements();
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("~YViewCursor: Can't delete measurements: ") + e.message());
    } catch (...) {
        zel::logger::warn(QStringLiteral("~YViewCursor: Can't delete measurements, UNKNOWN EXCEPTION"));
    }
    // Its own transaction: the session cursor goes whatever the rest of the
    // change set holds.
    try {
        Transaction guard;
        if (auto* found = static_cast<Cursor*>(mFoundCursor.data()))
            found->setRawPeakFiller(nullptr);
        delete mPointsPosBreaker;
        mPointsPosBreaker = nullptr;
        zel::param::ParamList* list = targetList();
        if (list->hasChild(mName))
            list->removeChild((*list)[mName]);
        Transaction::finish();
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("~YViewCursor: Can't delete zel::session::Cursor: ") + e.message());
    } catch (...) {
        zel::logger::warn(QStringLiteral("~YViewCursor: Can't delete zel::session::Cursor, UNKNOWN EXCEPTION"));
    }
    // Deleting a child QObject by hand also takes it off its parent's list, so the QObject
    // destructor doesn't delete the timer a second time.
    delete mBlinkTimer;
    mBlinkTimer = nullptr;
}

// --- the tree ---

zel::config::File* YViewCursor::file() const
{
    return mView->file();
}

// Never returns null. A name that finds nothing, or something that is not a Cursor, ends in
// ChildNotFoundException, so callers use the result untested but have to be ready for the
// exception.
Cursor* YViewCursor::sessionCursor() const
{
    Transaction guard(true);
    // Still the one the name finds while it keeps its name and its place in
    // a list; one being removed is looked up again, as before.
    if (zel::param::Param* known = mFoundCursor.data()) {
        // The static cast holds because adoptSessionCursor, which fills mFoundCursor, takes a
        // Cursor. Each test guards a way for the remembered node to go stale: taken out of its
        // list, being removed or destroyed, or renamed.
        if (known->parentParam() && !known->isOnDeathRow() && !known->isDying() && known->objectName() == mName)
            return static_cast<Cursor*>(known);
    }
    zel::param::Param* found = mView->session()->findCursorOrAnnotation(mName);
    auto* cursor = dynamic_cast<Cursor*>(found);
    if (!cursor)
        throw zel::param::ChildNotFoundException(mName);
    adoptSessionCursor(cursor);
    return cursor;
}

// Moves the raw peak filler from the node known so far to the new one, so that at most one of the
// two calls fillRawPeak here. Adopting the same node again leaves the filler alone.
void YViewCursor::adoptSessionCursor(Cursor* cursor) const
{
    // The cursor of this name is the one whose raw peak takes this record's
    // results; one it replaced no longer asks.
    if (auto* previous = static_cast<Cursor*>(mFoundCursor.data()); previous != cursor) {
        if (previous && !previous->isDying())
            previous->setRawPeakFiller(nullptr);
        auto* self = const_cast<YViewCursor*>(this);
        // The const look-up leads here, but the filler has to change this record, hence the
        // const_cast. The lambda keeps a bare pointer and doesn't prolong the object's life.
        cursor->setRawPeakFiller([self](zel::session::Peak* raw) { self->fillRawPeak(raw); });
    }
    mFoundCursor = cursor;
}

// Creation, numbering and removal all go through this choice. mIsAnnotation must keep its value
// for the object's whole life, or the destructor would search the other list and leave the session
// cursor behind.
zel::param::ParamList* YViewCursor::targetList() const
{
    zel::session::Session* session = mView->session();
    return mIsAnnotation ? static_cast<zel::param::ParamList*>(session->annotations())
                         : static_cast<zel::param::ParamList*>(session->cursors());
}

void YViewCursor::createSessionCursor(
    zel::param::ParamList* list, const QString& className, int layoutId, const zel::cursor::AxisPair& axes)
{
    // The begin and the end of the change must pair on every path, so the handler below ends it
    // before it rethrows.
    list->beginChildrenChange();
    Cursor* cursor = nullptr;
    try {
        cursor = SessionCursorFactory::create(className, list, mName, layoutId, mCursorType, axes, mView->viewName());
    } catch (...) {
        list->endChildrenChange();
        throw;
    }
    list->endChildrenChange();
    // Tested after the change is closed, so that this throw too leaves the list's begin and end
    // paired.
    if (!cursor)
        throw zel::Exception(QStringLiteral("YViewCursor: unknown session class \"%1\"").arg(className),
            zel::Exception::SeverityFatal);
    // Known from the start: the first look-up by name would walk the list.
    adoptSessionCursor(cursor);
}

// Gives an empty string for a type outside the table instead of reading past its end; setNames
// then produces a short name that is just a number, such as "8".
QString YViewCursor::shortNamePrefix(int cursorType)
{
    if (cursorType < zel::enums::CursorType::Master
        || cursorType >= int(sizeof(kPrefixes) / sizeof(kPrefixes[0])))
        return QString();
    return QLatin1String(kPrefixes[cursorType]);
}

// Gives two independent numbers. The object name takes the lowest free number behind the prefix,
// while the short name's number is one above the largest in use for this cursor type. With object
// numbers 1, 2 and 4 taken and short names BX2 and BX7, the name ends with 3 and number becomes 8.
QString YViewCursor::freeName(zel::param::ParamList* list, const QString& prefix, int& number) const
{
    // One walk of the list for both: a sheet's cursors are made one after
    // another, and a look-up of every candidate name and a second walk for
    // the number read the whole list two or three times for each.
    QVarLengthArray<int, 8> taken;
    int largest = 0;
    for (zel::param::Param* child : list->children()) {
        const QString name = child->objectName();
        if (name.size() > prefix.size() && name.startsWith(prefix)) {
            // Only the name a candidate would be: "cursor07" is not "cursor7".
            const QStringRef digits = name.midRef(prefix.size());
            bool ok = false;
            const int n = digits.toInt(&ok);
            if (ok && n > 0 && QString::number(n) == digits)
                taken.append(n);
        }
        // Counted for each child, whatever its prefix: object names start with the view's name,
        // while short names are numbered through the whole list.
        largest = qMax(largest, kindNumber(child, mCursorType));
    }
    number = largest + 1;
    std::sort(taken.begin(), taken.end());
    // With 1, 2, 4 in order, free goes from 1 to 2 to 3 and stops at 4. This needs the sorted
    // list; a repeated number is below free by then and is passed over.
    int free = 1;
    for (int n : taken) {
        if (n == free)
            ++free;
        else if (n > free)
            break;
    }
    return prefix + QString::number(free);
}

void YViewCursor::setNames(const zel::enums::CursorType::E& type, int number)
{
    Transaction guard;
    zel::param::ParamList* list = targetList();
    // A number of 0 asks for the next one of that type. The walk includes this cursor itself if it
    // already has the type and a numbered short name.
    if (number == 0) {
        int largest = 0;
        for (zel::param::Param* child : list->children())
            largest = qMax(largest, kindNumber(child, type));
        number = largest + 1;
    }
    Cursor* cursor = sessionCursor();
    QString shortName;
    QString longName;
    // The long name is the inspector's own text once made: it is made in the
    // interface's language and stored as such, as a name typed would be.
    if (mIsAnnotation) {
        shortName = QStringLiteral("AN%1").arg(number);
        longName = QCoreApplication::translate("YViewCursor", "Annotation %1").arg(number);
    } else {
        shortName = QStringLiteral("%1%2").arg(shortNamePrefix(type)).arg(number);
        longName = QStringLiteral("%1 %2").arg(zel::enums::CursorType::Value(type).toUiString()).arg(number);
    }
    writeLeaf(cursor->shortName(), zel::BaseType<QString>(shortName));
    writeLeaf(cursor->longName(), zel::BaseType<QString>(longName));
}

// Ties the points of this cursor to points of other cursors that the view lists, so that they
// share a position on one axis. The other cursor may belong to another open file, which is why it
// is found through the file list and not through this view's session.
void YViewCursor::createDefaultLinks()
{
    Transaction guard;
    const QList<ViewPositionAxis> entries = mView->positionAxes();
    Cursor* cursor = sessionCursor();
    auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
    for (const ViewPositionAxis& entry : entries) {
        if (entry.flag)
            continue;
        auto* targetFile = static_cast<zel::config::File*>((*files)[entry.fileId]);
        auto* session = static_cast<zel::session::Session*>(targetFile->session());
        auto* target = dynamic_cast<Cursor*>(session->findCursorOrAnnotation(entry.cursorName));
        // An entry whose name finds no cursor is passed over, and the remaining entries are still
        // linked.
        if (!target)
            continue;
        CursorPos* targetPoint = (*target->points())[entry.first];
        const zel::cursor::Axis axis(entry.axisKind);
        // Every point of this cursor is linked to the same target point, on the one axis the entry
        // names.
        for (int i = 0; i < cursor->points()->count(); ++i)
            axis.link(*targetPoint, *(*cursor->points())[i]);
    }
}

// --- keeping in step with the tree ---

void YViewCursor::watchPoints()
{
    // Has to run again whenever the number of points changes. The old dependencies are dropped
    // first, so that leaves of points no longer in the list aren't watched and the remaining ones
    // aren't added twice. A leaf added to this watch must also be covered by pointsStamp, or
    // takeIn could take a repaint for enough after a move.
    Transaction guard;
    Cursor* cursor = sessionCursor();
    mPointsPosBreaker->removeAllDependencies();
    for (int i = 0; i < cursor->points()->count(); ++i) {
        CursorPos* p = (*cursor->points())[i];
        zel::param::Param* leaves[] = {p->xScan(), p->yScan(), p->zScan(), p->metalPath(), p->focalLaw(),
            p->amplitude(), p->angle(), p->indexEncoder(), p->scanEncoder()};
        for (zel::param::Param* leaf : leaves)
            mPointsPosBreaker->addDependency(leaf);
    }
    mPointsPosBreaker->addDependency(cursor->isExtractor());
}

void YViewCursor::nbPointsChanged()
{
    zel::logger::logExceptions(kSlot + QStringLiteral("nbPointsChanged"), [this] {
        // The watch is renewed before the update, because takeIn lowers the breaker: whatever the
        // rewiring raises is then settled by the same update.
        watchPoints();
        updateFromParamSys();
    });
}

void YViewCursor::updateFromParamSys()
{
    zel::logger::logExceptions(kSlot + QStringLiteral("updateFromParamSys"), [this] { takeIn(true); });
}

void YViewCursor::updateFromMovedPoints()
{
    zel::logger::logExceptions(kSlot + QStringLiteral("updateFromMovedPoints"), [this] { takeIn(false); });
}

// Picks the cheapest refresh that is still right. A cursor that changes the picture needs new
// data. For others a repaint is enough when the view has searched since the points last changed,
// unless searchAlways is set; otherwise the results are searched again. updateFromParamSys sets
// searchAlways, updateFromMovedPoints does not.
void YViewCursor::takeIn(bool searchAlways)
{
    Transaction guard;
    // Lowered as part of the update, so that notices still queued for the same move find nothing
    // left to take in.
    mPointsPosBreaker->setValue(zel::BaseType<bool>(false));
    setPosFromData();
    if (changesPicture())
        mView->refreshData();
    else if (!searchAlways && mView->cursorsSearchedSince(pointsStamp()))
        mView->askForWidgetUpdate();
    else
        mView->refreshCursorResults();
    ++mUpdates;
}

quint64 YViewCursor::pointsStamp() const
{
    // What the points' breaker watches (see watchPoints), and more of the
    // points: a wider watch only asks for a search more often.
    Cursor* cursor = sessionCursor();
    // The latest of the three decides, so a search counts as current only if it came after the
    // last change of the points, of the extractor flag and after mJoinedStamp.
    return std::max({ cursor->points()->subtreeChangeStamp(),
        cursor->isExtractor()->lastChangeStamp(false, false), mJoinedStamp });
}

bool YViewCursor::pointsMovedSinceUpdate() const
{
    // Starts as true so that a failed read counts as a move: one search too many costs time, one
    // too few would leave old results on the screen.
    bool moved = true;
    zel::logger::logExceptions(kSlot + QStringLiteral("pointsMovedSinceUpdate"), [&] {
        Transaction guard(true);
        moved = mPointsPosBreaker->value().value();
    });
    return moved;
}

void YViewCursor::updateGeometry() {}

// Called by takeIn on each update. The base does nothing here; subclasses such as YSquareBox
// override it to bring their drawn geometry up to the tree.
void YViewCursor::setPosFromData() {}

// With one point or none the request is dropped, so applyStep then moves the first point.
void YViewCursor::setLastPointActive(bool active)
{
    mLastPointActive = active && mNbPoints > 1;
}

// A failed look-up is logged and gives a default pair, so callers get axes to compare but can't
// tell from the result that the cursor was missing.
zel::cursor::AxisPair YViewCursor::moveProperties() const
{
    try {
        Transaction guard(true);
        return sessionCursor()->axes();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("unhandled error in void YViewCursor::moveProperties: ") + e.message());
    }
    return zel::cursor::AxisPair();
}

// The axes are stored before the labels are rebuilt, because rebuildPosWidgets reads them from the
// session cursor again. Exceptions of the parameter system are logged here and go no further, so a
// caller, the constructor included, doesn't learn of them.
void YViewCursor::setMoveProperties(const zel::cursor::AxisPair& axes)
{
    try {
        {
            Transaction guard;
            sessionCursor()->setAxes(axes);
        }
        YViewCursor::rebuildPosWidgets();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("unhandled error in void YViewCursor::setMoveProperties: ") + e.message());
    }
}

void YViewCursor::setVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    mView->askForWidgetUpdate();
}

QList<YViewCursor::HotZone> YViewCursor::hotZones() const
{
    // The copy is made under the lock, and the caller then walks its own list, which later changes
    // to mHotZones don't touch.
    QMutexLocker lock(&cursorMutex);
    return mHotZones;
}

bool YViewCursor::isBlinkTimerActive() const
{
    return mBlinkTimer && mBlinkTimer->isActive();
}

// --- drawing ---

QRgb YViewCursor::colorOf(int value)
{
    // Drops the alpha byte: 0xFF102030 becomes 0x102030.
    return zel::enums::Color::rgb(value) & 0xFFFFFF;
}

// Starts or stops the blink timer as well as choosing the colour, so blinking begins and ends with
// a draw and not when the setting changes. While mBlinkOn is set and the view's widget lacks the
// focus, mColor keeps its last value.
void YViewCursor::updateColor()
{
    Transaction guard(true);
    Cursor* cursor = sessionCursor();
    if (mIsCurrent && cursor->isBlinking()->value().value()) {
        if (!mBlinkTimer->isActive())
            mBlinkTimer->start(700);
    } else if (mBlinkTimer->isActive()) {
        mBlinkTimer->stop();
        // Lowered together with the timer, since nothing would flip it afterwards and the cursor
        // would stay in its blink phase.
        mBlinkOn = false;
    }
    if (!mBlinkOn)
        mColor = cursor->isCurrent()->value().value() ? colorOf(15) : colorOf(cursor->color()->value().toInt());
    else if (mView->widgetHasFocus())
        mColor = colorOf(15);
}

void YViewCursor::blinkTime()
{
    // Only flips the phase; the colour follows when updateColor runs in the next draw.
    mBlinkOn = !mBlinkOn;
}

// Drawing repeats, so a lasting failure would fill the log. The first text is the key: the same
// message from the same place, view and cursor is written once, while a different message gets its
// own entry.
void YViewCursor::logDrawFailure(const char* where, const QString& message) const
{
    const QString view = mView ? mView->viewName() : QString();
    zel::logger::logOnce(zel::logger::LevelError,
        QStringLiteral("%1|%2|%3|%4|%5")
            .arg(QLatin1String(where), view, mName, QString::number(mSerial), message),
        QStringLiteral("Failed in %1  : %2").arg(QLatin1String(where), message));
}

void YViewCursor::draw(QPainter* painter)
{
    painter->save();
    const AppSetupValues::CursorSetup& setup = AppSetupValues::instance().cursorSetup;
    mTargetHalfSize = int(setup.targetPixelSize);
    try {
        // A failure here costs only the colour: it is logged, and the cursor is still drawn with
        // the last one.
        updateColor();
    } catch (const zel::Exception& e) {
        logDrawFailure("YViewCursor::draw", e.message());
    }
    const int width = int(setup.lineWidth) * (mIsCurrent ? 2 : 1);
    painter->setPen(QPen(QColor(mColor), width, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    const int x = mPixelPos[0];
    const int y = mPixelPos[1];
    const bool lying = mView->isHorizontalOrientation();
    // With mOneLine set, a horizontal orientation keeps only the vertical line and any other
    // orientation only the horizontal one. Without it both are drawn as a cross.
    if (!(mOneLine && !lying))
        axislines::draw(painter, QLine(x, 0, x, bufferHeight()));
    if (!(mOneLine && lying))
        axislines::draw(painter, QLine(0, y, bufferWidth(), y));
    drawTarget(painter, x, y);
    if (mIsCurrent && setup.autoShowCurPos)
        drawPositionLabels(painter);
    painter->restore();
}

// Turns the first point into pixels and sets the one zone by which the mouse can take it. A cursor
// that was never positioned gives false and leaves the pixel position and the zones as they were.
// With a half size of 5 and the point at (100, 40), the zone is built from the corners (95, 35)
// and (105, 45).
bool YViewCursor::placeOnFirstPoint(zel::session::Cursor* cursor)
{
    if (!cursor->wasPositioned()->value().value())
        return false;
    pixelPosition((*cursor->points())[0], mPixelPos[0], mPixelPos[1]);
    const int x = mPixelPos[0];
    const int y = mPixelPos[1];
    const int d = mTargetHalfSize;
    mHotZones.clear();
    mHotZones.append(HotZone {GrabPointUnderPointer, cursorzones::rect(x - d, y - d, x + d, y + d), 0});
    return true;
}

// QPainter draws a rectangle's outline one pixel beyond its width and height, hence the final
// adjustment. With x at 100 and d at 5 the rectangle spans 95 to 104, is cut to a width of 9, and
// a one-pixel pen covers exactly 95 to 104.
void YViewCursor::drawTarget(QPainter* painter, int x, int y) const
{
    const int d = mTargetHalfSize;
    // Corners (x - d, y - d) and (x + d - 1, y + d - 1), both inclusive.
    painter->drawRect(QRect(QPoint(x - d, y - d), QPoint(x + d - 1, y + d - 1)).adjusted(0, 0, -1, -1));
}

// Slots 0 and 1 hold the horizontal and vertical position and are drawn on request; slot 2 holds
// the peak's value and is drawn whenever it exists. Empty slots are normal, as the base builds
// labels for one-point cursors only.
void YViewCursor::drawLabels(QPainter* painter, bool positions)
{
    for (int slot : {0, 1}) {
        if (positions && mPosDisplays[slot])
            mPosDisplays[slot]->Draw(painter);
    }
    if (mPosDisplays[2])
        mPosDisplays[2]->Draw(painter);
}

void YViewCursor::drawPositionLabels(QPainter* painter)
{
    for (YSinglePositionDisplay* label : mPosDisplays) {
        if (label)
            label->Draw(painter);
    }
}

void YViewCursor::readyPeakSearch()
{
    Transaction guard;
    // Called for its effect; the returned peak is not used.
    sessionCursor()->peak();
}

// Replaces the three labels of a one-point cursor. They are made for fixed axes, so a change of
// the axes or of the depth mode calls for new ones.
void YViewCursor::rebuildPosWidgets()
{
    if (mNbPoints != 1)
        return;
    zel::logger::logExceptions(kSlot + QStringLiteral("rebuildPosWidgets"), [this] {
        // Each slot is cleared as its label goes. If something below throws, the drawing methods
        // find empty slots instead of deleted labels.
        for (int slot : {2, 0, 1}) {
            delete mPosDisplays[slot];
            mPosDisplays[slot] = nullptr;
        }
        Transaction guard;
        Cursor* cursor = sessionCursor();
        zel::session::View2dData* entry = mView->viewEntry();
        const int extractor = mView->firstStepType();
        const int cumulator = mView->lastStepType();
        const int type = mView->viewType();
        const bool depthMode = entry->options()->depthPathMode()->value().toInt()
            == zel::enums::viewoptions::DepthAmplitude::DepthMode;
        static const int otherTypes[]
            = { VT::ThicknessBScanEnc, VT::ScrollingThicknessBScan, VT::ScrollingBScan, VT::ScrollingCScan,
                  VT::ScrollingEnd, VT::ScrollingTop, VT::ScrollingDScan, VT::ScrollingTOFD, VT::EncodedBScan,
                  VT::EncodedCScan, VT::EncodedDScan, VT::EncodedTOFD, VT::EncodedTop, VT::EncodedEnd,
                  VT::MergedCScanEncoded, VT::MergedTopEncoded, VT::MergedEndEncoded };
        // The first matching test wins. A CScan in depth mode with extractor 3 and cumulator 2
        // shows Z, and without depth mode Amplitude; with cumulator 5 it shows Other in both
        // modes. The encoded and scrolling types listed above are also settled by the first test,
        // so depth mode doesn't affect them.
        int valueAxis = zel::enums::Axis::Amplitude;
        if (cumulator < 1 || cumulator > 4 || extractor > 4
            || std::find(std::begin(otherTypes), std::end(otherTypes), type) != std::end(otherTypes))
            valueAxis = zel::enums::Axis::Other;
        else if (depthMode
            && (type == VT::CScan || type == VT::Top || type == VT::MergedCScan || type == VT::MergedTop))
            valueAxis = zel::enums::Axis::Z;
        else if (depthMode && (type == VT::End || type == VT::MergedEnd))
            valueAxis = zel::enums::Axis::X;
        mPosDisplays[2] = new YSinglePositionDisplay(this, mName, YSinglePositionDisplay::OfPeak(), 2, valueAxis, true);
        CursorPos* p0 = (*cursor->points())[0];
        const zel::cursor::AxisPair& axes = cursor->axes();
        int horizontal = mView->horizontalAxis().kind();
        // A scan encoder axis on a scan without encoder axes has no encoder position to show, so
        // the label counts frames. The same holds for the vertical label below.
        if (axes.horizontal.kind() == zel::enums::Axis::ScanEncoder && mView->scanData().encoderAxisCount() == 0)
            horizontal = zel::enums::Axis::Frame;
        int vertical = mView->verticalAxis().kind();
        if (axes.vertical.kind() == zel::enums::Axis::ScanEncoder && mView->scanData().encoderAxisCount() == 0)
            vertical = zel::enums::Axis::Frame;
        mPosDisplays[0] = new YSinglePositionDisplay(this, mName, p0, 0, horizontal, false);
        mPosDisplays[1] = new YSinglePositionDisplay(this, mName, p0, 1, vertical, false);
    });
}

// Brings a one-point cursor to the given pixel by way of a mouse move; with any other number of
// points the base does nothing. The count is read in a transaction that closes before mouseMoveTo
// opens its own.
void YViewCursor::Maximize(int x, int y)
{
    bool single = false;
    {
        Transaction guard(true);
        single = sessionCursor()->points()->count() == 1;
    }
    if (single)
        mouseMoveTo(11, x, y, 0);
}

// --- geometry through the view ---

void YViewCursor::horizontalLimits(float& first, float& last)
{
    mView->horizontalRange(first, last);
}

void YViewCursor::verticalLimits(float& first, float& last)
{
    mView->verticalRange(first, last);
}

void YViewCursor::pixelPosition(const CursorPos* pos, int& x, int& y)
{
    mView->cursorPosToPixel(const_cast<CursorPos*>(pos), x, y);
}

QPoint YViewCursor::samplePixel(int sample, int focalLaw)
{
    ViewDataPoint point;
    point.sample = sample;
    point.beam = focalLaw;
    point.value = focalLaw;
    mView->dataPointToPixel(point);
    return QPoint(point.x, point.y);
}

int YViewCursor::bufferWidth() const
{
    const Y2dDrawer* drawer = mView->renderData().drawer();
    // Gives 0 as long as there is no drawer or no image, so whoever divides by it must ask
    // hasDrawingSize first.
    return drawer && drawer->image ? drawer->image->width() : 0;
}

int YViewCursor::bufferHeight() const
{
    const Y2dDrawer* drawer = mView->renderData().drawer();
    return drawer && drawer->image ? drawer->image->height() : 0;
}

// Guards the moves: with a width or height of 0, the divisions in mapMouse and pixelStepToData
// would give infinity or NaN, which would then be written into the session's points.
bool YViewCursor::hasDrawingSize(const char* operation) const
{
    if (bufferWidth() > 0 && bufferHeight() > 0)
        return true;
    zel::logger::info(QStringLiteral("YViewCursor::%1 cancelled because of view's null size").arg(QLatin1String(operation)));
    return false;
}

double YViewCursor::horizontalValueAt(double fraction)
{
    float first = 0.0f;
    float last = 0.0f;
    mView->horizontalRange(first, last);
    // Works for reversed ranges too: from 100 to 0, a fraction of 0.25 gives 75. The difference is
    // taken in double, so large float limits lose no further precision.
    return first + (double(last) - first) * fraction;
}

double YViewCursor::verticalValueAt(double fraction)
{
    float first = 0.0f;
    float last = 0.0f;
    mView->verticalRange(first, last);
    return first + (double(last) - first) * fraction;
}

void YViewCursor::mapMouse(int x, int y, double& nh, double& nv)
{
    // The order matters: the pixel is mirrored before it becomes a fraction of the buffer, and the
    // merged offset comes last because it is in axis units. In a buffer 800 wide, x at 200 is a
    // quarter of the horizontal range. x and y are copies, so the caller's pixel stays as it was.
    mView->mirrorPoint(x, y);
    nh = horizontalValueAt(double(x) / bufferWidth());
    nv = verticalValueAt(double(y) / bufferHeight());
    mergedViewOffset(nh, nv);
}

// In a merged view the X axis includes the index position, so that of the first point is taken off
// the mouse value. With an index position of 12, an X value of 30 becomes 18. Only the axis of
// kind X is shifted, and the horizontal one is tried first.
void YViewCursor::mergedViewOffset(double& nh, double& nv)
{
    if (!isMergedViewType(mView->viewType()))
        return;
    Cursor* cursor = sessionCursor();
    const double shift = (*cursor->points())[0]->indexEncoder()->value().value();
    const zel::cursor::AxisPair& axes = mView->cursorAxes();
    if (axes.horizontal.kind() == zel::enums::Axis::X)
        nh -= shift;
    else if (axes.vertical.kind() == zel::enums::Axis::X)
        nv -= shift;
}

// --- moves ---

void YViewCursor::stopFollowingPeak(Cursor* cursor)
{
    // Concerns gates only; for other cursors the cast gives null. moveByStep and mouseMoveTo call
    // this before they change a point, so that a gate placed by hand is no longer set to follow
    // the peak. A locked setting keeps its value.
    auto* gate = dynamic_cast<zel::session::Gate*>(cursor);
    if (!gate)
        return;
    if (!gate->adaptFollowPeak()->isLocked() && gate->adaptFollowPeak()->value().value())
        gate->adaptFollowPeak()->setValue(zel::BaseType<bool>(false));
    if (!gate->followPeak()->isLocked() && gate->followPeak()->value().value())
        gate->followPeak()->setValue(zel::BaseType<bool>(false));
}

// Moves the active point by about one pixel: the direction becomes a data step, is raised to the
// axis's smallest step and is then applied. Axis 1 is the horizontal one, any other value the
// vertical one.
void YViewCursor::moveByStep(int direction, int axis)
{
    if (!hasDrawingSize("moveByStep"))
        return;
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        stopFollowingPeak(cursor);
        const int kind = cursor->cursorType()->value().toInt();
        float first = 0.0f;
        float last = 0.0f;
        if (axis == 1 && (kind == zel::enums::CursorType::Angular || kind == zel::enums::CursorType::AngularBox)
            && mView->scanData().beamCount() != 0) {
            // On a reversed range the sign would turn twice for these cursors, so the direction is
            // turned here first. From 70 to 40 over 300 pixels, direction 1 becomes -1 and
            // pixelStepToData gives -1 * -30 / 300 = 0.1, before moveOption1 is considered.
            horizontalLimits(first, last);
            if (last < first)
                direction = -direction;
        }
        applyStep(cursor, applyMinimumStep(cursor, pixelStepToData(cursor, direction, axis), axis), axis);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("unhandled error in void YViewCursor::moveByStep: ") + e.message());
    }
}

// One pixel's worth of the view's range: 0 to 100 over 500 pixels gives 0.2. This holds only if
// the cursor's axis is of the same kind as the view's; otherwise the range says nothing about the
// cursor's axis, and the bare direction, 1 or -1, is returned.
double YViewCursor::pixelStepToData(Cursor* cursor, int direction, int axis)
{
    const zel::cursor::AxisPair& managerAxes = mView->cursorAxes();
    const zel::cursor::AxisPair& own = cursor->axes();
    float first = 0.0f;
    float last = 0.0f;
    double step = direction;
    if (axis == 1) {
        if (managerAxes.horizontal.kind() == own.horizontal.kind()) {
            horizontalLimits(first, last);
            step = direction * (double(last) - first) / bufferWidth();
            if (managerAxes.moveOption1)
                step = -step;
        }
    } else if (managerAxes.vertical.kind() == own.vertical.kind()) {
        verticalLimits(first, last);
        step = direction * (double(last) - first) / bufferHeight();
        if (managerAxes.moveOption2)
            step = -step;
    }
    return step;
}

double YViewCursor::applyMinimumStep(Cursor* cursor, double step, int axis)
{
    const zel::cursor::AxisPair& own = cursor->axes();
    CursorPos* p0 = (*cursor->points())[0];
    const double minimum = (axis == 1 ? own.horizontal : own.vertical).step(*p0);
    if (minimum > 0.0) {
        if (step > 0.0 && step < minimum)
            return minimum;
        if (step < 0.0 && step > -minimum)
            return -minimum;
    }
    return step;
}

void YViewCursor::applyStep(Cursor* cursor, double step, int axis)
{
    CursorPos* active = mLastPointActive ? cursor->points()->last() : (*cursor->points())[0];
    // The base's moves: the subclasses' overrides serve the mouse.
    if (axis == 1)
        YViewCursor::moveHorizontally(cursor, active, step);
    else
        cursor->axes().vertical.moveBy(*active, step);
}

void YViewCursor::stepForward(bool forward)
{
    // Steps go along the horizontal axis only when that is the amplitude, and along the vertical
    // axis otherwise.
    const int axis = moveProperties().horizontal.kind() == zel::enums::Axis::Amplitude ? 1 : 2;
    moveByStep(forward ? 1 : -1, axis);
}

// For the angular kinds, a positive delta is meant to follow the order of the beams. If the first
// exit point lies at X 40 and the last at 10, the beams run against X and a delta of 0.1 is
// applied as -0.1. Other kinds, and scans without beams, take the delta as given.
void YViewCursor::moveHorizontally(Cursor* cursor, CursorPos* pos, double delta)
{
    const int kind = cursor->cursorType()->value().toInt();
    if ((kind == zel::enums::CursorType::Angular || kind == zel::enums::CursorType::AngularBox)
        && mView->scanData().beamCount() != 0) {
        zel::config::Scan* scan = mView->scan();
        const QVector<zel::config::Scan::InterExitPoint>& exits = scan->focalLaws().interExitPointList()->value();
        // An empty list gives no reversal.
        if (!exits.isEmpty() && exits.first().zoneStart.x() > exits.last().zoneStart.x())
            delta = -delta;
    }
    cursor->axes().horizontal.moveBy(*pos, delta);
}

void YViewCursor::moveVertically(Cursor* cursor, CursorPos* pos, double delta)
{
    cursor->axes().vertical.moveBy(*pos, delta);
}

void YViewCursor::startMouseMove(int x, int y, int)
{
    if (!hasDrawingSize("startMouseMove"))
        return;
    try {
        Transaction guard;
        int px = 0;
        int py = 0;
        pixelPosition((*sessionCursor()->points())[0], px, py);
        // Remembers where the cursor was taken hold of, so that a whole move doesn't jump to the
        // pointer. With the point at (100, 45) and the press at (120, 50) the offset is (20, 5),
        // and a pointer at (130, 50) later maps to pixel (110, 45).
        mGrabOffset[0] = x - px;
        mGrabOffset[1] = y - py;
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("unhandled error in void YViewCursor::startMouseMove: ") + e.message());
    }
}

// Turns the pointer into axis values and applies them to the points that grabMode names.
// pointIndex matters only for GrabPointUnderPointer and must be a valid index there.
void YViewCursor::mouseMoveTo(const int& grabMode, int x, int y, int pointIndex)
{
    if (!hasDrawingSize("mouseMoveTo"))
        return;
    try {
        Transaction guard;
        Cursor* cursor = sessionCursor();
        stopFollowingPeak(cursor);
        const int bw = bufferWidth();
        const int bh = bufferHeight();
        // The upper bound is the full width, not the last pixel, so a fraction of 1 and with it
        // the end of the range can be reached.
        x = qBound(0, x, bw);
        y = qBound(0, y, bh);
        const zel::cursor::AxisPair& axes = mView->cursorAxes();
        CursorPos* first = (*cursor->points())[0];
        CursorPos* lastPoint = cursor->points()->last();
        // Read before anything moves. The deltas below are differences from these values, and the
        // last point is put back to them after the first has moved.
        const double fh = axes.horizontal.value(*first);
        const double fv = axes.vertical.value(*first);
        const double lh = axes.horizontal.value(*lastPoint);
        const double lv = axes.vertical.value(*lastPoint);
        const bool several = cursor->points()->count() > 1;
        double nh = 0.0;
        double nv = 0.0;
        // The pointer's values, on the band under it where the axis counts
        // beams or frames.
        const auto mapToBands = [&](int px, int py) {
            mapMouse(px, py, nh, nv);
            nh = bandUnderPointer(axes.horizontal, *first, nh);
            nv = bandUnderPointer(axes.vertical, *first, nv);
        };
        if (grabMode == GrabWhole) {
            mapToBands(x - qRound(mGrabOffset[0]), y - qRound(mGrabOffset[1]));
            // Only the first point is moved, and other points come along where links tie them to
            // it. The last point of a freehand cursor is moved by the same delta explicitly.
            moveHorizontally(cursor, first, nh - fh);
            moveVertically(cursor, first, nv - fv);
            if (mCursorType == zel::enums::CursorType::Freehand) {
                moveHorizontally(cursor, lastPoint, nh - fh);
                moveVertically(cursor, lastPoint, nv - fv);
            }
        } else if (grabMode == GrabPointUnderPointer) {
            mapToBands(x, y);
            CursorPos* placed = (*cursor->points())[pointIndex];
            // The value is set outright and not moved by a difference, so the point lands on the
            // pointer wherever it was before.
            axes.horizontal.setValue(*placed, nh);
            axes.vertical.setValue(*placed, nv);
        } else if (grabMode >= GrabLastVertically && grabMode <= GrabLastBothAxes) {
            // The range test counts on the modes for single points and axes standing together in
            // the enumeration, from GrabLastVertically to GrabLastBothAxes.
            mapToBands(x, y);
            if (grabMode == GrabLastVertically || grabMode == GrabFirstHorizontallyLastVertically
                || grabMode == GrabLastBothAxes)
                moveVertically(cursor, lastPoint, nv - lv);
            if (grabMode == GrabLastHorizontally || grabMode == GrabFirstVerticallyLastHorizontally
                || grabMode == GrabLastBothAxes)
                moveHorizontally(cursor, lastPoint, nh - lh);
            if (grabMode == GrabFirstVertically || grabMode == GrabFirstBothAxes
                || grabMode == GrabFirstVerticallyLastHorizontally) {
                moveVertically(cursor, first, nv - fv);
                // Moving the first point may carry the last one along through a link, so its old
                // value is written back. If the first goes from 10 to 12 and a last point at 30 is
                // carried to 32, it returns to 30. With a single point both names mean the same
                // point, and writing back would undo the move.
                if (several)
                    axes.vertical.setValue(*lastPoint, lv);
            }
            if (grabMode == GrabFirstHorizontally || grabMode == GrabFirstHorizontallyLastVertically
                || grabMode == GrabFirstBothAxes) {
                moveHorizontally(cursor, first, nh - fh);
                // The mixed modes move the last point on one axis and write it back on the other,
                // so this doesn't cancel the move made above.
                if (several)
                    axes.horizontal.setValue(*lastPoint, lh);
            }
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("unhandled error in void YViewCursor::mouseMoveTo: ") + e.message());
    }
}
