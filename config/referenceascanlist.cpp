/*
 * Keeps the list of reference traces and adds new ones under a display name. addNumberedReference
 * only looks for a free name and then hands over to addReference, which creates the child, names
 * it and fills in its samples.
 */
#include "config/referenceascanlist.h"

#include "ylib/demangledname.h"

#include <QCoreApplication>

namespace zel::config {

ReferenceAScanList::ReferenceAScanList(param::Param* parent, const QString& name)
    : param::ParamListT<ReferenceAScan>(parent, name, 0, 100)
{
}

ReferenceAScanList::~ReferenceAScanList() = default;

QString ReferenceAScanList::addReference(const QString& displayName, const QVector<short>& samples)
{
    param::Transaction guard(false);
    auto* reference = static_cast<ReferenceAScan*>(addChild());
    reference->setUiNameShortKey(displayName);
    reference->setValue(samples);
    return reference->objectName();
}

QString ReferenceAScanList::addNumberedReference(const QVector<short>& samples)
{
    // Held over both the search and the add; addReference opens its own transaction inside this
    // one.
    param::Transaction guard(false);
    const QString pattern = QCoreApplication::translate("List_Member", "Reference %1");
    // Counting starts past the present number of children, so a gap lower down is not filled. With
    // Reference 2 and Reference 3 left, n starts at 3, finds it taken and settles on 4. The search
    // ends because a finite list can only hold so many of the names.
    for (int n = count() + 1;; ++n) {
        const QString candidate = pattern.arg(n);
        bool taken = false;
        for (const param::Param* child : children())
            taken = taken || child->uiNameShort() == candidate;
        if (!taken)
            return addReference(candidate, samples);
    }
}

bool ReferenceAScanList::isStorable() const
{
    return true;
}

QString ReferenceAScanList::className() const
{
    return staticClassName();
}

QString ReferenceAScanList::classTag() const
{
    return staticClassTag();
}

const QString& ReferenceAScanList::staticClassName()
{
    static const QString name = demangledName<ReferenceAScanList>();
    return name;
}

const QString& ReferenceAScanList::staticClassTag()
{
    static const QString tag = param::ParamListT<ReferenceAScan>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
