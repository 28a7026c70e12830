#pragma once

#include "paramsys/leaf.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

class QObject;

// Presents one parameter leaf to a widget through variants and texts, whatever
// the leaf's value type: name, unit, help, limits, step, choices, validity,
// value and the conversions to and from display text. The view tags hold one
// or two; YParamLeaf<T> implements it for a leaf. Not a Qt object: holders
// keep a pointer and delete it through the virtual destructor.
class Q_DECL_EXPORT YParam
{
public:
    YParam();
    virtual ~YParam();
    YParam(const YParam&) = delete;
    YParam& operator=(const YParam&) = delete;

    virtual bool isNull() const;
    virtual QString helpFile() const;
    virtual QString helpString() const;
    virtual QVariant min() const;
    virtual QVariant max() const;
    virtual QString unitString();
    virtual QString extraText();
    virtual QString invalidReason() const;
    virtual int widgetProperties();
    virtual bool isUiEnabled();
    virtual bool isEnumerable();
    virtual bool isValid();
    virtual bool isShown();
    virtual int precision() const;
    virtual QVariant step() const;
    virtual QString name();
    // The Qt variant type of the values; 0 when there is nothing to show.
    virtual int variantType() const;
    virtual QVariant value() = 0;
    virtual void setValue(const QVariant& value) = 0;
    virtual bool isValidValue(const QVariant& value) = 0;
    virtual bool isEqual(const QVariant& a, const QVariant& b);
    virtual zel::param::Leaf::ChoiceList choices() const;
    virtual QObject* receiver();
    // The receiver's slot "changeValueSlot()" follows the leaf's changes.
    virtual void setReceiver(QObject* receiver);
    virtual QString leafName();
    virtual QVariant fromString(const QString& text) const;
    virtual QString toString(const QVariant& value) const;

protected:
    QObject* mReceiver;
    QString mName;
    QString mUnit;
    qint32 mPrecision;
    QVariant mMax;
    QVariant mMin;
    qint32 mWidgetProperties;
    QVariant mStep;
};
