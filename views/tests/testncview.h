#pragma once

#include "views/class/bases/yncview.h"

#include "enums/viewenums.h"

// A plain view kind for the tests and the benchmark: every beam of one scan
// as a line of samples (beams down, samples across in orientation 0),
// through a scan extractor, the software gain and a single cumulator, on
// the non-encoded base.
class Q_DECL_EXPORT TestNcView : public YNCView
{
    Q_OBJECT

public:
    // Of the non-corrected sectorial kind unless another type is given.
    TestNcView(const QString& fileId, const QString& scanRefId, const QString& masterCursorName = QString(),
        int type = zel::enums::View2dType::NonCorrectedSScan);
    ~TestNcView() override;

    static QList<zel::datasource::StepCreator*> steps();
    // Every frame of the view's file, for a pass over the whole recording.
    static QList<quint32> allFrameIds(const YView* view);
    // The frames one pass reads; all of the file's when empty.
    void setPassFrames(const QList<quint32>& ids) { mPassFrames = ids; }

    void computeLimits() override;
    void horizontalRange(float& first, float& second) override;
    void verticalRange(float& first, float& second) override;
    void cursorPosToPixel(zel::session::CursorPos* pos, int& x, int& y) override;
    void dataPointToPixel(ViewDataPoint& point) override;
    void clearBuffers() override;
    void restartDataFeed() override;
    // How often the data feed was (re)started: each restart clears and
    // redraws the whole view.
    int restartCount() const { return mRestarts; }
    // How often the view's thread was sent the view's settings.
    int settingsSentCount() const { return mSettingsSent; }
    // Whether a merged kind's delayed pass is still to come.
    bool refreshTimerActive() const;
    void readerSettings(zel::param::Transaction& t, zel::datasource::ReaderSettings& settings) override;

private:
    QList<quint32> mPassFrames;
    int mRestarts = 0;
    int mSettingsSent = 0;
};
