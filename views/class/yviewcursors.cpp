/*
 * Makes a view's cursors, brings them back from a stored layout, and links or unlinks their points
 * with those of other cursors. Creation goes through the cursor manager or the view, while the
 * stored side is reached by object name in the session, inside a transaction. Bringing a cursor
 * back has a fixed order: make it by type, restore its stored values, then push its encoder
 * positions and check its short name, as both of these read what was restored.
 */
#include "views/class/yviewcursors.h"

#include "views/class/yview.h"
#include "views/draw/cursors/yviewcursor.h"

#include "enums/catalogue.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/cursorpos.h"
#include "session/session.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QDomDocument>

using zel::param::Param;
using zel::param::Transaction;

YViewCursors::YViewCursors(
    YView& view, bool cursorAxesFlag, const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical)
    : mView(view)
    , mManager(&view, cursorAxesFlag, horizontal, vertical)
{
}

// A view that takes no angular boxes answers an empty name, which addCursorFromLayout() reads as
// nothing to restore.
QString YViewCursors::addAngularBox(int layoutId)
{
    return mTakesAngularBoxes ? mManager.addAngularBox(layoutId) : QString();
}

QString YViewCursors::addFreeHandCursor(int layoutId)
{
    return mView.addFreeHandCursor(layoutId);
}

// An empty name makes a new master cursor, owned by this view; a given name must already be in the
// list and stays owned elsewhere. Answers the object name, or an empty string when an exception
// was logged.
QString YViewCursors::createMasterCursor(const QString& name)
{
    QString created;
    zel::catchAll(
        [&] {
            Transaction guard;
            zel::session::CursorList* list = mView.session()->cursors();
            zel::session::Cursor* cursor = nullptr;
            if (name.isEmpty()) {
                // Takes the first free number: for a view named V with Vcursor1 and Vcursor2 in
                // the list, the new one is Vcursor3.
                int n = 1;
                while (list->hasChild(QStringLiteral("%1cursor%2").arg(mView.viewName()).arg(n)))
                    ++n;
                list->beginChildrenChange();
                cursor = new zel::session::Cursor(list, QStringLiteral("%1cursor%2").arg(mView.viewName()).arg(n), -1,
                    zel::enums::CursorType::Master, mManager.axisPair(), mView.viewName());
                list->endChildrenChange();
                // A master cursor needs a point to hold its position; one is added just when the
                // constructor made none.
                if (cursor->points()->children().isEmpty())
                    cursor->points()->addChild();
                mOwnsMasterCursor = true;
            } else {
                cursor = static_cast<zel::session::Cursor*>((*list)[name]);
                mOwnsMasterCursor = false;
            }
            // Finished explicitly so that a refusal can be logged. The name is set after it in
            // both cases.
            if (!Transaction::finish())
                zel::logger::error(QStringLiteral("YView::createMasterCursor : can't create master cursor in paramsys"));
            created = cursor->objectName();
        },
        [](const QString& message) {
            zel::logger::error(QStringLiteral("YView::createMasterCursor: The master cursor used by the view must "
                                              "exist before creating the view - ")
                + message);
        });
    return created;
}

namespace {

// A cursor that keeps its own encoder positions stores the frame that the
// views linked to it show; the restore moves no one else, so they are
// pushed along its links as a move would push them (a cursor that follows
// its view's encoder stores none).
void pushStoredEncoderPositions(zel::session::Cursor* cursor)
{
    // Null arrives here when the restored object is an annotation and not a cursor.
    if (!cursor || cursor->lockOnEncoder()->value().value())
        return;
    for (zel::param::Param* child : cursor->points()->children()) {
        auto* point = static_cast<zel::session::CursorPos*>(child);
        point->scanEncoder()->notifyDependencyAffected(point);
        point->indexEncoder()->notifyDependencyAffected(point);
    }
}

} // namespace

// Compares short names, the ones shown, and not the object names used for lookup. It has to run
// after the restore, which is what brings a clashing name in.
void YViewCursors::keepNameUnique(zel::session::Cursor* cursor)
{
    if (!cursor)
        return;
    // A stored name another cursor of the file already has (a copied sheet,
    // a layout dropped twice) gives way to a new one.
    const QString name = cursor->shortName()->value().value();
    Param* list = cursor->parentParam();
    if (!list)
        return;
    for (Param* child : list->children()) {
        auto* other = dynamic_cast<zel::session::Cursor*>(child);
        if (other && other != cursor && other->shortName()->value().value() == name) {
            // The new name is made by the drawn cursor, so one this manager does not draw keeps
            // its name. One clash is enough, and the search ends there.
            if (YViewCursor* drawn = mManager.cursorAt(mManager.indexOfCursor(cursor->objectName())))
                drawn->setNames(zel::enums::CursorType::E(cursor->cursorType()->variantValue().toInt()), 0);
            return;
        }
    }
}

// Makes a cursor of the given type and, when saved is not null, loads the stored state onto it. An
// empty answer means that no cursor was made or found.
QString YViewCursors::addCursorFromLayout(int cursorType, const QDomNode& saved, int layoutId)
{
    using zel::enums::CursorType;
    QString name;
    switch (cursorType) {
    case CursorType::Master:
        try {
            Transaction guard;
            // The master cursor is not made here: the view's present one takes the layout id,
            // unless that parameter is locked, and then the saved state.
            zel::session::Cursor* cursor = mView.masterCursor();
            if (!cursor)
                return QString();
            if (!cursor->layoutId()->isLocked())
                cursor->layoutId()->setVariantValue(layoutId);
            name = cursor->objectName();
        } catch (const zel::param::ChildNotFoundException&) {
            return QString();
        }
        break;
    case CursorType::Cartesian: name = addCartesianCursor(layoutId); break;
    case CursorType::Corrected: name = addCorrectedCursor(layoutId); break;
    case CursorType::Angular: name = addAngularCursor(layoutId); break;
    case CursorType::Freehand: name = addFreeHandCursor(layoutId); break;
    case CursorType::Gate: name = addGateCursor(layoutId); break;
    case CursorType::Box: name = addBoxCursor(layoutId, 0); break;
    case CursorType::AngularBox: name = addAngularBox(layoutId); break;
    case CursorType::CorrectedBox: name = addCorrectedBox(layoutId); break;
    case CursorType::Hyperbolic: name = addHyperbolicCursor(layoutId); break;
    case CursorType::CartesianExtractor: name = addCartExtractorCursor(layoutId); break;
    // The view's own, made here to take its stored place among the others.
    case CursorType::CrossHair: name = mManager.addCrosshair(layoutId); break;
    // The inspector places frame extractors as any other cursor: they come
    // back with the sheets, and the views extracted from them find them.
    case CursorType::FrameExtractor: name = addFrameExtractorCursor(layoutId); break;
    // A sizing curve's cursor stands where its curve does, and the view
    // shows it while the curve is on: what the inspector set on it (its
    // colour, its lock) comes back onto the one shown, made here if the
    // view has not yet.
    case CursorType::TCGCursor:
    case CursorType::DACCursor:
    case CursorType::DGSCursor:
        // Reusing the cursor already shown avoids a second one for the same curve.
        if (YViewCursor* shown = mManager.cursorOfType(cursorType))
            name = shown->name();
        else
            name = cursorType == CursorType::TCGCursor ? mManager.addTcgCursor()
                : cursorType == CursorType::DACCursor  ? mManager.addDacCursor()
                                                       : mManager.addDgsCursor();
        break;
    default:
        // The gates of the interface and anything unknown are not made
        // from a layout.
        return QString();
    }
    if (!saved.isNull() && !name.isEmpty()) {
        try {
            Transaction guard;
            Param* cursor = mView.session()->findCursorOrAnnotation(name);
            // A layout keeps each cursor as a document of its own; a
            // document node cannot be imported, its element can.
            const QDomNode root = saved.isDocument() ? QDomNode(saved.toDocument().documentElement()) : saved;
            // A DOM node belongs to its document, so a deep copy is imported into a new one and
            // the layout's own node stays as it was.
            QDomDocument document;
            document.appendChild(document.importNode(root, true));
            zel::param::ParamDoc(document, 0).restore(cursor);
            pushStoredEncoderPositions(dynamic_cast<zel::session::Cursor*>(cursor));
            keepNameUnique(dynamic_cast<zel::session::Cursor*>(cursor));
        } catch (const zel::Exception& e) {
            // A failed restore is just logged: the cursor already exists, and its name is still
            // answered.
            zel::logger::error(QStringLiteral("YView::addCursorFromLayout: %1").arg(e.message()));
        }
    }
    return name;
}

namespace {
int cursorTypeOf(zel::session::Cursor* cursor)
{
    return cursor->cursorType()->variantValue().toInt();
}
int pointQtyOf(zel::session::Cursor* cursor)
{
    return cursor->pointQty()->variantValue().toInt();
}
bool isExtractor(int type)
{
    return type == zel::enums::CursorType::FrameExtractor || type == zel::enums::CursorType::CartesianExtractor;
}
// These three kinds count as one for linking, so a view along Z can be linked with one along the
// sound path.
bool isPhysicalDepthAxis(int kind)
{
    return kind == zel::enums::Axis::X || kind == zel::enums::Axis::Z || kind == zel::enums::Axis::MetalPath;
}
// The callers test the point count first, so the index is within the cursor's points.
zel::session::CursorPos* pointOf(zel::session::Cursor* cursor, int index)
{
    return static_cast<zel::session::CursorPos*>((*cursor->points())[index]);
}
} // namespace

// Links two cursors of this session, a and b, by the axes their views have in common. It handles
// two cursors of one point each, and a box with a gate; other pairs are left alone. The other view
// may be null, in which case no view axes are compared.
void YViewCursors::linkCursors(YView* other, const QString& a, const QString& b)
{
    using zel::enums::CursorType;
    try {
        Transaction guard;
        zel::session::CursorList* list = mView.session()->cursors();
        auto* from = static_cast<zel::session::Cursor*>((*list)[a]);
        auto* to = static_cast<zel::session::Cursor*>((*list)[b]);
        const int typeA = cursorTypeOf(from);
        const int typeB = cursorTypeOf(to);
        if (pointQtyOf(from) == 1 && pointQtyOf(to) == 1) {
            // Two ordinary cursors of one view are not linked to each other, but a pair with an
            // extractor is, even inside the same view.
            const bool sameOwner = from->ownerView()->variantValue() == to->ownerView()->variantValue();
            if (sameOwner && !isExtractor(typeA) && !isExtractor(typeB))
                return;
            const zel::session::CursorPos& p = *pointOf(from, 0);
            zel::session::CursorPos& q = *pointOf(to, 0);
            // An angular cursor on either side is linked by focal law, and the axes of the views
            // are not compared.
            if (typeA == CursorType::Angular || typeB == CursorType::Angular) {
                zel::cursor::Axis(zel::enums::Axis::FocalLaw).link(p, q);
            } else if (other) {
                const int otherH = other->viewGeometry().horizontalDataAxis().kind();
                const int otherV = other->viewGeometry().verticalDataAxis().kind();
                for (const zel::cursor::Axis* axis :
                    {&mView.viewGeometry().horizontalDataAxis(), &mView.viewGeometry().verticalDataAxis()}) {
                    // An axis is linked when the other view has the same kind on either of its
                    // axes, or when both views have a depth-like one. With ScanEncoder and Z here,
                    // and ScanEncoder and MetalPath there, the first links by equality and the
                    // second as depth. An Amplitude axis here would find no match there.
                    const int kind = axis->kind();
                    if (kind == otherH || kind == otherV
                        || (isPhysicalDepthAxis(kind) && (isPhysicalDepthAxis(otherH) || isPhysicalDepthAxis(otherV))))
                        axis->link(p, q);
                }
            }
            // Done for angular pairs and without another view too, so the linked cursors share
            // their index position.
            zel::cursor::Axis(zel::enums::Axis::IndexEncoder).link(p, q);
            return;
        }
        const bool boxGate = (typeA == CursorType::Box && typeB == CursorType::Gate)
            || (typeA == CursorType::Gate && typeB == CursorType::Box);
        if (!boxGate)
            return;
        // Sorted by type, so the caller may name the box and the gate in either order.
        zel::session::Cursor* box = typeA == CursorType::Box ? from : to;
        zel::session::Cursor* gate = typeA == CursorType::Gate ? from : to;
        // Checked before the points are indexed below, which reaches point 3 of the box and point
        // 1 of the gate.
        if (pointQtyOf(gate) != 2 || pointQtyOf(box) != 4) {
            zel::logger::error(QStringLiteral("YView::linkCursors: a gate needs 2 points and a box 4 (%1: %2, %3: %4)")
                                   .arg(gate->objectName())
                                   .arg(pointQtyOf(gate))
                                   .arg(box->objectName())
                                   .arg(pointQtyOf(box)));
            return;
        }
        const zel::cursor::Axis depth(zel::enums::Axis::Z);
        // Corners 0 and 3 of the box carry the gate's two ends in depth. Amplitude is tied through
        // corner 0 and the gate's first point alone.
        depth.link(*pointOf(box, 0), *pointOf(gate, 0));
        depth.link(*pointOf(box, 3), *pointOf(gate, 1));
        zel::cursor::Axis(zel::enums::Axis::Amplitude).link(*pointOf(box, 0), *pointOf(gate, 0));
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("Error linking cursors (probably not in the same file): %1").arg(e.message()));
    }
}

// Answers an empty string on success, otherwise a message saying why nothing was unlinked.
QString YViewCursors::unlinkCursor(const QString& name)
{
    try {
        Transaction guard;
        auto* cursor = static_cast<zel::session::Cursor*>((*mView.session()->cursors())[name]);
        // Refused before a point is touched, so an extractor keeps its links.
        if (isExtractor(cursorTypeOf(cursor)))
            return QCoreApplication::translate("YView", "Cannot unlink extractors.");
        for (Param* point : cursor->points()->children())
            static_cast<zel::session::CursorPos*>(point)->unlinkAll();
    } catch (const zel::Exception& e) {
        return QStringLiteral("Cannot unlink cursor, cursor not found?: %1").arg(e.message());
    }
    // Unlinking cuts every link of the points, also those the cursor keeps
    // for itself (a box's corners, the view's position axes): the drawn
    // cursor makes them again, the newest of that name first.
    for (int i = mManager.cursorCount() - 1; i >= 0; --i) {
        YViewCursor* drawn = mManager.cursorAt(i);
        if (drawn && drawn->name() == name) {
            zel::logger::logExceptions(
                QStringLiteral("YViewCursors::unlinkCursor"), [drawn] { drawn->createDefaultLinks(); });
            break;
        }
    }
    return QString();
}

