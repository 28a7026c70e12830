#include "config/inspection/leafmeasurementdiff.h"

#include "paramsys/leaftvalue.h"

#include <cmath>
#include <type_traits>

namespace zel::config {

template <class T>
LeafMeasurementDiff<T>::LeafMeasurementDiff(param::ParamList* list, const QString& name, param::Leaf* first,
                                            param::Leaf* second, const QString& displayName)
    : Base(list, name, false), mDisplayName(displayName), mFirst(first), mSecond(second)
{
    if (first)
        this->addDependency(first);
    if (second)
        this->addDependency(second);
}

template <class T> LeafMeasurementDiff<T>::~LeafMeasurementDiff() = default;

template <class T> QString LeafMeasurementDiff<T>::uiNameShort() const
{
    return mDisplayName;
}
template <class T> QString LeafMeasurementDiff<T>::uiNameLong() const
{
    return mDisplayName;
}
template <class T> QString LeafMeasurementDiff<T>::uiNameAbbrev() const
{
    return mDisplayName;
}
template <class T> param::Param::WidgetProps LeafMeasurementDiff<T>::widgetProperties() const
{
    return mFirst ? mFirst->widgetProperties() : Base::widgetProperties();
}
template <class T> bool LeafMeasurementDiff<T>::isValid(QString& reason) const
{
    if (!mFirst || !mSecond) {
        if (!reason.isNull())
            reason += QStringLiteral("%1: an input of the difference no longer exists").arg(this->objectName());
        return false;
    }
    return mFirst->isValid(reason) && mSecond->isValid(reason);
}
template <class T> bool LeafMeasurementDiff<T>::isShown() const
{
    return mFirst && mSecond && mFirst->isShown() && mSecond->isShown();
}
template <class T> bool LeafMeasurementDiff<T>::isUiEnabled() const
{
    return false;
}
template <class T> QString LeafMeasurementDiff<T>::helpFile() const
{
    return mFirst ? mFirst->helpFile() : Base::helpFile();
}
template <class T> QString LeafMeasurementDiff<T>::helpString() const
{
    return mFirst ? mFirst->helpString() : Base::helpString();
}
template <class T> int LeafMeasurementDiff<T>::precision() const
{
    return mFirst ? mFirst->precision() : Base::precision();
}
template <class T> param::Unit LeafMeasurementDiff<T>::unit() const
{
    return mFirst ? mFirst->unit() : Base::unit();
}
template <class T> param::Leaf::ChoiceList LeafMeasurementDiff<T>::choices(bool validOnly) const
{
    return mFirst ? mFirst->choices(validOnly) : ChoiceList();
}

template <class T> T LeafMeasurementDiff<T>::value() const
{
    if (!mFirst || !mSecond)
        return T();
    return Base::value();
}

template <class T> void LeafMeasurementDiff<T>::notifyDependencyAffected(const param::Param* dependency)
{
    // A deleted input takes the difference out of its list with it; the
    // list's commit deletes it and a rollback puts it back.
    const bool inputDying = dependency && dependency->isOnDeathRow() &&
                            (dependency == mFirst.data() || dependency == mSecond.data());
    if (inputDying) {
        if (!this->isOnDeathRow())
            this->template parent<param::ParamList>()->removeChild(this);
        return;
    }
    Base::notifyDependencyAffected(dependency);
}

template <class T> const QString& LeafMeasurementDiff<T>::staticClassName()
{
    static const QString name = QStringLiteral("config::LeafMeasurementDiff<%1>").arg(Base::Value::className());
    return name;
}
template <class T> const QString& LeafMeasurementDiff<T>::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
template <class T> QString LeafMeasurementDiff<T>::className() const
{
    return staticClassName();
}
template <class T> QString LeafMeasurementDiff<T>::classTag() const
{
    return staticClassTag();
}

template <class T> bool LeafMeasurementDiff<T>::difference(double& d) const
{
    if (!mFirst || !mSecond) {
        d = 0.0;
        return false;
    }
    // A value that is no number counts as 0.
    d = mFirst->variantValue().toDouble() - mSecond->variantValue().toDouble();
    return true;
}

template <class T> void LeafMeasurementDiff<T>::store(double d)
{
    if constexpr (std::is_same_v<T, datatype::IntegerIndex>)
        this->mValue = T(int(std::trunc(d)));
    else
        this->mValue = T(d);
}

template <class T> bool LeafMeasurementDiff<T>::recalculate()
{
    double d = 0.0;
    difference(d);
    store(d);
    return true;
}

template <class T> LeafMeasurementDiffAbsolute<T>::~LeafMeasurementDiffAbsolute() = default;

template <class T> bool LeafMeasurementDiffAbsolute<T>::recalculate()
{
    double d = 0.0;
    this->difference(d);
    this->store(std::fabs(d));
    return true;
}

#define ZEL_CONFIG_MEASUREMENT_DIFF_INSTANCE(T)                                                              \
    template class LeafMeasurementDiff<T>;                                                                   \
    template class LeafMeasurementDiffAbsolute<T>;
ZEL_CONFIG_MEASUREMENT_DIFF_TYPES(ZEL_CONFIG_MEASUREMENT_DIFF_INSTANCE)
#undef ZEL_CONFIG_MEASUREMENT_DIFF_INSTANCE

} // namespace zel::config
