/*
 * Converts an integer parameter between its member value and decimal text in a child element.
 * Reading and writing use the same tag member, so what toXml writes is what fromXml looks for.
 */
#include "ylib/yparameterint.h"

#include "ylib/logger.h"

#include <QDomText>

YParameterInt::YParameterInt(const QString& name)
    : YParameter(name)
    , mValueTag(QStringLiteral("int"))
{
}

YParameterInt::~YParameterInt() = default;

bool YParameterInt::fromXml(const QDomElement& element)
{
    const QDomElement valueElement = element.firstChildElement(mValueTag);
    if (valueElement.isNull()) {
        zel::logger::errorf("thread:\"%s\" - %s Line : %d", zel::logger::threadName(),
                            "Error this parameter is missing the \"value\" child node.", element.lineNumber());
        // A missing child leaves the previous value in place, unlike a failed conversion.
        return false;
    }
    bool ok = false;
    // A failed conversion stores 0, as the file asks for no other value.
    mValue = valueElement.text().toInt(&ok, 10);
    // Empty text, text that is no number and a number beyond the int range, such as 3000000000,
    // all end here.
    if (!ok) {
        zel::logger::errorf("thread:\"%s\" - %s Line : %d", zel::logger::threadName(), "Error parsing the value.",
                            valueElement.lineNumber());
        return false;
    }
    return true;
}

QDomElement YParameterInt::toXml(QDomDocument& document) const
{
    QDomElement element = document.createElement(QStringLiteral("parameter"));
    element.setAttribute(QStringLiteral("name"), mName);
    QDomElement valueElement = document.createElement(mValueTag);
    valueElement.appendChild(document.createTextNode(QString::number(mValue)));
    element.appendChild(valueElement);
    return element;
}
