// A computed output holding a value of type T: the base of the concrete
// outputs (matrices, point lists, hashes...), which register their inputs in
// their constructor and implement recalculate().
#pragma once

#include "paramsys/outputbase.h"
#include "paramsys/transaction.h"

#include "ylib/demangledname.h"

#include <type_traits>

namespace zel {
namespace param {

namespace detail {
template <class T, class = void> struct HasZero : std::false_type
{
};
template <class T> struct HasZero<T, std::void_t<decltype(T::Zero())>> : std::true_type
{
};
} // namespace detail

// The value of an output before anything is computed. Eigen's fixed-size
// matrices are left uninitialised by T(), so they start as zeros.
template <class T> T initialOutputValue()
{
    if constexpr (detail::HasZero<T>::value)
        return T::Zero();
    else
        return T();
}

template <class T>
class Output : public OutputBase
{
public:
    Output(Param* parent, const QString& name, const T& initial = initialOutputValue<T>()) : OutputBase(parent, name), mValue(initial) {}

    // The value, recalculated first when dirty; the previous value while the
    // recalculation cannot run or fails.
    const T& value() const
    {
        Transaction guard(true);
        recalculateIfDirty();
        return mValue;
    }

    void commit() override { OutputBase::commit(); }
    // Not restored: recalculated from the restored inputs at the next read.
    void rollback() override
    {
        setDirty(true);
        if (isAffected())
            setChangeStamp(nextChangeStamp());
        OutputBase::rollback();
    }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    bool recalculate() const override
    {
        mValue = initialOutputValue<T>();
        return true;
    }

    static const QString& staticClassName()
    {
        static const QString name = demangledName<Output<T>>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag =
            OutputBase::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }

protected:
    // For recalculate(), which is const.
    T& storedValue() const { return mValue; }

private:
    mutable T mValue;
};

} // namespace param
} // namespace zel
