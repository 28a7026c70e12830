#pragma once

#include "views/class/bases/yncview.h"
#include "views/class/kinds/tofdrelation.h"

// The TOFD view of a recorded TOFD scan: the index line of the master
// cursor, frames against depth, the A-scans straightened on the lateral
// wave on request, with translucent bands over the straightening window and
// the lateral-wave removal zone; cursors convert through the TOFD
// time-to-depth relation.
class Q_DECL_EXPORT YTOFDView : public YNCView
{
    Q_OBJECT

public:
    YTOFDView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString());
    ~YTOFDView() override;

    static QList<zel::datasource::StepCreator*> steps();

    QList<ViewPositionAxis> positionAxes() const override;
    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendOverlayStages(QList<RenderStage>& stages) override;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;
    // The removal works on the whole index line at once, in times of flight.
    void transformerSettings(zel::param::Transaction& t, zel::datasource::TransformerSettings& settings) override;
    void cumulatorSettings(zel::param::Transaction& t, zel::datasource::CumulatorSettings& settings) override;

public slots:
    void subscribeToParamSys() override;
    void updateParamSysCritical() override;
    void updateParamSysMeasure() override;

private:
    // The frames of the index line the master cursor stands on.
    QList<quint32> lineFrameIds();
    // Where straightening looks for the lateral wave and how far either side,
    // from the scan's placed position and tolerance.
    static void straighteningAt(const zel::config::TOFD& tofd, double& lateral, double& tolerance);
    // A band across the image between the time fractions a and b, in this
    // colour.
    void addOverlayBand(double a, double b, const QColor& color);
    // Logs once that the scan is not TOFD.
    void reportNotTofd();

    TofdRelation mTofdRelation;
    bool mNotTofdReported = false;
};
