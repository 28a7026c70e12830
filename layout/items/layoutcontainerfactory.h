#pragma once

#include "layout/items/layoutclassregistry.h"
#include "layout/items/layoutcontainer.h"

#include <QString>
#include <QtGlobal>

#include <type_traits>

// The process-wide registry of the containers that frame layout items, by the
// class name an item gives as its container class. Same life as the item
// factory; the caller owns what it creates.
class Q_DECL_EXPORT LayoutContainerFactory
{
public:
    static void Init();
    static void DeInit();

    template <class T>
    static void Register(const QString& className)
    {
        static_assert(std::is_base_of<LayoutContainer, T>::value, "a layout container class");
        registry().add(className, [] { return static_cast<LayoutItem*>(new T(nullptr)); });
    }

    // A new container without parent; throws for a name not registered.
    static LayoutContainer* createLayoutItem(const QString& className);

private:
    static LayoutClassRegistry& registry();
};
