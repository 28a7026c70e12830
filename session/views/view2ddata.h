#pragma once

#include "session/views/view.h"

#include "paramsys/leafinput.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/paramlistt.h"
#include "ylib/interpolation.h"

#include <QPointer>

#include <memory>

// The session entry of a two-dimensional data view: the common entry with
// the view's 2D type, the data gate and the reference gate that
// gate-extracting views measure with, rendering statistics, its display
// options and its encoder position. Cursors find the scan of their owner view
// through it; the layout code asks it which views depend on it.

namespace zel::config {
class Scan;
}

namespace zel::session {

class Cursor;
class EncoderPos;
class ViewHandle;
class ViewOptions2dData;

class View2dData : public View
{
public:
    class View2dType;
    class GateSelection;
    class MasterCursor;
    class ReferenceCursor;
    class StatQImageRendering;
    class StatQImagePerSec;
    class StatCalculatePeaks;
    class StatPaintEvent;
    class StatPaintEventPerSec;
    class Ruler;

    View2dData(param::Param* parent, const QString& name);
    ~View2dData() override;

    View2dType* viewType2d() const { return mViewType; }
    MasterCursor* masterCursor() const { return mMasterCursor; }
    ReferenceCursor* referenceCursor() const { return mReferenceCursor; }
    StatQImageRendering* statQImageRendering() const { return mStatQImageRendering; }
    StatQImagePerSec* statQImagePerSec() const { return mStatQImagePerSec; }
    StatCalculatePeaks* statCalculatePeaks() const { return mStatCalculatePeaks; }
    StatPaintEvent* statPaintEvent() const { return mStatPaintEvent; }
    StatPaintEventPerSec* statPaintEventPerSec() const { return mStatPaintEventPerSec; }
    ViewOptions2dData* options() const { return mOptions; }
    EncoderPos* encoderPos() const { return mEncoderPos; }

    // The widget that shows the entry, set by its constructor; null once it
    // is gone.
    ViewHandle* view() const;
    void setView(QObject* widget, ViewHandle* view);
    // The scan the view shows: the one its constructor set, else the scan of
    // the file's configuration named by "scanRefId"; null when none.
    config::Scan* scan() const;
    void setScan(config::Scan* scan);

    // True when no gate is chosen in the selection (its default).
    bool isCursorUnset(const GateSelection* selection) const;
    // Whether `other` depends on this entry through its gate chains.
    bool isUpstreamOf(const View* other) const override;
    // 4, 5, 6, 7, 19, 25, 36, 40: the types whose data come through a gate.
    static bool isGateExtracting(int viewType);

    enums::ViewType::Value classEnum() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    class ExtractorTeller;

    View2dType* mViewType;
    MasterCursor* mMasterCursor;
    ReferenceCursor* mReferenceCursor;
    StatQImageRendering* mStatQImageRendering;
    StatQImagePerSec* mStatQImagePerSec;
    StatCalculatePeaks* mStatCalculatePeaks;
    StatPaintEvent* mStatPaintEvent;
    StatPaintEventPerSec* mStatPaintEventPerSec;
    ViewOptions2dData* mOptions;
    EncoderPos* mEncoderPos;
    QPointer<QObject> mViewWidget;
    ViewHandle* mView = nullptr;
    QPointer<config::Scan> mScan;
    // Tells the cursors that the gate selections take up or leave, so that a
    // cursor's extractor flag watches no view of its own.
    std::unique_ptr<ExtractorTeller> mExtractorTeller;
};

class View2dData::View2dType : public param::LeafRTInput<enums::View2dType::Value>
{
public:
    using LeafRTInput::LeafRTInput;
    QString uiNameShort() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// A tolerant selection of a cursor of the session's "cursors" list: a name
// stays selected when its cursor leaves, and the leaf is never invalid.
class View2dData::GateSelection : public param::ParamListT<Cursor>::ItemSelection
{
public:
    GateSelection(View2dData* owner, const QString& name);
    WidgetProps widgetProperties() const override;
    // Only for the gate-extracting view types.
    bool isShown() const override;
    int checkValue(QString& reason) const override;
    BaseType<QString> defaultValue() const override;
    // Null when nothing is chosen or no cursor has the chosen name.
    Cursor* cursorOrNull() const;
    View2dData* owner() const { return mOwner; }
    ZEL_PARAM_CLASS_IDENTITY

protected:
    // A gate measuring on the view's own scan.
    bool isGateOfOwnScan(const Cursor* cursor) const;
    View2dData* const mOwner;
};

class View2dData::MasterCursor : public View2dData::GateSelection
{
public:
    using GateSelection::GateSelection;
    QString uiNameShort() const override;
    QString helpFile() const override;
    QString helpString() const override;
    // On a gate-extracting view only gates of the view's scan; any cursor
    // otherwise.
    bool isSelectableItem(const Cursor* cursor) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

class View2dData::ReferenceCursor : public View2dData::GateSelection
{
public:
    using GateSelection::GateSelection;
    QString uiNameShort() const override;
    QString helpFile() const override;
    QString helpString() const override;
    // "Absolute/Interface" (the empty name) first.
    param::Leaf::ChoiceList choices(bool validOnly) const override;
    bool isSelectableItem(const Cursor* cursor) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

#define ZEL_VIEW2DDATA_STAT(Class, Base)                                                                     \
    class View2dData::Class : public Base                                                                   \
    {                                                                                                        \
    public:                                                                                                  \
        using BaseLeaf = Base;                                                                               \
        using BaseLeaf::BaseLeaf;                                                                            \
        QString uiNameShort() const override;                                                                \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };
ZEL_VIEW2DDATA_STAT(StatQImageRendering, param::LeafRTInput<datatype::Lapse>)
ZEL_VIEW2DDATA_STAT(StatQImagePerSec, param::LeafRTInput<datatype::Double>)
ZEL_VIEW2DDATA_STAT(StatCalculatePeaks, param::LeafRTInput<datatype::Lapse>)
ZEL_VIEW2DDATA_STAT(StatPaintEvent, param::LeafRTInput<datatype::Lapse>)
ZEL_VIEW2DDATA_STAT(StatPaintEventPerSec, param::LeafRTInput<datatype::Double>)
#undef ZEL_VIEW2DDATA_STAT

// One ruler of a 2D view as parameters: its axis and whether it shows. Made
// only through its class factory ("session::View2dData::Ruler"); the rulers
// on screen follow the display options.
class View2dData::Ruler : public param::Param
{
public:
    class Axis;
    class Display;

    Ruler(param::Param* parent, const QString& name);

    Axis* axis() const { return mAxis; }
    Display* display() const { return mDisplay; }

    param::Param::TypeE type() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    Axis* mAxis;
    Display* mDisplay;
};

class View2dData::Ruler::Axis : public param::LeafRTInput<enums::Axis::Value>
{
public:
    using BaseLeaf = param::LeafRTInput<enums::Axis::Value>;
    using BaseLeaf::BaseLeaf;

    QString uiNameShort() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override;

    // The ruler's scale along the axis.
    double evaluate(double x) const { return mInterpolant.value(x); }
    void clearInterpolant() { mInterpolant.clear(); }
    void setInterpolant(const interpolation::PiecewiseInterpolant& interpolant) { mInterpolant = interpolant; }
    const interpolation::PiecewiseInterpolant& interpolant() const { return mInterpolant; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    interpolation::PiecewiseInterpolant mInterpolant;
};

class View2dData::Ruler::Display : public param::LeafRTInput<BaseType<bool>>
{
public:
    using BaseLeaf = param::LeafRTInput<BaseType<bool>>;
    using BaseLeaf::BaseLeaf;

    QString uiNameShort() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
