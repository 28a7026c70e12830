/*
 * Gives the answers that hold where a subclass overrides nothing: empty texts, no choices, limits
 * of -9999 and 9999, a step of 1, and a state that is valid and shown but not enabled. The getters
 * read protected fields that a subclass may fill, while value(), setValue() and isValidValue() are
 * left to it.
 */
#include "views/class/frame/yparam.h"

YParam::YParam()
    : mReceiver(nullptr)
    , mPrecision(0)
    , mMax(9999)
    , mMin(-9999)
    , mWidgetProperties(0)
    , mStep(1)
{
}

YParam::~YParam() = default;

bool YParam::isNull() const
{
    return false;
}

QString YParam::helpFile() const
{
    return QStringLiteral("");
}

QString YParam::helpString() const
{
    return QStringLiteral("");
}

QVariant YParam::min() const
{
    return mMin;
}

QVariant YParam::max() const
{
    return mMax;
}

QString YParam::unitString()
{
    return mUnit;
}

QString YParam::extraText()
{
    return QString();
}

QString YParam::invalidReason() const
{
    return QString();
}

int YParam::widgetProperties()
{
    return mWidgetProperties;
}

bool YParam::isUiEnabled()
{
    return false;
}

bool YParam::isEnumerable()
{
    return false;
}

bool YParam::isValid()
{
    return true;
}

bool YParam::isShown()
{
    return true;
}

int YParam::precision() const
{
    return mPrecision;
}

QVariant YParam::step() const
{
    return mStep;
}

QString YParam::name()
{
    return mName;
}

int YParam::variantType() const
{
    return QMetaType::UnknownType;
}

bool YParam::isEqual(const QVariant& a, const QVariant& b)
{
    return a == b;
}

zel::param::Leaf::ChoiceList YParam::choices() const
{
    return zel::param::Leaf::ChoiceList();
}

QObject* YParam::receiver()
{
    return mReceiver;
}

void YParam::setReceiver(QObject* receiver)
{
    // Only stores the pointer and connects nothing; a subclass whose receiver should follow
    // changes has to make the connection in its override.
    mReceiver = receiver;
}

QString YParam::leafName()
{
    return QString();
}

QVariant YParam::fromString(const QString& text) const
{
    return QVariant(text);
}

QString YParam::toString(const QVariant& value) const
{
    return value.toString();
}
