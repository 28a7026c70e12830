/*
 * Chooses by item class name between the 2D view and the 3D model names of the enums, for reading
 * a type and for writing it.
 */
#include "layout/xmlviewtypes.h"

#include "enums/viewenums.h"
#include "enums/viewtypexmlnames.h"

namespace {

const QString frameClass = QStringLiteral("YViewFrame");
const QString model3dClass = QStringLiteral("LayoutItemModel3D");

} // namespace

const QHash<QString, const QHash<QString, short>*>& xmlViewTypes()
{
    // Built at the first call; it holds pointers to the enum tables, not copies of them.
    static const QHash<QString, const QHash<QString, short>*> tables = {
        { frameClass, &zel::enums::viewTypeXmlKeys },
        { model3dClass, &zel::enums::model3dXmlKeys },
    };
    return tables;
}

QString xmlViewTypeKey(const QString& className, int subType)
{
    if (className == frameClass)
        return zel::enums::viewTypeXmlName(subType);
    if (className == model3dClass)
        return zel::enums::model3dXmlName(subType);
    return QString();
}
