#pragma once

#include "datasource/steps/abstractstepsettings.h"

#include <QList>
#include <QMetaType>

namespace zel {
class Storage;
namespace datasource {

// What a reader reads: the data file's container (not owned) and the
// frames to emit, in order.
class Q_DECL_EXPORT ReaderSettings : public AbstractStepSettings
{
public:
    Storage* storage = nullptr;
    QList<quint32> frameIds;
};

} // namespace datasource
} // namespace zel

Q_DECLARE_METATYPE(zel::datasource::ReaderSettings)
