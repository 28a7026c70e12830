/*
 * Keeps the requested acquisition state and guards the way out of Stop. Every change of state, by
 * setValue() or rollback(), also switches the validation mode of the file through
 * applyValidationMode(), so the two have to move together. checkValue() validates the whole
 * configuration for any state but Stop, and since that validation comes back to this leaf,
 * gCheckingUserState breaks the circle.
 */
#include "config/configuserstate.h"

#include "config/configanalysis.h"
#include "config/file.h"

#include "device/device.h"
#include "device/list.h"
#include "paramsys/classidentity.h"
#include "ylib/demangledname.h"

#include <QCoreApplication>

// The header declares these instantiations extern, so they have to be defined once, here; without
// them the users of the header would not link.
template class ::zel::param::LeafT<::zel::enums::UserState::Value>;
template class ::zel::param::LeafRTInput<::zel::enums::UserState::Value>;

namespace zel::config {

namespace {
// The user-state leaf whose start check is running: the check validates the
// whole configuration, which asks this leaf again.
const Config::UserState* gCheckingUserState = nullptr;
} // namespace

Config::UserState::UserState(param::Param* parent, const QString& name)
    : param::LeafRTInput<enums::UserState::Value>(parent, name, enums::UserState::Stop)
{
    param::Transaction guard(false);
    try {
        addDependency(device::List::local()->serial());
    } catch (const Exception&) {
        // Outside the root there is no local device.
    }
    applyValidationMode(enums::UserState::Stop);
}

Config::UserState::~UserState() = default;

void Config::UserState::applyValidationMode(enums::UserState::E state)
{
    try {
        File::fileOf(this)->setValidationMode(state == enums::UserState::Stop ? 2 : 0);
    } catch (const File::NotOnFileException&) {
        // A configuration on no file has no validation mode to set.
    }
}

bool Config::UserState::setValue(const enums::UserState::Value& value)
{
    param::Transaction guard(false);
    applyValidationMode(value.value());
    // The mode is switched before the base class takes the value, so the change is already handled
    // under the mode of the new state.
    return param::LeafRTInput<enums::UserState::Value>::setValue(value);
}

void Config::UserState::rollback()
{
    // The reverse order of setValue(): the mode is derived from mValue, which holds the restored
    // state only after the base class has rolled back.
    param::LeafRTInput<enums::UserState::Value>::rollback();
    applyValidationMode(mValue.value());
}

int Config::UserState::checkValue(QString& reason) const
{
    param::Transaction guard(true);
    // Reached from config->isValid() below. Answering without another check ends the recursion.
    if (gCheckingUserState == this)
        return 2;
    if (mValue.value() != enums::UserState::Stop) {
        auto* config = static_cast<const Config*>(parentParam());
        gCheckingUserState = this;
        // Empty but not null, because a null string tells the checks that no reason is wanted.
        QString configReason = QStringLiteral("");
        bool valid = false;
        try {
            valid = config->isValid(configReason);
        } catch (...) {
            // Left set, the pointer would make each later check of this leaf return 2 without
            // looking at the configuration.
            gCheckingUserState = nullptr;
            throw;
        }
        gCheckingUserState = nullptr;
        if (!valid) {
            if (!reason.isNull()) {
                const bool analysing = config->analysis()->value().value();
                reason += (analysing ? QCoreApplication::translate("Parameter::UserState", "Cannot start analysis: ")
                                     : QCoreApplication::translate("Parameter::UserState", "Cannot start acquisition: "))
                          + configReason;
            }
            return 0;
        }
    }
    return param::LeafRTInput<enums::UserState::Value>::checkValue(reason);
}

enums::UserState::E Config::UserState::committedState() const
{
    param::Transaction guard(true);
    return mOldValue.value();
}

ZEL_PARAM_TEXT(Config::UserState, uiNameShort, "UserState", "state")
ZEL_PARAM_TEXT(Config::UserState, uiNameLong, "UserState", "User Requested State")
ZEL_PARAM_CLASS_IDENTITY_DEFINE(Config::UserState, param::LeafRTInput<enums::UserState::Value>)
} // namespace zel::config
