#pragma once

#include "views/class/frame/ruler.h"
#include "views/class/yview.h"

#include "layout/items/layoutitem.h"
#include "layout/layoutrecords.h"

#include "paramsys/leaft.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <bitset>

class PaletteRuler;
class QLabel;
class QGridLayout;
class YViewCursor;
class YViewInfoBar;
class YViewTag;
class YViewWidget;

namespace zel::param {
class Breaker;
}

// One pane of a sheet that hosts one 2D view: the view's image in a grid
// with four rulers, the palette ruler and the information bar of tags. The
// layout machinery creates it by the class name "YViewFrame", builds its view
// from a layout record (loadViewInfo) and writes the view back
// (saveViewInfo). The frame keeps rulers, palette ruler and tags in step with
// the view's options and turns the view's notifications into its own
// events. Frames are numbered 1 to 200 while they live. GUI thread only,
// except ViewNotify, which the view thread calls too.
class Q_DECL_EXPORT YViewFrame : public LayoutItem
{
    Q_OBJECT

public:
    // The events the frame posts to itself.
    enum EventType {
        AdjustAllRulersEvent = 1666,
        AdjustTopRulersEvent = 1667,
        AdjustLeftRulersEvent = 1668,
        UnfreezeEvent = 1670,
        HideWidgetEvent = 1671,
        ShowWidgetEvent = 1672,
        RulerIndicatorEvent = 1673,
        ReapplyMaskEvent = 1674
    };

    // One row of the factory table: the class that shows a view type and
    // the type part of its title; `kind` says why a row makes no view.
    enum RowKind { Creatable, Adapted, NotImplemented, Unsupported };
    struct FactoryRow
    {
        RowKind kind = Unsupported;
        const char* className = nullptr;
        // Untranslated; the scan type chooses between L and S for type 0.
        const char* title = nullptr;
    };

    static constexpr int MaxFrameNumbers = 200;
    static constexpr int RulerIndicatorInterval = 200;
    static const char* const ClassName;

    explicit YViewFrame(QWidget* parent = nullptr);
    ~YViewFrame() override;

    void loadViewInfo(StViewInfo* info, const StLayoutContext& context) override;
    void saveViewInfo(StViewInfo* info) override;
    void activate() override;
    // Also refits the palette threshold when the palette ruler is resized:
    // the ruler keeps its indicators in pixels.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows or hides the rulers by the mask, places the bar, refreshes tags
    // and rulers; false (nothing done) below 2 pixels either way. A pass
    // never runs inside another: a call or a resize that comes while one
    // runs (Qt lays the ancestors out at once when the pass shows a tag) is
    // laid out once after it, at the frame's size then.
    virtual bool layoutFrame(int width, int height);

    // The stored type adapted to analysis, live time-based or live encoded.
    static int adaptViewType(int storedType, const StLayoutContext& context);
    static FactoryRow factoryRow(int type);
    // The translated type part of a view title; empty for a row without one.
    static QString typeTitle(int type, int scanType);

    void SetShowHideRulersGrid(int mask);
    void SetOptionsAvailability();
    QList<ViewPositionAxis> positionAxes() const;
    int encodedAxisReference() const;

    void AdjustTopRulers();
    void AdjustLeftRulers();
    void AdjustStartStop(int axisKind, float& start, float& stop, bool& flipped);
    // Millimetres above 1000 become metres, inches above 60 feet.
    static void scaleRulerUnit(float& start, float& stop, double& tickStepLimit, int& unit);

    // The view's notification callback; `data` is the frame. Only posts.
    static void ViewNotify(void* data, int zero, unsigned code);

    YView* view() const { return mView; }
    YViewWidget* viewWidget() const { return mWidget; }
    // The rulers are made when first shown or asked for; null without a
    // view.
    Ruler* topRuler() const { return ensureRulers(), mTopRuler; }
    Ruler* bottomRuler() const { return ensureRulers(), mBottomRuler; }
    Ruler* leftRuler() const { return ensureRulers(), mLeftRuler; }
    Ruler* rightRuler() const { return ensureRulers(), mRightRuler; }
    PaletteRuler* paletteRuler() const { return ensurePaletteRuler(), mPaletteRuler; }
    // The measures bar, made the first time it is shown: null before, and
    // without a view.
    YViewInfoBar* infoBar() const { return mInfoBar; }
    QGridLayout* gridLayout() const { return mLayout; }
    int rulersGridMask() const { return mRulersGridMask; }
    int frameSlot() const { return mFrameSlot; }
    bool isRulerIndicatorTimerActive() const { return mRulerIndicatorTimer.isActive(); }
    int rulerIndicatorTimerInterval() const { return mRulerIndicatorTimer.interval(); }
    QString viewTitle() const { return mViewTitle; }
    // The cached foreground colour of the interface palette preference.
    QColor paintColor() const { return mPaintColor; }

    // One tag of the bar as it would be made: the bar remakes its tags only
    // when these change.
    struct TagDescription
    {
        using Maker = YViewTag* (*)(const TagDescription&);
        TagDescription(const QString& label, zel::param::Param* leaf, zel::param::Param* current, Maker make)
            : label(label)
            , leaf(leaf)
            , current(current)
            , hasCurrent(current != nullptr)
            , make(make)
        {
        }
        QString label;
        QPointer<zel::param::Param> leaf;
        QPointer<zel::param::Param> current;
        bool hasCurrent = false;
        Maker make = nullptr;
        // The same tag as `made`, whose leaves are still there.
        bool sameAs(const TagDescription& made) const;
    };

signals:
    // A click on a calibration indicator: "velocity", "wedgeDelay",
    // "sensitivity", "dac", "dgs" or "tcg".
    void calibrationTagClicked(const QString& kind);

public slots:
    void AdjustRulers();
    void UpdateViewTagsBar();
    void SlotRulerOptionChanged();
    void SlotEnvelopeOptionChanged();
    void SlotReferenceOptionChanged();
    void slotCursorsChanged(YViewCursor* cursor);
    void SlotViewTagOptionChanged();
    void SlotPaletteOptionChanged();
    void SlotPaletteValueChanged();
    void SlotRefAmplitudeChanged();
    void slotScanParamChanged();
    void slotPaletteThresholdChanged(Ruler::Indicator indicator);
    void slotRulerTicksChanged();
    void refreshRulerIndicator();
    // After the published slots, which peers reach by index.
    void RebuildViewTagsBar();
    void slotCurveTypeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void customEvent(QEvent* event) override;

private slots:
    void refreshPaintColor();
    void runQueuedLayout();

private:
    enum PendingRulers { PendingLeft = 1, PendingTop = 2 };

    // The parts of loadViewInfo; each may throw what its step lets through.
    bool createView(StViewInfo* info, const StLayoutContext& context);
    void wireViewEntry(const StViewInfo& info, const QString& referenceCursor);
    void createFrameWidgets();
    // Most frames never show a ruler, and each is a widget with a scale to
    // keep: they are made the first time one is shown or asked for.
    // makeRulers() leaves them hidden, for the layout pass that shows them;
    // ensureRulers() also shows and adjusts them; ensurePaletteRuler()
    // makes the palette's hidden, for the option that places it.
    void makeRulers();
    void ensureRulers() const;
    void ensurePaletteRuler() const;
    void createTags(bool ownMaster);
    // Most view kinds of a sheet turn "Show Measures" off as they are made,
    // and a bar with its tags costs more than the frame's other widgets
    // together: it is made, hidden, the first time the option shows it.
    // Hidden or never made, it takes no room.
    void ensureInfoBar();
    // Has the bar follow the trigger of each gate of the view.
    void watchGateTriggers();
    // The view's "Show Measures" option into mInfoBarVisible.
    void readViewTagOption();
    void restoreCursors(const StViewInfo& info);
    void releaseFrameNumber();
    void takeFrameNumber();
    // Queues one ruler event unless one is pending; the pending rulers add up.
    void requestRulers(int rulers, int eventType);
    void adjustPending(int rulers);
    void adjustRulerPair(bool horizontal);
    // The mask of the eight ruler and grid options now.
    int maskFromOptions() const;
    // Puts the bar above the view or over it, with the size policy of that
    // place.
    void placeInfoBar(bool onFrame);
    // Covers the frame with a notice while the view has less room than one
    // line of tags either way, and uncovers it when the view has room.
    void updateTooSmallNotice();
    // The notice's font and text for the room the frame has.
    void fitTooSmallNotice();
    void placePaletteRuler(int position);
    void hidePaletteRuler();
    // The status of the scan's curve of the type chosen now, its indicator's
    // label and the calibration a click asks for; inside a transaction.
    using CurveStatusLeaf = zel::param::LeafT<zel::enums::CalibrationStatus::Value>;
    static CurveStatusLeaf* curveStatus(zel::config::Scan* scan, QString& label, QString& kind);
    // The view entry of the hosted view; null for an entry of another kind.
    // Inside a transaction; throws the lookup's exception.
    zel::session::View2dData* viewEntry() const;
    // Declares the frame opaque while its own paint covers every pixel of
    // it: then nothing under it is painted first.
    void refreshOpaquePaint();

    static std::bitset<MaxFrameNumbers> sFrameSlots;

    YView* mView = nullptr;
    YViewWidget* mWidget = nullptr;
    Ruler* mTopRuler = nullptr;
    Ruler* mBottomRuler = nullptr;
    Ruler* mLeftRuler = nullptr;
    Ruler* mRightRuler = nullptr;
    YViewInfoBar* mInfoBar = nullptr;
    QList<QList<TagDescription>> mTagDescriptions;
    int mRulersGridMask = 0;
    // The ruler pairs asked for and not yet adjusted (PendingRulers bits);
    // set from the view thread, so one event covers every request.
    std::atomic<int> mRulersPending { 0 };
    // An indicator refresh is posted and not yet handled: it reads the
    // positions when it runs, so further requests meanwhile add nothing.
    std::atomic<bool> mIndicatorPending { false };
    zel::param::Breaker* mRulerOptionBreaker = nullptr;
    bool mInfoBarVisible = true;
    // createFrameWidgets() has run: the rulers and the bar may be made.
    bool mFrameWidgetsMade = false;
    QGridLayout* mLayout = nullptr;
    PaletteRuler* mPaletteRuler = nullptr;
    // Made the first time the frame is too small for its view; outside the
    // layout, so that it never changes what the frame asks of its pane.
    QLabel* mTooSmallNotice = nullptr;
    QTimer mRulerIndicatorTimer;
    int mFrameSlot = -1;

    QString mScanName;
    // The indicator of the scan's curve (DAC, DGS or TCG) and the kind its
    // click asks for: both follow the curve type.
    QPointer<YViewTag> mCurveIndicator;
    QString mCurveKind;
    QString mViewTitle;
    // The view's own master cursor (empty when the layout gave it one).
    QString mOwnMasterCursor;
    QColor mPaintColor;
    // The record the frame was loaded from: a frame without a view writes it
    // back, so that saving never drops its pane.
    StViewInfo mLoadedRecord;
    bool mHasLoadedRecord = false;
    // loadViewInfo is running: the tags and rulers are built once at its end.
    bool mLoading = false;
    // A layout pass is running; another was asked for meanwhile and is queued.
    bool mLayingOut = false;
    bool mLayoutQueued = false;
};
