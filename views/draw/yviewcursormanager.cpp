#include "views/draw/yviewcursormanager.h"

#include "views/class/yview.h"
#include "views/draw/cursors/hyperboliccursor.h"
#include "views/draw/cursors/yangularcursor.h"
#include "views/draw/cursors/ycartesiancursor.h"
#include "views/draw/cursors/ycartextractorcursor.h"
#include "views/draw/cursors/yframeextractor.h"
#include "views/draw/cursors/yfreehandcursor.h"
#include "views/draw/cursors/ygatecursor.h"
#include "views/draw/cursors/yiftgatecursor.h"
#include "views/draw/cursors/yviewcursor.h"

#include "config/file.h"
#include "config/scans/scan.h"
#include "config/scans/scan_ift.h"
#include "paramsys/transaction.h"

#include "datasource/slice/slicelist.h"
#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QPainter>

namespace {
YView* viewOf(QObject* view)
{
    return qobject_cast<YView*>(view);
}
} // namespace

YViewCursorManager::YViewCursorManager(
    QObject* view, bool cursorAxesFlag, const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical)
    : QObject(view)
    , mView(view)
    , mCursorAxesFlag(cursorAxesFlag)
    , mAxisPair(horizontal, vertical, cursorAxesFlag)
{
}

YViewCursorManager::~YViewCursorManager()
{
    deleteAllCursors();
}

QString YViewCursorManager::initCursor(YViewCursor* cursor)
{
    if (!cursor) {
        zel::logger::errorf("thread:\"%s\" - Received a NULL cursor in YViewCursorManager::initCursor()",
            zel::logger::threadName());
        return QString();
    }
    if (mNbCursors >= MaxCursors) {
        zel::logger::errorf("thread:\"%s\" - Can't add cursor: Too many cursors in YViewCursorManager::initCursor()",
            zel::logger::threadName());
        delete cursor;
        return QString();
    }
    zel::logger::logExceptions(QStringLiteral("YViewCursorManager::initCursor"), [cursor] {
        cursor->createDefaultLinks();
        cursor->updateColor();
        cursor->rebuildMeasurementList();
        cursor->rebuildPosWidgets();
    });
    {
        YView* view = viewOf(mView);
        zel::session::DatafeedMutexLocker lock(view);
        mCursors[mNbCursors++] = cursor;
    }
    if (cursor->isSelectable())
        setCurrentCursor(mNbCursors - 1);
    emit cursorListChanged(cursor);
    emit cursorsChanged();
    return cursor->name();
}

YViewCursor* YViewCursorManager::cursorAt(int index) const
{
    return index >= 0 && index < mNbCursors ? mCursors[index] : nullptr;
}

int YViewCursorManager::indexOfCursor(const QString& name) const
{
    for (int i = 0; i < mNbCursors; ++i) {
        if (mCursors[i]->name() == name)
            return i;
    }
    return -1;
}

void YViewCursorManager::setCurrentCursor(int index)
{
    if (mNbCursors == 0) {
        emit currentCursorChanged(QString());
        return;
    }
    if (index < 0)
        index = mNbCursors - 1;
    else if (index == mNbCursors)
        index = 0;
    if (mCurrent) {
        mCurrent->setLastPointActive(false);
        mCurrent->setCurrent(false);
    }
    if (index < mNbCursors) {
        mCurrent = mCursors[index];
        mCurrent->setCurrent(true);
        emit currentCursorChanged(mCurrent->name());
        askForRepaint();
    } else {
        selectFirstSelectable();
    }
}

void YViewCursorManager::selectFirstSelectable()
{
    for (int i = 0; i < mNbCursors; ++i) {
        if (mCursors[i]->isSelectable()) {
            setCurrentCursor(i);
            return;
        }
    }
}

void YViewCursorManager::askForRepaint()
{
    if (YView* view = viewOf(mView))
        view->askForWidgetUpdate();
}

void YViewCursorManager::setAxisPair(const zel::cursor::AxisPair& pair)
{
    mAxisPair = pair;
    for (int i = 0; i < mNbCursors; ++i) {
        YViewCursor* cursor = mCursors[i];
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::setAxisPair"), [this, cursor] {
            cursor->setMoveProperties(mAxisPair);
            cursor->setPosFromData();
        });
    }
}

void YViewCursorManager::calculatePeaks(
    const zel::datasource::SliceList& list, const int& extractorType, const int& cumulatorType)
{
    for (int i = 0; i < mNbCursors; ++i) {
        YViewCursor* cursor = mCursors[i];
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::calculatePeaks"),
            [&] { cursor->calculatePeaks(list, extractorType, cumulatorType); });
    }
}

void YViewCursorManager::drawCursors(QPainter* painter)
{
    if (!painter)
        return;
    for (int i = 0; i < mNbCursors; ++i) {
        YViewCursor* cursor = mCursors[i];
        if (cursor != mCurrent && cursor->isVisible())
            zel::logger::logExceptions(QStringLiteral("YViewCursor::draw"), [&] { cursor->draw(painter); });
    }
    if (mCurrent && mCurrent->isVisible())
        zel::logger::logExceptions(QStringLiteral("YViewCursor::draw"), [&] { mCurrent->draw(painter); });
}

void YViewCursorManager::refreshCursors()
{
    mStepFactor = 1.0;
    for (int i = 0; i < mNbCursors; ++i) {
        YViewCursor* cursor = mCursors[i];
        zel::logger::logExceptions(QStringLiteral("YViewCursorManager::refreshCursors"), [cursor] {
            cursor->updateGeometry();
            cursor->setPosFromData();
        });
    }
}

QString YViewCursorManager::currentCursorName() const
{
    return mCurrent ? mCurrent->name() : QString();
}

void YViewCursorManager::nextCursor() {}

void YViewCursorManager::previousCursor() {}

void YViewCursorManager::deleteCurrentCursor() {}

void YViewCursorManager::deleteAllCursors()
{
    if (mNbCursors == 0)
        return;
    QList<YViewCursor*> gone;
    {
        zel::session::DatafeedMutexLocker lock(viewOf(mView));
        for (int i = 0; i < mNbCursors; ++i) {
            gone.append(mCursors[i]);
            mCursors[i] = nullptr;
        }
        mNbCursors = 0;
        mCurrent = nullptr;
    }
    // Outside the lock: a cursor's destructor takes the transaction.
    qDeleteAll(gone);
}

void YViewCursorManager::endKeyStep()
{
    mStepFactor = 1.0;
}

void YViewCursorManager::stepKey(int, int)
{
    if (mStepFactor < 12.0)
        mStepFactor *= 1.08;
}

void YViewCursorManager::cancel()
{
    endKeyStep();
}

void YViewCursorManager::zoom(bool) {}

// A cursor the view's tree refuses (its file, session or entry gone) is
// logged and not added.
template <class F> QString YViewCursorManager::createCursor(const char* operation, F make)
{
    YViewCursor* cursor = nullptr;
    try {
        cursor = make(viewOf(mView));
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager::%1: %2").arg(QLatin1String(operation), e.message()));
        return QString();
    }
    return initCursor(cursor);
}

bool YViewCursorManager::hasCursorOfType(int type) const
{
    for (int i = 0; i < mNbCursors; ++i) {
        if (int(mCursors[i]->cursorType()) == type)
            return true;
    }
    return false;
}

QString YViewCursorManager::addCartesianCursor(int layoutId)
{
    return createCursor("addCartesianCursor",
        [&](YView* view) { return new YCartesianCursor(layoutId, view, mAxisPair, zel::enums::CursorType::Cartesian); });
}

QString YViewCursorManager::addCorrectedCursor(int) { return QString(); }

QString YViewCursorManager::addAngularCursor(int layoutId)
{
    return createCursor("addAngularCursor", [&](YView* view) { return new YAngularCursor(layoutId, view); });
}

QString YViewCursorManager::addFreeHandCursor(int layoutId)
{
    return createCursor("addFreeHandCursor", [&](YView* view) {
        return new YFreeHandCursor(layoutId, view, mAxisPair, zel::enums::CursorType::Freehand);
    });
}

QString YViewCursorManager::addGateCursor(int layoutId)
{
    return createCursor("addGateCursor",
        [&](YView* view) { return new YGateCursor(layoutId, view, mAxisPair, zel::enums::CursorType::Gate); });
}

QString YViewCursorManager::addHyperbolicCursor(int layoutId)
{
    return createCursor(
        "addHyperbolicCursor", [&](YView* view) { return new HyperbolicCursor(layoutId, view, mAxisPair); });
}

QString YViewCursorManager::addIFTGateCursor()
{
    YView* view = viewOf(mView);
    if (!view || hasCursorOfType(zel::enums::CursorType::IFTGate))
        return QString();
    bool active = false;
    try {
        zel::param::Transaction guard(true);
        active = view->scan()->iftActive()->value().value();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager::addIFTGateCursor: ") + e.message());
        return QString();
    }
    if (!active) {
        zel::logger::info(QStringLiteral("Adding YIFTGateCursor cancelled, IFT not active."));
        return QString();
    }
    return createCursor("addIFTGateCursor", [&](YView* v) { return new YIFTGateCursor(-1, v, mAxisPair); });
}

QString YViewCursorManager::addBoxCursor(int, int) { return QString(); }

QString YViewCursorManager::addFrameExtractorCursor(int layoutId)
{
    return createCursor(
        "addFrameExtractorCursor", [&](YView* view) { return new YFrameExtractor(layoutId, view, mAxisPair); });
}

QString YViewCursorManager::addCartExtractorCursor(int layoutId)
{
    YView* view = viewOf(mView);
    if (!view || hasCursorOfType(zel::enums::CursorType::CartesianExtractor))
        return QString();
    try {
        zel::param::Transaction guard(true);
        if (!view->file()->isAnalysis())
            return QString();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("YViewCursorManager::addCartExtractorCursor: ") + e.message());
        return QString();
    }
    return createCursor("addCartExtractorCursor",
        [&](YView* v) { return new YCartExtractorCursor(layoutId, v, mAxisPair); });
}
QString YViewCursorManager::addCrosshair() { return QString(); }

bool YViewCursorManager::mousePress(QWidget*, QMouseEvent*)
{
    return false;
}

void YViewCursorManager::mouseMove(QWidget*, QMouseEvent*) {}

void YViewCursorManager::mouseRelease(QWidget*, QMouseEvent*) {}

void YViewCursorManager::mouseLeave(QWidget*) {}

void YViewCursorManager::mouseDoubleClick(QWidget*, QMouseEvent*) {}
