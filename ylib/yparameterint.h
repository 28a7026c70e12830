#pragma once

#include "ylib/yparameter.h"

// An integer parameter: <parameter name="..."><int>12</int></parameter>.
class Q_DECL_EXPORT YParameterInt : public YParameter
{
public:
    explicit YParameterInt(const QString& name);
    ~YParameterInt() override;

    bool fromXml(const QDomElement& element) override;
    QDomElement toXml(QDomDocument& document) const override;

    int value() const { return mValue; }
    void setValue(int value) { mValue = value; }

private:
    int mValue = 0;
    // The tag of the child element that carries the value.
    QString mValueTag;
};
