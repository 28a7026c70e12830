/*
 * Forwards to one registry that is created on first use, so it exists whichever caller comes
 * first; Init() must still run before classes are registered or created.
 */
#include "layout/items/layoutcontainerfactory.h"

void LayoutContainerFactory::Init()
{
    registry().init();
}

void LayoutContainerFactory::DeInit()
{
    registry().deInit();
}

LayoutContainer* LayoutContainerFactory::createLayoutItem(const QString& className)
{
    // Only containers are registered here (Register's static_assert).
    return static_cast<LayoutContainer*>(registry().create(className));
}

LayoutClassRegistry& LayoutContainerFactory::registry()
{
    static LayoutClassRegistry sRegistry("LayoutContainerFactory");
    return sRegistry;
}
