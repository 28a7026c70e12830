#pragma once

#include "datasource/slice/slice.h"

#include <QList>
#include <QMetaType>
#include <QtGlobal>

namespace zel {
namespace datasource {

// The slices a cumulator hands the view, with how many slices arrived and
// how many the run expects (written by the merged grid only). Copying a
// list shares its slices.
struct Q_DECL_EXPORT SliceList
{
    QList<Slice> slices;
    qint32 receivedQty = 0;
    qint32 expectedQty = 0;
};

} // namespace datasource
} // namespace zel

Q_DECLARE_METATYPE(zel::datasource::SliceList)
