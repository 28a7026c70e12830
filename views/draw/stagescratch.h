#pragma once

#include <QRgb>
#include <QVector>
#include <QtGlobal>

#include <vector>

// What the render stages keep in a view's record from one pass to the next,
// so that a pass allocates nothing once the sizes have settled. Each part
// belongs to the stages named with it, which alone read and write it, on
// the view thread under the view's data lock.

// The slice-list stages': each slice's samples, gathered once per pass, and
// per pixel line whether a slice it shows is missing.
struct SliceListScratch
{
    struct Span
    {
        const qint16* samples = nullptr;
        quint32 count = 0;
        // The slice's per-sample origins and gate positions.
        const qint32* peakIndices = nullptr;
        quint32 peakCount = 0;
        const qint32* firstGateIndices = nullptr;
        quint32 firstGateCount = 0;
        const qint32* secondGateIndices = nullptr;
        quint32 secondGateCount = 0;
    };
    std::vector<Span> spans;
    std::vector<quint8> lineGaps;
};

// The colouring stages'.
struct ColorLookupScratch
{
    // The colour of every 16-bit sample, looked up once per table instead of
    // once per pixel, and the table it was made from.
    std::vector<QRgb> sampleColors;
    QVector<QRgb> sampleColorsTable;
    // The same with the threshold applied (a sample below it shows
    // "filtered"), and the table and threshold it was made from.
    std::vector<QRgb> thresholdColors;
    QVector<QRgb> thresholdColorsTable;
    qint16 thresholdColorsLimit = 0;

    // Per image row of the pixel map: its largest entry (unsigned, so that
    // the "no sample" mark counts as large) and whether it repeats the row
    // above, for the map they were made from (a copy that still shares the
    // map's data compares at once) and the row width.
    std::vector<quint32> mapRowLargest;
    std::vector<quint8> mapRowRepeats;
    QVector<int> mapRowsSource;
    int mapRowsWidth = 0;
    // The column steps of the first row that repeats no row above, and per
    // row whether it is that row moved along the samples (its first entry
    // plus each column's step, no entry a mark): such a row reads one small
    // shared pattern instead of its own row of the map.
    std::vector<int> mapRowPattern;
    std::vector<quint8> mapRowShifted;
};

// The depth stages': the beams' exit coordinates, two per beam, as read
// from the scan.
struct DepthScratch
{
    std::vector<double> exitCoordinates;
};
