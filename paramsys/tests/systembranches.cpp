// The branch classes of the root live in the config and device libraries,
// which these tests do not link: plain stand-ins are registered under their
// class names so that System::init() can build the root.
#include "paramsys/factory.h"
#include "paramsys/param.h"
#include "paramsys/system.h"

namespace {

const bool gRegistered = [] {
    using namespace zel::param;
    for (const QString& name : {System::devClassName(), System::prefsClassName(), System::filesClassName()})
        FactoryT<Param>::instance()->Register(name, &createParam<Param>);
    return true;
}();

} // namespace
