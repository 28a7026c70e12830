#include "views/draw/yviewcursormanager.h"

#include "views/class/yview.h"
#include "views/draw/cursors/yviewcursor.h"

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

QString YViewCursorManager::addCartesianCursor(int) { return QString(); }
QString YViewCursorManager::addCorrectedCursor(int) { return QString(); }
QString YViewCursorManager::addAngularCursor(int) { return QString(); }
QString YViewCursorManager::addFreeHandCursor(int) { return QString(); }
QString YViewCursorManager::addGateCursor(int) { return QString(); }
QString YViewCursorManager::addBoxCursor(int, int) { return QString(); }
QString YViewCursorManager::addFrameExtractorCursor(int) { return QString(); }
QString YViewCursorManager::addCartExtractorCursor(int) { return QString(); }
QString YViewCursorManager::addCrosshair() { return QString(); }

bool YViewCursorManager::mousePress(QWidget*, QMouseEvent*)
{
    return false;
}

void YViewCursorManager::mouseMove(QWidget*, QMouseEvent*) {}

void YViewCursorManager::mouseRelease(QWidget*, QMouseEvent*) {}

void YViewCursorManager::mouseLeave(QWidget*) {}

void YViewCursorManager::mouseDoubleClick(QWidget*, QMouseEvent*) {}
