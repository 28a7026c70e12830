#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QtGlobal>

// One named, typed parameter of a YXmlParameters registry, read from and
// written to its own element of a parameter document.
class Q_DECL_EXPORT YParameter
{
public:
    explicit YParameter(const QString& name);
    virtual ~YParameter();

    // Reads the value from the parameter's element; false when it could not.
    virtual bool fromXml(const QDomElement& element) = 0;
    // The parameter's element, created in `document`.
    virtual QDomElement toXml(QDomDocument& document) const = 0;

    const QString& name() const { return mName; }

protected:
    QString mName;
};
