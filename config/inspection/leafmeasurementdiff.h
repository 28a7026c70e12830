// A measurement difference: a computed leaf whose value is the difference of
// two other leaves (cursor distances in depth, scan or index, focal law,
// sound path or amplitude differences). It borrows the presentation of its
// first input and leaves its list when either input is deleted.
//
// The inputs are held through guarded pointers: an input destroyed outside a
// transaction (its owner's teardown) makes the difference invalid, hidden
// and 0 instead of leaving a dangling pointer.
#pragma once

#include "paramsys/leafoutput.h"
#include "paramsys/paramlist.h"

#include "enums/datatype.h"

#include <QPointer>

namespace zel::config {

template <class T> class LeafMeasurementDiff : public param::LeafOutput<T>
{
public:
    using Base = param::LeafOutput<T>;
    using ChoiceList = param::Leaf::ChoiceList;

    LeafMeasurementDiff(param::ParamList* list, const QString& name, param::Leaf* first, param::Leaf* second,
                        const QString& displayName);
    ~LeafMeasurementDiff() override;

    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString uiNameAbbrev() const override;
    param::Param::WidgetProps widgetProperties() const override;
    bool isValid(QString& reason) const override;
    bool isShown() const override;
    bool isUiEnabled() const override;
    QString helpFile() const override;
    QString helpString() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;
    QString className() const override;
    QString classTag() const override;
    int precision() const override;
    param::Unit unit() const override;
    ChoiceList choices(bool validOnly) const override;
    // 0 once an input is gone, whatever was computed before.
    T value() const override;

    static const QString& staticClassName();
    static const QString& staticClassTag();

protected:
    bool recalculate() override;
    // first − second; false when an input is gone.
    bool difference(double& d) const;
    void store(double d);

private:
    QString mDisplayName;
    QPointer<param::Leaf> mFirst;
    QPointer<param::Leaf> mSecond;
};

// |first − second|, with the class name of the signed difference.
template <class T> class LeafMeasurementDiffAbsolute : public LeafMeasurementDiff<T>
{
public:
    using LeafMeasurementDiff<T>::LeafMeasurementDiff;
    ~LeafMeasurementDiffAbsolute() override;

protected:
    bool recalculate() override;
};

#define ZEL_CONFIG_MEASUREMENT_DIFF_TYPES(X)                                                                 \
    X(::zel::datatype::IntegerIndex)                                                                         \
    X(::zel::datatype::TravelLength)                                                                         \
    X(::zel::datatype::Position)                                                                             \
    X(::zel::datatype::Amplitude)

#define ZEL_CONFIG_MEASUREMENT_DIFF_EXTERN(T)                                                                \
    extern template class LeafMeasurementDiff<T>;                                                            \
    extern template class LeafMeasurementDiffAbsolute<T>;
ZEL_CONFIG_MEASUREMENT_DIFF_TYPES(ZEL_CONFIG_MEASUREMENT_DIFF_EXTERN)
#undef ZEL_CONFIG_MEASUREMENT_DIFF_EXTERN

} // namespace zel::config
