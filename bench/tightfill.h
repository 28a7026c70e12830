#pragma once

// The benchmarks' plain reference for a view of beams x samples shown in a
// width x height image, beams down the rows: per pixel row the first sample
// of its beam, per column its sample, coloured through an 8193-colour table
// (index tables made once). A row whose beam is that of the row above is
// copied from it, so that each beam's row is coloured once. With the
// per-sample colours (sampleColours, made once from the table, as a view
// makes them) a pixel is one look-up: the least work for the picture.

#include "views/draw/colorstages.h"

#include <QImage>
#include <QRgb>

#include <cstring>
#include <vector>

class TightFill
{
public:
    TightFill(int beams, int samples, int width, int height)
        : mRows(size_t(height))
        , mColumns(size_t(width))
    {
        for (int r = 0; r < height; ++r)
            mRows[size_t(r)] = samples * int(double(beams) / height * r);
        for (int c = 0; c < width; ++c)
            mColumns[size_t(c)] = int(double(samples) / width * c);
    }

    // Into a Format_RGB32 image of the width and height.
    void fill(QImage& image, const QRgb* table, const qint16* samples) const
    {
        fillWith(image, samples, [table](qint16 sample) { return table[sampleToColorIndex(sample)]; });
    }

    // Per 16-bit sample (as its bits) its colour through the table.
    static std::vector<QRgb> sampleColours(const QRgb* table)
    {
        std::vector<QRgb> colours(0x10000);
        for (int v = 0; v < 0x10000; ++v)
            colours[size_t(v)] = table[sampleToColorIndex(qint16(quint16(v)))];
        return colours;
    }

    // The same through a threshold, as a view colours a slice list: a
    // sample below it shows the table's "filtered" colour.
    static std::vector<QRgb> thresholdColours(const QRgb* table, qint16 threshold)
    {
        std::vector<QRgb> colours(0x10000);
        for (int v = 0; v < 0x10000; ++v) {
            const qint16 sample = qint16(quint16(v));
            colours[size_t(v)]
                = passesThreshold(sample, threshold) ? table[sampleToColorIndex(sample)] : table[kFilteredColorIndex];
        }
        return colours;
    }

    // As fill, through the per-sample colours.
    void fillFromSampleColours(QImage& image, const QRgb* colours, const qint16* samples) const
    {
        fillWith(image, samples, [colours](qint16 sample) { return colours[quint16(sample)]; });
    }

private:
    template<typename ColourOf>
    void fillWith(QImage& image, const qint16* samples, ColourOf colourOf) const
    {
        const size_t bytes = mColumns.size() * sizeof(QRgb);
        for (size_t r = 0; r < mRows.size(); ++r) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(int(r)));
            if (r > 0 && mRows[r] == mRows[r - 1]) {
                std::memcpy(line, image.constScanLine(int(r - 1)), bytes);
                continue;
            }
            const qint16* beam = samples + mRows[r];
            for (size_t c = 0; c < mColumns.size(); ++c)
                line[c] = colourOf(beam[mColumns[c]]);
        }
    }

    std::vector<int> mRows;
    std::vector<int> mColumns;
};
