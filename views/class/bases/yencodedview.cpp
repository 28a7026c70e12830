/*
 * Keeps the lookup tables and render stages of an encoder-placed view in step with its image size,
 * orientation and data resolution. clearBuffers resets the tables that rendering reads, and the
 * append methods choose stages for the view thread. When the user state turns to Record, the
 * encoded samples are zeroed and the thread settings refreshed. The sample buffer is reached
 * through mViewProperties and may be absent.
 */
#include "views/class/bases/yencodedview.h"

#include "views/draw/colorstages.h"
#include "views/draw/paintstages.h"
#include "views/draw/viewproperties.h"

#include "session/datafeedmutexlocker.h"
#include "ylib/logexceptions.h"

#include <algorithm>

using zel::session::DatafeedMutexLocker;

YEncodedView::YEncodedView(int type, const QString& fileId, const QString& scanRefId, bool encoded,
    bool cursorAxesFlag, const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical,
    const QString& masterCursorName, const QList<zel::datasource::StepCreator*>& steps)
    : YNCView(type, fileId, scanRefId, encoded, cursorAxesFlag, horizontal, vertical, masterCursorName, steps)
{
    // Has to follow the base constructor, which allows the zoom rectangle.
    setZoomRectAllowed(false);
}

YEncodedView::~YEncodedView()
{
    disconnectDataFeed();
}

void YEncodedView::clearBuffers()
{
    // The base clearBuffers takes the same lock again, so the lock must be re-entrant.
    DatafeedMutexLocker lock(this);
    YNCView::clearBuffers();
    const int across = isVerticalOrientation() ? renderData().width() : renderData().height();
    // Replaces the base map of width x height entries by one entry per pixel across the scan axis:
    // a vertical 300 x 200 image keeps 300 entries, not 60000.
    renderRecord().setPixelSampleMap(QVector<int>(qMax(0, across), 0));
    // Every slice is still to be drawn.
    renderRecord().setMissingLines(QVector<quint8>(qMax(0, scanData().scanAxis().count), 1));
}

void YEncodedView::appendColorStages(QList<RenderStage>& stages)
{
    if (scanData().dataResolution() == 1)
        stages.append(&colorData16BitsForEncoded);
}

void YEncodedView::appendDrawStages(QList<RenderStage>& stages)
{
    if (isHorizontalOrientation())
        stages.append(&drawEncodedColumnOnScanAxis);
    else if (isVerticalOrientation())
        stages.append(&drawEncodedRowOnScanAxis);
}

void YEncodedView::updateParamSysState()
{
    YView::updateParamSysState();
    if (userState() != zel::enums::UserState::Record)
        return;
    zel::logger::logExceptions(QStringLiteral("YEncodedView::updateParamSysState"), [this] {
        {
            // A new recording starts from an empty encoded area.
            DatafeedMutexLocker lock(this);
            // The size counts qint16 samples, not bytes, as the pointer arithmetic steps by whole
            // samples.
            if (mViewProperties && mViewProperties->mEncodedBuffer)
                std::fill(mViewProperties->mEncodedBuffer,
                    mViewProperties->mEncodedBuffer + mViewProperties->mEncodedBufferSize, qint16(0));
        }
        // Runs after the inner block has released its lock.
        updateViewThreadSettings();
    });
}

QRgb YEncodedView::emptyAreaColor() const
{
    return hasColorTable(renderData()) ? renderData().colorTable().at(kNoDataColorIndex) : viewBackground();
}
