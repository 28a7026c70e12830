#pragma once

#include "config/csv/csvdoc.h"

#include <QVector>

namespace zel::vorl {
class FrameData;
}

namespace zel::session {

// The recorded (or live) amplitudes of a data file as CSV, frame by frame
// and scan by scan, one column per focal law, in percent of full screen
// height or as raw samples; and the import of one column of such a file
// into samples, with which a reference A-scan is read back. The A-scan and
// S-scan exports, the reference A-scan and the sheet's CSV command make it.
class Q_DECL_EXPORT DataCSVDoc : public config::CSVDoc
{
    Q_OBJECT
public:
    // scanIndex -1: every scan of each frame; endFrame -1: up to the end of
    // the file; endFocalLaw -1: up to the scan's last beam. On import,
    // firstFocalLaw is the column read.
    DataCSVDoc(QWidget* parent, int scanIndex, int firstFrame, int endFrame, int firstFocalLaw, int endFocalLaw,
        bool rawMode);
    explicit DataCSVDoc(QWidget* parent);
    ~DataCSVDoc() override;

    // Export appends every written sample to the vector; import clears it
    // and fills it. The caller owns it.
    void setSamples(QVector<short>* samples) { mSamples = samples; }

    void build(QIODevice* device) override;
    bool parse(QIODevice* device) override;
    void perform() override;

    int scanIndex() const { return mScanIndex; }
    bool rawMode() const { return mRawMode; }
    bool versionAccepted() const { return mVersionAccepted; }
    // Data rows of the last import that were skipped: rows that start with
    // no number, rows without the column read and cells that do not read as
    // a sample.
    int skippedRows() const { return mSkippedLines.size(); }
    // Their line numbers in the file, from 1, in file order.
    const QVector<int>& skippedLines() const { return mSkippedLines; }

    // Percent of full screen height of a sample, and back (rounded, halves
    // upward; the percentage is held to the sample range of +-200 % first).
    static double percentOf(qint16 sample);
    static qint16 sampleOfPercent(double percent);

private:
    // The rows of one frame; nothing for a frame whose blocks do not walk.
    void writeFrame(int frame, const vorl::FrameData& data);
    void readHeaderRow(const QString& line);
    void readDataRow(const QString& line);
    void skipRow(const QStringList& cells, const char* reason);

    int mFirstFrame = 0;
    int mEndFrame = -1;
    // The file's frame count, the end of an export up to the end.
    int mFrameTotal = 0;
    // The end of the exported range, the "of" of every exported frame.
    int mResolvedEnd = 0;
    int mFirstFocalLaw = 0;
    int mEndFocalLaw = -1;
    bool mRawMode = false;
    bool mVersionAccepted = false;
    // The line being read, from 1.
    int mLine = 0;
    QVector<int> mSkippedLines;
    QVector<short>* mSamples = nullptr;
};

} // namespace zel::session
