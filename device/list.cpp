#include "device/list.h"
#include "device/device.h"
#include "device/storagelist.h"

#include "paramsys/factory.h"
#include "paramsys/system.h"
#include "ylib/demangledname.h"

namespace zel::device {

List::List(param::Param* parent, const QString& name)
    : param::ParamList(parent, name, 0, param::ParamList::NoLimit)
{
    if (!parent)
        return;
    param::Transaction guard(false);
    auto* local = new Device(nullptr, QStringLiteral("local"));
    addChild(local);
    local->storage()->addInternalStorage();
}

Device* List::local()
{
    param::Transaction guard(true);
    param::System* system = param::System::instance();
    Device* local = nullptr;
    if (system && system->dev()) {
        for (param::Param* child : system->dev()->children()) {
            if (child->objectName() == QLatin1String("local") && !child->isOnDeathRow())
                local = dynamic_cast<Device*>(child);
        }
    }
    if (!local)
        throw Exception(QStringLiteral("No local device exist"), 2);
    return local;
}

List::~List() = default;

void List::stopManagerThread()
{
    // No manager thread is started yet.
}

QString List::className() const
{
    return staticClassName();
}

QString List::classTag() const
{
    return staticClassTag();
}

const QString& List::staticClassName()
{
    static const QString name = demangledName<List>();
    return name;
}

const QString& List::staticClassTag()
{
    static const QString tag = param::ParamList::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

namespace {
// The root creates its "dev" branch by this name, and stops the manager thread
// through this library at teardown.
const bool gRegistered = [] {
    param::FactoryT<param::Param>::instance()->Register(List::staticClassName(), &param::createParam<List>);
    param::System::setManagerThreadStopper(&List::stopManagerThread);
    return true;
}();
} // namespace

} // namespace zel::device
