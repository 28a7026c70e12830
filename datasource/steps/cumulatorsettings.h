#pragma once

#include "datasource/steps/abstractstepsettings.h"

#include <QMetaType>

namespace zel {
namespace datasource {

// The record of a chain's cumulator; each cumulator reads its own fields.
class Q_DECL_EXPORT CumulatorSettings : public AbstractStepSettings
{
public:
    qint32 limitMode = 0;
    qint32 skipQty = 0;
    qint32 sliceQty = 1;
    qint32 lastRow = 0;
    double scanStart = 0.0;
    double scanStep = 0.0;
    double columnQty = 0.0;
    double indexStart = 0.0;
    double indexStep = 0.0;
    double indexExtent = 0.0;
    double indexLength = 0.0;
    bool depthMode = false;
    bool emitPeriodically = true;
};

} // namespace datasource
} // namespace zel

Q_DECLARE_METATYPE(zel::datasource::CumulatorSettings)
