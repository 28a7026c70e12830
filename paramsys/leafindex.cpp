/*
 * Computes where an item stands in its list, from a leaf placed inside that item. The constructor
 * makes the grand-parent a dependency of the leaf, and recalculate looks up the parent among the
 * grand-parent's children. When that search finds no place, the value becomes NoIndex.
 */
#include "paramsys/leafindex.h"

#include "ylib/demangledname.h"
#include "ylib/logger.h"

namespace zel {
namespace param {

using Base = LeafOutput<datatype::Index>;

ParamList::LeafIndex::LeafIndex(Param* parent, const QString& name) : Base(parent, name, true)
{
    Transaction guard(false);
    try {
        // The item may stand outside a list (a probe made on its own): the
        // grand-parent is then a plain parameter, never cast to a list.
        addDependency(this->parent<Param>()->parent<Param>());
    } catch (const Exception& e) {
        // A missing parent may be the very reason for the exception, so the parent is fetched here
        // as a pointer that is tested for null. The exception goes no further: the leaf is still
        // constructed, but without the dependency.
        const Param* item = parentParam();
        logger::error((item ? item->path() : QString()) + QLatin1Char('/') + objectName() +
                      QStringLiteral(": error connecting to paramlist: ") + e.message());
    } catch (...) {
        const Param* item = parentParam();
        logger::error((item ? item->path() : QString()) + QLatin1Char('/') + objectName() +
                      QStringLiteral(": error connecting to paramlist: unknown exception"));
    }
}

ParamList::LeafIndex::~LeafIndex() = default;

bool ParamList::LeafIndex::recalculate()
{
    try {
        Param* item = parent<Param>();
        const Param* grandParent = item->parent<Param>();
        // The cast gives null for a grand-parent that is no list, which leads to -1 just as an
        // item not found does. The third child gets 2; -1 becomes NoIndex, 4294967295 with a
        // 32-bit unsigned, and the method returns false.
        const int index = dynamic_cast<const ParamList*>(grandParent) ? grandParent->children().indexOf(item) : -1;
        mValue = datatype::Index(index >= 0 ? unsigned(index) : NoIndex);
        return index >= 0;
    } catch (const Exception& e) {
        const Param* item = parentParam();
        logger::error((item ? item->objectName() : QString()) + QLatin1Char('/') + objectName() +
                      QStringLiteral(": I have no grand-parent to determine my parent's index: ") + e.message());
        logger::error(QStringLiteral("LeafIndex: my path: ") + path());
        mValue = datatype::Index(NoIndex);
        return false;
    }
}

QString ParamList::LeafIndex::listItemClassName() const
{
    // Nothing is caught here, unlike in recalculate. A grand-parent that is no list gives an empty
    // string.
    const auto* list = dynamic_cast<const ParamList*>(parent<Param>()->parent<Param>());
    return list ? list->itemClassName() : QString();
}

QString ParamList::LeafIndex::uiNameShort() const
{
    // The translation context is that of Leaf, not of this class, so catalogue entries must be
    // kept there.
    return QCoreApplication::translate("zel::param::Leaf", "Index");
}

QString ParamList::LeafIndex::helpString() const
{
    return QCoreApplication::translate("zel::param::Leaf", "Index of this parameter in the list.");
}

QString ParamList::LeafIndex::className() const
{
    return staticClassName();
}

QString ParamList::LeafIndex::classTag() const
{
    return staticClassTag();
}

const QString& ParamList::LeafIndex::staticClassName()
{
    static const QString name = demangledName<ParamList::LeafIndex>();
    return name;
}

const QString& ParamList::LeafIndex::staticClassTag()
{
    static const QString tag = Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

} // namespace param
} // namespace zel
