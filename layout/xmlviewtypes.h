#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

// The View Layout XML type tables: per layout item class that has types, the
// table from normalised type text to the class's type value ("YViewFrame":
// 2D view types; "LayoutItemModel3D": 3D display modes). Classes without a
// table take no type.

Q_DECL_EXPORT const QHash<QString, const QHash<QString, short>*>& xmlViewTypes();

// The one key written for a type of a class; empty when the class has no
// table or the type no key.
Q_DECL_EXPORT QString xmlViewTypeKey(const QString& className, int subType);
