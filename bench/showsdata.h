#pragma once

// Whether a view's picture shows data, for the benchmarks that time a first
// image: a pixel of its image is neither the background nor the palette's
// "no data" colour (a blank first render shows only those; a picture of
// uniform data shows one colour that is neither). The sectorial views draw
// into their scan image, whose unwritten pixels are clear, the others into
// their drawer's. Call where the image is not being written: on the view's
// thread, or under its data lock.

#include "views/class/yslscan/yslscan.h"
#include "views/class/yview.h"
#include "views/draw/colorstages.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/ydraw2d.h"

#include <QImage>

inline bool imageShowsData(const QImage* image, QRgb background, QRgb noData)
{
    if (!image || image->isNull() || image->depth() != 32)
        return false;
    for (int y = 0; y < image->height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        for (int x = 0; x < image->width(); ++x)
            if (line[x] != background && line[x] != noData)
                return true;
    }
    return false;
}

inline bool viewShowsData(const YView& view)
{
    const QRgb noData = view.renderData().colorTable().value(kNoDataColorIndex, 0);
    if (const auto* sectorial = dynamic_cast<const YSLScan*>(&view))
        return imageShowsData(sectorial->image(), 0, noData);
    const Y2dDrawer* drawer = view.renderData().drawer();
    return drawer && imageShowsData(drawer->image.get(), drawer->backgroundColor | 0xff000000u, noData | 0xff000000u);
}
