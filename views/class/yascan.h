#pragma once

#include "views/class/yview.h"
#include "views/draw/cursors/ascanhost.h"

#include <QMetaType>
#include <QVector>

#include <atomic>
#include <optional>

namespace zel::vorl {
class FrameData;
}

// The view of one A-scan: the samples of one beam of one frame against the
// sound path, with the envelopes, a grey reference A-scan, the skip lines
// and the gate cursors. Its conversions take an absolute flag, which leaves
// out the interface shift (the sample of the interface echo) for the
// cursors placed in absolute time.
class Q_DECL_EXPORT YAScan : public YView, public AScanHost
{
    Q_OBJECT

public:
    YAScan(const QString& fileName, const QString& scanName, const QString& masterCursorName);
    ~YAScan() override;

    // A beam extractor, the software gain and a single cumulator.
    static QList<zel::datasource::StepCreator*> steps();

    // The A-scan's own conversions pass the flag clear.
    void horizontalRange(float& first, float& second, bool absolute) override;
    void verticalRange(float& first, float& second, bool absolute) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y, bool absolute) override;
    void dataPointToPixel(ViewDataPoint& point, bool absolute) override;

    void horizontalRange(float& first, float& second) override { horizontalRange(first, second, false); }
    void verticalRange(float& first, float& second) override { verticalRange(first, second, false); }
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override { cursorPosToPixel(pos, x, y, false); }
    void dataPointToPixel(ViewDataPoint& point) override { dataPointToPixel(point, false); }
    // Focal law, scan and index encoder of the master cursor.
    QList<ViewPositionAxis> positionAxes() const override;
    void computeLimits() override;
    void clearBuffers() override;
    void allocateExtendedProperties() override;
    // A free-hand cursor on the A-scan is a gate: its line is an amplitude.
    QString addFreeHandCursor(int layoutId) override;
    // The sizing-curve options, the interface gate and the TOFD marks on the
    // measure breaker, the display range on the clear breaker.
    void subscribeToParamSys() override;
    // In "Depth Mode" of "depthPath" the sound path reads as depth.
    zel::cursor::Axis horizontalAxis() const override;
    zel::cursor::Axis verticalAxis() const override;
    // The amplitude grows upwards, against the image's rows: in the
    // horizontal orientations the vertical axis counts as mirrored, so
    // that the amplitude ruler and a pointer on the view read full scale
    // at the top. The picture itself is drawn with full scale on row 0.
    bool isMirroredHorizontally() const override;
    bool isMirroredVertically() const override;
    void drawPartOverlay(QPainter* painter) override;

    // The pixels of the skip lines 0, L, 2L ... up to `skips` legs on a
    // sound-path range first..last spread over `extent` pixels; lines
    // before the range are skipped but count. Mirrored, a line goes where
    // the mirrored picture puts its pixel.
    static QVector<int> skipLinePixels(double first, double last, int extent, bool mirrored, double legLength, int skips);
    // The first index in [start, end] whose sample reaches the threshold (at
    // or below it for a negative one); `end` when none does or when the gate
    // reaches past the slice.
    static int interfaceSample(const qint16* samples, int count, int start, int end, qint16 threshold);
    // The last sample whose magnitude is not a marker; -1 for none.
    static int lastUnsaturatedSample(const qint16* samples, int count);
    // Appends the focal law's samples of the scan part with exactly that
    // scan index, walked with the frame codec; false (nothing appended)
    // for a damaged frame, a missing or invalid part or a focal law beyond
    // its beams.
    static bool appendBeamSamples(const zel::vorl::FrameData& frame, int scanIndex, int focalLaw, QVector<short>* out);

public slots:
    void updateParamSysCritical() override;
    void updateParamSysMeasure() override;
    // True when the file was written; false for a cancelled dialog or a
    // failed write (logged).
    bool exportToCSV(QString fileName = QString()) override;
    // Writes the cursor's frame (or `data` when it holds samples) and hands
    // the written samples back in `data`.
    bool saveRefAScanToCSV(QString fileName = QString(), QVector<signed short>* data = nullptr) override;
    void getRefAScanData(QVector<signed short>* data) override;
    void loadRefAScan(QVector<signed short> samples) override;
    void saveEnvelopeToRefAScan(QVector<signed short>& data, bool maximum = true) override;

protected:
    // Clear, grids and the data pen, before the curves.
    void appendPreDrawStages(QList<RenderStage>& stages) override;
    void appendDrawStages(QList<RenderStage>& stages) override;
    void appendEnvelopeDrawStages(QList<RenderStage>& stages) override;
    void appendReferenceDrawStages(QList<RenderStage>& stages) override;
    // The envelope and reference resets.
    void envelopeStages() override;
    void referenceStages() override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    // Recorded data: the one frame under the master cursor's first point,
    // "indexFrame" x frames per index step + "scanFrame".
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    // The interface search, on the view thread under the data lock.
    void beforeRenderSlices(const zel::datasource::SliceList& list) override;

    // Mirrors the sound-path coordinate of a pixel by the orientation.
    void mirrorSoundPath(int& x, int& y) const;

private:
    bool writeCSV(const QString& fileName, int mode, QVector<short>* data);
    // The interface gate in samples, read on the GUI thread under the data
    // lock for the view thread's search: at each measure update and with
    // every settings build, which the gate's leaves start.
    void readInterfaceSettings();
    // The TOFD marks of the record: depth 0, the back wall, the
    // lateral-wave window and the removal zone; all clear off TOFD.
    void updateExtendedProperties();
    // What the sizing-curve and interface options ask of the cursors: each
    // option applies while its curve can be shown, and its cursor is there
    // exactly while the option and the curve are on. Each is decided in
    // turn: a read that fails leaves those after it undecided, and those
    // cursors as they are.
    struct CursorChanges
    {
        std::optional<bool> addDac;
        std::optional<bool> addDgs;
        std::optional<bool> addTcg;
        std::optional<bool> addInterface;
    };
    void readCursorOptions(CursorChanges& changes);
    void applyCursorChanges(const CursorChanges& changes);
    // The cursor refresh and the change callback after a search, coalesced
    // into one queued call to the GUI thread.
    void postInterfaceMoved();
    // The posted call, by name: a queued lambda's captures are written on
    // the view thread into storage the GUI thread reads, handed over only by
    // Qt's own queue.
    Q_INVOKABLE void interfaceMovedQueued();

    struct InterfaceSettings
    {
        bool active = false;
        bool culling = false;
        int start = 0;
        int end = 0;
        qint16 threshold = 0;
    };
    InterfaceSettings mInterface;
    std::atomic<bool> mInterfacePosted { false };
};

// The reference slots pass these through queued calls.
Q_DECLARE_METATYPE(QVector<short>*)
