/*
 * Does the orientation-independent part of the assembler: a sample fraction or an amplitude
 * becomes a pixel by lookup in one of the two maps, and an index outside its map is refused with
 * the output left untouched.
 */
#include "views/draw/scanassembler.h"

#include "views/draw/ascanviewproperties.h"
#include "views/draw/viewrenderdata.h"

#include <cmath>

ScanAssembler::ScanAssembler(const ViewRenderData& render, const QVector<int>& amplitudeMap,
    const QVector<int>& sampleMap)
    : mRender(render)
    , mAmplitudeMap(amplitudeMap)
    , mSampleMap(sampleMap)
    , mProperties(render.properties<AScanViewProperties>())
{
}

ScanAssembler::~ScanAssembler() = default;

QPolygonF ScanAssembler::rectanglePolygon(int x1, int x2, int y1, int y2) const
{
    return QPolygonF({QPointF(x1, y1), QPointF(x2, y1), QPointF(x2, y2), QPointF(x1, y2)});
}

bool ScanAssembler::samplePixelAt(double fraction, int& pixel) const
{
    const int n = mSampleMap.size();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (n == 0 || !(fraction >= 0.0 && fraction <= 1.0))
        return false;
    const int index = int(std::round(float(n - 1) * float(fraction)));
    if (index < 0 || index >= n)
        return false;
    pixel = mSampleMap.at(index);
    return true;
}

bool ScanAssembler::amplitudePixel(qint16 value, int& pixel) const
{
    // The bit pattern serves as the index: 5 reads entry 5 and -1 reads entry 65535, so negative
    // amplitudes need a map longer than 32768 entries.
    const int index = int(quint16(value));
    if (index >= mAmplitudeMap.size())
        return false;
    pixel = mAmplitudeMap.at(index);
    return true;
}
