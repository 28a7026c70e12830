#pragma once

#include "paramsys/leafoutput.h"

// The palette thresholds of a 2D view in the units of the data the palette
// colours: in amplitude mode an amplitude in percent, in depth mode a depth
// or path position. Each follows one palette threshold of the view's option
// group ("lowThreshold" or "highThreshold") and converts it; setting it
// converts back and sets that option. The views and the view frame read and
// set them through the palette ruler's indicators.

namespace zel::session {

class ViewOptions2dData;
class View2dData;

template <class T> class ConvertedPaletteThreshold : public param::LeafOutput<T>
{
public:
    ConvertedPaletteThreshold(param::Param* parent, const QString& name, bool isLow, bool withUi);
    ~ConvertedPaletteThreshold() override;

    param::Param::WidgetProps widgetProperties() const override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    bool isUiEnabled() const override;
    QString typeString() const override;
    QString className() const override;
    QString classTag() const override;
    // Sets the palette option the threshold follows.
    bool setValue(const T& value) override;
    T max() const override;
    T min() const override;

    virtual T fromPalette(double percent) const = 0;
    virtual double toPalette(const T& value, bool* ok = nullptr) const = 0;

    bool isLow() const { return mIsLow; }
    ViewOptions2dData* options() const { return mOptions; }
    // The view entry of the option group, or null.
    View2dData* view() const;

    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;
    // The palette option followed (null off a group).
    param::LeafT<datatype::Percent>* source() const;
    // The range check on the converted value, with the reason of the class.
    int checkConverted(QString& reason, const char* context, const char* text) const;

    const bool mIsLow;
    ViewOptions2dData* mOptions;
};

extern template class ConvertedPaletteThreshold<datatype::Percent>;
extern template class ConvertedPaletteThreshold<datatype::Length>;

class AmplitudeThreshold : public ConvertedPaletteThreshold<datatype::Percent>
{
    Q_OBJECT
public:
    using Base = ConvertedPaletteThreshold<datatype::Percent>;
    AmplitudeThreshold(param::Param* parent, const QString& name, bool isLow);
    ~AmplitudeThreshold() override;

    QString uiNameShort() const override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    QString helpFile() const override;
    QString helpString() const override;
    int checkValue(QString& reason) const override;
    QString className() const override;
    QString classTag() const override;
    datatype::Percent fromPalette(double percent) const override;
    double toPalette(const datatype::Percent& value, bool* ok = nullptr) const override;
    // The held value, without recomputing it.
    const datatype::Percent& storedValue() const { return mValue; }

    static const QString& staticClassName();
    static const QString& staticClassTag();

public slots:
    void slotConnectToScanRef();

private:
    // The full-scale amplitude M and the lower end L of the scan's scale.
    void scale(double& top, double& bottom) const;
};

class DepthThreshold : public ConvertedPaletteThreshold<datatype::Length>
{
    Q_OBJECT
public:
    using Base = ConvertedPaletteThreshold<datatype::Length>;
    DepthThreshold(param::Param* parent, const QString& name, bool isLow);
    ~DepthThreshold() override;

    QString uiNameShort() const override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    QString helpFile() const override;
    QString helpString() const override;
    int checkValue(QString& reason) const override;
    QString className() const override;
    QString classTag() const override;
    datatype::Length step() const override { return 0.1; }
    datatype::Length fromPalette(double percent) const override;
    // Fails (ok false) when the depth range has no length.
    double toPalette(const datatype::Length& value, bool* ok = nullptr) const override;

    // The leaves giving the ends of the view's depth range, or null. Throw
    // the child-not-found exception when the view has no master cursor.
    param::LeafT<datatype::Position>* minDepthLeaf() const;
    param::LeafT<datatype::Position>* maxDepthLeaf() const;

    static const QString& staticClassName();
    static const QString& staticClassTag();

public slots:
    void slotConnectToScanRef();

private:
    param::LeafT<datatype::Position>* depthLeaf(bool minimum) const;
    // A view being built has no master cursor selected yet: no depth range,
    // found without the throw of the leaves' look-up (a throw costs far more
    // than the look-up, and every new view asks several times).
    bool masterCursorUnselected() const;
    // The ends a and b of the depth range; 0 and 1 without one.
    void range(double& a, double& b) const;
};

class AmplitudeThresholdMeasurement : public AmplitudeThreshold
{
    Q_OBJECT
public:
    AmplitudeThresholdMeasurement(param::Param* parent, const QString& name, bool isLow);
    ~AmplitudeThresholdMeasurement() override;
    // Prefixed with the view's type title and frame number.
    QString uiNameShort() const override;
};

class DepthThresholdMeasurement : public DepthThreshold
{
    Q_OBJECT
public:
    DepthThresholdMeasurement(param::Param* parent, const QString& name, bool isLow);
    ~DepthThresholdMeasurement() override;
    // Prefixed with the view's type title and frame number.
    QString uiNameShort() const override;
};

} // namespace zel::session
