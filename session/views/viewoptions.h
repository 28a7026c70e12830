#pragma once

#include "paramsys/classidentity.h"
#include "paramsys/leafinput.h"
#include "ylib/demangledname.h"

#include <atomic>

// The common base of the display-option groups of views, and the template of
// their options: a user-settable leaf whose applicability and enabled state
// are one flag of its own, switched by the owners of views per view kind,
// whatever its parents say or the tree's locks.

namespace zel::session {

class ViewOptions : public param::Param
{
public:
    template <class T>
    class LeafOption;

    ViewOptions(param::Param* parent, const QString& name);
    ~ViewOptions() override;
    ZEL_PARAM_CLASS_IDENTITY
};

template <class T>
class ViewOptions::LeafOption : public param::LeafInput<T>
{
public:
    LeafOption(param::Param* parent, const QString& name, const T& value = T(), bool withUi = false)
        : param::LeafInput<T>(parent, name, value, withUi)
    {
    }
    ~LeafOption() override = default;

    bool isApplicable(const param::Param* = nullptr) const override { return mEnabled.load(); }
    bool isUiEnabled() const override { return mEnabled.load(); }
    // Callers hold the transaction; the flag is read from view threads too.
    void setEnabled(bool enabled)
    {
        if (mEnabled.exchange(enabled) != enabled)
            this->markAffected();
    }
    QString typeString() const override
    {
        return QStringLiteral("LeafOption:") + param::LeafInput<T>::typeString();
    }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    static const QString& staticClassName()
    {
        static const QString name = demangledName<LeafOption<T>>();
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag
            = param::LeafInput<T>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }

private:
    std::atomic<bool> mEnabled { true };
};

} // namespace zel::session
