#include "views/draw/yviewcursormanager.h"

#include "datasource/slice/slicelist.h"

YViewCursorManager::YViewCursorManager(
    QObject* view, bool cursorAxesFlag, const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical)
    : QObject(view)
    , mView(view)
    , mCursorAxesFlag(cursorAxesFlag)
    , mAxisPair(horizontal, vertical, cursorAxesFlag)
{
}

YViewCursorManager::~YViewCursorManager() = default;

void YViewCursorManager::calculatePeaks(const zel::datasource::SliceList&, const int&, const int&) {}

void YViewCursorManager::drawCursors(QPainter*) {}

void YViewCursorManager::refreshCursors()
{
    mStepFactor = 1.0;
}

QString YViewCursorManager::currentCursorName() const
{
    return QString();
}

void YViewCursorManager::nextCursor() {}

void YViewCursorManager::previousCursor() {}

void YViewCursorManager::deleteCurrentCursor() {}

void YViewCursorManager::deleteAllCursors()
{
    mNbCursors = 0;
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
