#pragma once

#include "views/class/bases/yscrollingstripe.h"

// The scrolling end view: per incoming frame one line of the envelope of the
// master cursor's box per bucket stripe along the depth (Z).
class Q_DECL_EXPORT YScrollingEnd : public YScrollingStripe
{
    Q_OBJECT

public:
    YScrollingEnd(const QString& fileId, const QString& scanRefId, const QString& masterCursorName);
    ~YScrollingEnd() override;

    static QList<zel::datasource::StepCreator*> steps();

    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void appendColorStages(QList<RenderStage>& stages) override;
    // A recording replays the frames of the master cursor's index line, the
    // first line without a cursor, one slice after the other.
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;
    void extractorSettings(zel::param::Transaction& t, zel::datasource::ExtractorSettings& settings) override;

public slots:
    void subscribeToParamSys() override;

};
