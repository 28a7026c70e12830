/*
 * Adds the creators of the 2D and 3D view entries to the view factory under their class names,
 * with a once flag so that repeated or concurrent calls register them a single time.
 */
#include "session/views/registerviewclasses.h"

#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"

#include "paramsys/factory.h"

#include <mutex>

namespace zel::session {

void registerViewClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        param::FactoryT<View>* factory = param::FactoryT<View>::instance();
        factory->Register(View2dData::staticClassName(), &param::createParam<View2dData>);
        factory->Register(View3dModel::staticClassName(), &param::createParam<View3dModel>);
    });
}

} // namespace zel::session
