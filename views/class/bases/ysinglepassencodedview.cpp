#include "views/class/bases/ysinglepassencodedview.h"

#include "views/draw/viewproperties.h"

#include "session/datafeedmutexlocker.h"

#include <limits>

using zel::session::DatafeedMutexLocker;

YSinglePassEncodedView::YSinglePassEncodedView(int type, const QString& fileId, const QString& scanRefId,
    bool encoded, bool cursorAxesFlag, const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical,
    const QString& masterCursorName, const QList<zel::datasource::StepCreator*>& steps)
    : YEncodedView(type, fileId, scanRefId, encoded, cursorAxesFlag, horizontal, vertical, masterCursorName, steps)
{
}

YSinglePassEncodedView::~YSinglePassEncodedView()
{
    disconnectDataFeed();
    if (mViewProperties)
        mViewProperties->mEncodedBuffer = nullptr;
}

void YSinglePassEncodedView::clearBuffers()
{
    DatafeedMutexLocker lock(this);
    // One first pixel line per scan position: the draw stages place each
    // position's band by it, and drop a slice whose position has none.
    renderRecord().setAxisPixelMap(QVector<int>(qMax(0, scanData().scanAxis().count), 0));
    YEncodedView::clearBuffers();
}

void YSinglePassEncodedView::clearDisplay()
{
    DatafeedMutexLocker lock(this);
    const qint64 size = qint64(qMax(0, scanData().scanAxis().count)) * qMax(0, scanData().samplesPerBeam());
    // A size beyond a vector's reach keeps no table: every slice is dropped.
    mTable.fill(0, size <= qint64(std::numeric_limits<int>::max() / 2) ? int(size) : 0);
    if (mViewProperties) {
        mViewProperties->mEncodedBuffer = mTable.isEmpty() ? nullptr : mTable.data();
        mViewProperties->mEncodedBufferSize = mTable.size();
    }
}
