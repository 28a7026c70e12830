#pragma once

#include "session/views/viewoptions2ddata.h"

#include "paramsys/leafinput.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leafrtinput.h"

// The option classes of a 2D view's option group: each states its texts,
// help page, interface flags and limits, and a few tie options together
// (the ruler and grid summaries, the zoom and its frame range, the palette
// that follows the extraction mode).

namespace zel::session {

namespace options2d {
using Flag = BaseType<bool>;
using Text = BaseType<QString>;
using Count = BaseType<unsigned int>;
template <class T> using Option = ViewOptions::LeafOption<T>;
} // namespace options2d

// The part every option class shares: its constructors, its interface flags,
// its texts and its identity.
#define ZEL_VIEW_OPTION_COMMON(Class, BaseLeaf)                                                              \
public:                                                                                                      \
    using Base = BaseLeaf;                                                                                   \
    using Base::Base;                                                                                        \
    WidgetProps widgetProperties() const override;                                                           \
    ZEL_PARAM_VOCABULARY                                                                                     \
    ZEL_PARAM_CLASS_IDENTITY

// An on/off option whose default the class states.
#define ZEL_VIEW_OPTION_FLAG(Class)                                                                          \
    class ViewOptions2dData::Class : public options2d::Option<options2d::Flag>                               \
    {                                                                                                        \
        ZEL_VIEW_OPTION_COMMON(Class, options2d::Option<options2d::Flag>)                                    \
        options2d::Flag defaultValue() const override;                                                       \
    };

ZEL_VIEW_OPTION_FLAG(TopRuler)
ZEL_VIEW_OPTION_FLAG(BottomRuler)
ZEL_VIEW_OPTION_FLAG(LeftRuler)
ZEL_VIEW_OPTION_FLAG(RightRuler)
ZEL_VIEW_OPTION_FLAG(CircularRuler)
ZEL_VIEW_OPTION_FLAG(VerticalGrid)
ZEL_VIEW_OPTION_FLAG(HorizontalGrid)
ZEL_VIEW_OPTION_FLAG(DotsGrid)
ZEL_VIEW_OPTION_FLAG(Envelope)
ZEL_VIEW_OPTION_FLAG(PartOverlay)
ZEL_VIEW_OPTION_FLAG(AspectRatioModeToggle)
ZEL_VIEW_OPTION_FLAG(DacShow)
ZEL_VIEW_OPTION_FLAG(DGSShow)
ZEL_VIEW_OPTION_FLAG(TCGShow)
ZEL_VIEW_OPTION_FLAG(ViewTag)
ZEL_VIEW_OPTION_FLAG(IFTCulling)
ZEL_VIEW_OPTION_FLAG(ShowBScan)
#undef ZEL_VIEW_OPTION_FLAG

// The four rulers as one choice; setting it sets the four rulers.
class ViewOptions2dData::Rulers : public param::LeafOutput<enums::viewoptions::Rulers::Value>
{
public:
    using Base = param::LeafOutput<enums::viewoptions::Rulers::Value>;
    using Value = enums::viewoptions::Rulers::Value;
    Rulers(param::Param* parent, const QString& name);
    bool isApplicable(const param::Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    // True whatever changed: callers only read the value.
    bool setValue(const Value& value) override;
    bool isValidValue(const Value& value) const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// The three grids as one choice; dots together with lines have no value.
class ViewOptions2dData::Grids : public param::LeafOutput<enums::viewoptions::Grids::Value>
{
public:
    using Base = param::LeafOutput<enums::viewoptions::Grids::Value>;
    using Value = enums::viewoptions::Grids::Value;
    Grids(param::Param* parent, const QString& name);
    bool isApplicable(const param::Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    // True whatever changed: callers only read the value.
    bool setValue(const Value& value) override;
    bool isValidValue(const Value& value) const override;
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// "None" or the object name of one of the file's reference A-scans.
class ViewOptions2dData::ReferenceAScan : public options2d::Option<options2d::Text>
{
    ZEL_VIEW_OPTION_COMMON(ReferenceAScan, options2d::Option<options2d::Text>)
    bool isEnumerable() const override { return true; }
    ChoiceList choices(bool validOnly) const override;
};

// The palette's name; the choices are those of the default palette.
class ViewOptions2dData::Palette : public options2d::Option<options2d::Text>
{
    ZEL_VIEW_OPTION_COMMON(Palette, options2d::Option<options2d::Text>)
    bool isEnumerable() const override { return true; }
    ChoiceList choices(bool validOnly) const override;
    // Marks the value just set as the extraction mode's own choice, which the
    // palette monitor does not offer to spread.
    void markSwitchedByMode() { mModeStamp.store(changeStamp()); }
    bool isSwitchedByMode() const { return mModeStamp.load() != 0 && mModeStamp.load() == changeStamp(); }

private:
    std::atomic<quint64> mModeStamp { 0 };
};

// Whether one of the curve options applies to the view.
class ViewOptions2dData::ViewInCalibration : public param::LeafRTInput<options2d::Flag>
{
public:
    using Base = param::LeafRTInput<options2d::Flag>;
    using Base::Base;
    bool isApplicable(const param::Param* child = nullptr) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// Amplitude or depth extraction; a change sets the palette to the default
// of the new mode unless the palette changed in the same transaction.
class ViewOptions2dData::DepthAmplitude : public options2d::Option<enums::viewoptions::DepthAmplitude::Value>
{
    ZEL_VIEW_OPTION_COMMON(DepthAmplitude, options2d::Option<enums::viewoptions::DepthAmplitude::Value>)
    using Base::setValue;
    bool setValue(const enums::viewoptions::DepthAmplitude::Value& value) override;
};

class ViewOptions2dData::DepthPath : public options2d::Option<enums::viewoptions::DepthPath::Value>
{
    ZEL_VIEW_OPTION_COMMON(DepthPath, options2d::Option<enums::viewoptions::DepthPath::Value>)
};

// Only the horizontal orientations on S/L-scan views.
class ViewOptions2dData::Orientation : public options2d::Option<enums::viewoptions::Orientation::Value>
{
    ZEL_VIEW_OPTION_COMMON(Orientation, options2d::Option<enums::viewoptions::Orientation::Value>)
    bool isValidValue(const enums::viewoptions::Orientation::Value& value) const override;
};

class ViewOptions2dData::ScrollingMode : public options2d::Option<enums::viewoptions::ScrollingMode::Value>
{
    ZEL_VIEW_OPTION_COMMON(ScrollingMode, options2d::Option<enums::viewoptions::ScrollingMode::Value>)
};

class ViewOptions2dData::EncodedScrollingMode
    : public options2d::Option<enums::viewoptions::EncodedScrollingMode::Value>
{
    ZEL_VIEW_OPTION_COMMON(EncodedScrollingMode, options2d::Option<enums::viewoptions::EncodedScrollingMode::Value>)
};

class ViewOptions2dData::OverlayNbSkips : public options2d::Option<options2d::Count>
{
    ZEL_VIEW_OPTION_COMMON(OverlayNbSkips, options2d::Option<options2d::Count>)
    options2d::Count defaultValue() const override { return 3u; }
    options2d::Count min() const override { return 1u; }
    options2d::Count max() const override { return 50u; }
};

class ViewOptions2dData::PalettePosition : public options2d::Option<enums::viewoptions::LayoutPosition::Value>
{
    ZEL_VIEW_OPTION_COMMON(PalettePosition, options2d::Option<enums::viewoptions::LayoutPosition::Value>)
};

// The zoom in percent: 100 up to ten times the frame quantity.
class ViewOptions2dData::ZoomView : public options2d::Option<datatype::Percent>
{
    ZEL_VIEW_OPTION_COMMON(ZoomView, options2d::Option<datatype::Percent>)
    // A live acquisition starts at 100 whatever was stored.
    void loadXml(const QDomElement& element) override;
    datatype::Percent defaultValue() const override { return 100.0; }
    datatype::Percent max() const override;
    datatype::Percent min() const override { return 100.0; }
    int precision() const override { return 0; }
    datatype::Percent step() const override { return 5.0; }
};

// The frame count of the zoomed area.
class ViewOptions2dData::FrameRange : public param::LeafOutput<options2d::Count>
{
public:
    using Base = param::LeafOutput<options2d::Count>;
    FrameRange(param::Param* parent, const QString& name);
    options2d::Count max() const override;
    options2d::Count min() const override { return 0u; }
    WidgetProps widgetProperties() const override;
    ZEL_PARAM_VOCABULARY
    ZEL_PARAM_CLASS_IDENTITY
protected:
    bool recalculate() override;
};

// The first frame of the zoomed area, pulled back when the range grows.
class ViewOptions2dData::FrameStart : public options2d::Option<datatype::Index>
{
    ZEL_VIEW_OPTION_COMMON(FrameStart, options2d::Option<datatype::Index>)
    void notifyDependencyAffected(const param::Param* dependency) override;
    datatype::Index defaultValue() const override { return datatype::Index(0u); }
    datatype::Index min() const override { return datatype::Index(0u); }
    datatype::Index max() const override;
};

class ViewOptions2dData::ZoomView2 : public options2d::Option<datatype::Double>
{
    ZEL_VIEW_OPTION_COMMON(ZoomView2, options2d::Option<datatype::Double>)
    datatype::Double defaultValue() const override { return -1.0; }
    datatype::Double min() const override { return -1.0; }
};

class ViewOptions2dData::ZoomSmallestAxisSize : public options2d::Option<datatype::Double>
{
    ZEL_VIEW_OPTION_COMMON(ZoomSmallestAxisSize, options2d::Option<datatype::Double>)
    datatype::Double defaultValue() const override { return -1.0; }
    datatype::Double min() const override { return -1.0; }
};

class ViewOptions2dData::ScrollBar : public options2d::Option<datatype::Double>
{
    ZEL_VIEW_OPTION_COMMON(ScrollBar, options2d::Option<datatype::Double>)
};

// Its texts are the same in every language.
class ViewOptions2dData::BoundingBoxSize : public param::LeafInput<datatype::Size2d>
{
public:
    using Base = param::LeafInput<datatype::Size2d>;
    using Base::Base;
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpString() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The low or high end of the palette, in percent of its scale.
class ViewOptions2dData::ThresholdPalette : public options2d::Option<datatype::Percent>
{
public:
    using Base = options2d::Option<datatype::Percent>;
    ThresholdPalette(param::Param* parent, const QString& name, bool isLow);
    bool isLow() const { return mIsLow; }
    WidgetProps widgetProperties() const override;
    QString uiNameShort() const override;
    int precision() const override { return 2; }
    datatype::Percent step() const override { return 1.0; }
    datatype::Percent defaultValue() const override;
    datatype::Percent max() const override;
    datatype::Percent min() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    const bool mIsLow;
};

// A line colour of thickness views: "None" or a colour name.
class ViewOptions2dData::ThicknessBScanLine : public options2d::Option<options2d::Text>
{
public:
    using Base = options2d::Option<options2d::Text>;
    using Base::Base;
    WidgetProps widgetProperties() const override;
    QString helpFile() const override;
    bool isUiEnabled() const override;
    bool isEnumerable() const override { return true; }
    ChoiceList choices(bool validOnly) const override;
    ZEL_PARAM_CLASS_IDENTITY
};

#define ZEL_VIEW_OPTION_LINE(Class)                                                                          \
    class ViewOptions2dData::Class : public ViewOptions2dData::ThicknessBScanLine                            \
    {                                                                                                        \
    public:                                                                                                  \
        using Base = ViewOptions2dData::ThicknessBScanLine;                                                  \
        using Base::Base;                                                                                    \
        options2d::Text defaultValue() const override;                                                       \
        QString uiNameShort() const override;                                                                \
        QString helpString() const override;                                                                 \
        ZEL_PARAM_CLASS_IDENTITY                                                                             \
    };
ZEL_VIEW_OPTION_LINE(ColorCurLine)
ZEL_VIEW_OPTION_LINE(ColorMinLine)
ZEL_VIEW_OPTION_LINE(ColorMaxLine)
ZEL_VIEW_OPTION_LINE(ColorAvgLine)
#undef ZEL_VIEW_OPTION_LINE

#undef ZEL_VIEW_OPTION_COMMON

} // namespace zel::session
