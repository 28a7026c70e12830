#pragma once

#include "layout/items/layoutclassregistry.h"
#include "layout/items/layoutitem.h"

#include <QString>
#include <QtGlobal>

#include <type_traits>

// The process-wide registry that turns the class name of a layout document or
// a dropped item into a new layout item. Filled at start-up by the layout
// class registration (higher folders register their own classes, such as the
// view frame), torn down at shut-down. The caller owns what it creates.
class Q_DECL_EXPORT LayoutItemFactory
{
public:
    static void Init();
    static void DeInit();

    template <class T>
    static void Register(const QString& className)
    {
        static_assert(std::is_base_of<LayoutItem, T>::value, "a layout item class");
        registry().add(className, [] { return static_cast<LayoutItem*>(new T(nullptr)); });
    }

    // A new item without parent; throws for a name not registered.
    static LayoutItem* createLayoutItem(const QString& className);

private:
    static LayoutClassRegistry& registry();
};
