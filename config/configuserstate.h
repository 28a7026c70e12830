#pragma once

#include "paramsys/classidentity.h"

#include "config/config.h"
#include "config/inspection/userstate.h"

#include "paramsys/leafrtinput.h"

extern template class ::zel::param::LeafT<::zel::enums::UserState::Value>;
extern template class ::zel::param::LeafRTInput<::zel::enums::UserState::Value>;

// Stopped, playing, pausing or recording. While a file is stopped, changes
// below it commit without validation; leaving Stop needs a valid
// configuration.

namespace zel::config {

class Config::UserState : public param::LeafRTInput<enums::UserState::Value>
{
public:
    UserState(param::Param* parent, const QString& name);
    ~UserState() override;

    using param::LeafRTInput<enums::UserState::Value>::setValue;
    bool setValue(const enums::UserState::Value& value) override;
    int checkValue(QString& reason) const override;
    void rollback() override;
    // The state the last transaction committed.
    enums::UserState::E committedState() const;
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    ZEL_PARAM_CLASS_IDENTITY
private:
    // Skip validation below the file while stopped, validate otherwise.
    void applyValidationMode(enums::UserState::E state);
};

} // namespace zel::config
