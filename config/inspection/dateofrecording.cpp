/*
 * Holds a recording date that is shown but not edited: the leaf starts with an empty date, becomes
 * applicable once a valid one is stored, and is never enabled in the user interface.
 */
#include "config/inspection/dateofrecording.h"

#include "ylib/demangledname.h"

#include <QCoreApplication>

namespace zel::config {

DateOfRecording::DateOfRecording(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::DateTime>(parent, name, datatype::DateTime())
{
}

DateOfRecording::~DateOfRecording() = default;

datatype::DateTime DateOfRecording::defaultValue() const
{
    return datatype::DateTime();
}

bool DateOfRecording::isApplicable(const param::Param*) const
{
    // The stored value alone decides; the child argument plays no part.
    return value().value().isValid();
}

bool DateOfRecording::isUiEnabled() const
{
    return false;
}

QString DateOfRecording::uiNameShort() const
{
    return QCoreApplication::translate("Parameter::DateOfRecording", "Date of Recording");
}

QString DateOfRecording::uiNameLong() const
{
    return uiNameShort();
}

QString DateOfRecording::helpString() const
{
    return QCoreApplication::translate("Parameter::DateOfRecording", "Date and time of data acquisition.");
}

bool DateOfRecording::recalculate()
{
    // The value is left untouched, so a recalculation cannot lose the loaded date.
    return true;
}

QString DateOfRecording::className() const
{
    return staticClassName();
}

QString DateOfRecording::classTag() const
{
    return staticClassTag();
}

const QString& DateOfRecording::staticClassName()
{
    static const QString name = demangledName<DateOfRecording>();
    return name;
}

const QString& DateOfRecording::staticClassTag()
{
    // Built on the first call and kept, so the returned reference stays valid. A base tag T and a
    // class name N give T[N].
    static const QString tag = param::LeafInput<datatype::DateTime>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}
} // namespace zel::config
