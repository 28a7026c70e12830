#include "paramsys/everyclasswalk.h"

#include "paramsys/leaf.h"
#include "paramsys/param.h"
#include "paramsys/transaction.h"

#include "dorvutils/exception.h"

#include <QStringList>

namespace zel {
namespace param {

namespace {

// The type leaf of a polymorphic group ("type", a weld's "weldtype"):
// setting it replaces the group.
Leaf* familyTypeLeaf(Param* group)
{
    for (Param* child : group->children()) {
        auto* leaf = dynamic_cast<Leaf*>(child);
        if (leaf && leaf->classTag().contains(QLatin1String("[param::PolymorphicParamGroup<")))
            return leaf;
    }
    return nullptr;
}

void visitTree(const Param* node, const std::function<void(const Param*)>& visit)
{
    visit(node);
    for (const Param* child : node->children())
        visitTree(child, visit);
}

// The paths of the groups below `node` that are not inside another group
// below it: their nested families are varied with them.
void collectGroups(Param* node, QStringList& paths)
{
    for (Param* child : node->children()) {
        if (familyTypeLeaf(child))
            paths << child->path();
        else
            collectGroups(child, paths);
    }
}

Param* findPath(const QString& path)
{
    try {
        return Param::fromPath(path);
    } catch (const Exception&) {
        return nullptr;
    }
}

void varyFamilies(Param* root, const std::function<void(const Param*)>& visit)
{
    QStringList groups;
    collectGroups(root, groups);
    for (const QString& path : qAsConst(groups)) {
        Param* group = findPath(path);
        Leaf* type = group ? familyTypeLeaf(group) : nullptr;
        if (!type)
            continue;
        const QVariant original = type->variantValue();
        const Leaf::ChoiceList choices = type->choices(false);
        for (const Leaf::Choice& choice : choices) {
            group = findPath(path);
            type = group ? familyTypeLeaf(group) : nullptr;
            // An abstract class or one refused here leaves the group as it was.
            if (!type || choice.value == type->variantValue() || !type->setVariantValue(choice.value))
                continue;
            if (Param* replaced = findPath(path)) {
                visitTree(replaced, visit);
                varyFamilies(replaced, visit);
            }
        }
        group = findPath(path);
        if (Leaf* last = group ? familyTypeLeaf(group) : nullptr)
            last->setVariantValue(original);
    }
}

} // namespace

void walkEveryClass(Param* root, const std::function<void(const Param*)>& visit)
{
    if (!root)
        return;
    Transaction guard(false);
    visitTree(root, visit);
    varyFamilies(root, visit);
}

} // namespace param
} // namespace zel
