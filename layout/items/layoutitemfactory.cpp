/*
 * Passes the calls on to one shared registry, a function-local static that is built when a call
 * first needs it.
 */
#include "layout/items/layoutitemfactory.h"

void LayoutItemFactory::Init()
{
    registry().init();
}

void LayoutItemFactory::DeInit()
{
    registry().deInit();
}

LayoutItem* LayoutItemFactory::createLayoutItem(const QString& className)
{
    return registry().create(className);
}

LayoutClassRegistry& LayoutItemFactory::registry()
{
    static LayoutClassRegistry sRegistry("LayoutItemFactory");
    return sRegistry;
}
