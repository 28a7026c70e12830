#include "session/cursor.h"

#include "paramsys/factory.h"

namespace zel::session {

Cursor::Cursor(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
}

Cursor::~Cursor() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor, param::Param)

namespace {
// The lists create their items by class name; the cursor kinds register
// here as they come.
const bool gFactory = [] {
    auto* factory = new param::FactoryT<Cursor>(QStringLiteral("session::Cursor"));
    param::FactoryT<Cursor>::sFactory = factory;
    factory->Register(QStringLiteral("session::Cursor"), &param::createParam<Cursor>);
    return true;
}();
} // namespace

} // namespace zel::session
