// Parameters that hold a value which is no leaf value: layout documents as
// bytes, sample vectors, file locations, element masks, calibration points.
//
// ParamT<T> takes part in transactions like every parameter (its changes are
// stamped, committed and rolled back) but is run-time state: it appears only
// in debug documents, without its value. Input<T> is the stored variant: every
// concrete input writes and reads its value in its own XML form.
#pragma once

#include "paramsys/param.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"

#include "dorvutils/exception.h"
#include "ylib/demangledname.h"
#include "ylib/logger.h"

#include <QByteArray>
#include <QFileInfo>
#include <QVector>

#include <bitset>

namespace zel {
namespace param {

// The stored spelling of a value type inside the class names of ParamT and
// Input. Types whose run-time name differs from the documented one (or that
// compilers spell differently) are specialised with a fixed text.
template <class T>
struct ParamValueTypeName
{
    static QString text() { return demangledName<T>(); }
};
template <>
struct ParamValueTypeName<QByteArray>
{
    static QString text() { return QStringLiteral("QByteArray"); }
};
template <>
struct ParamValueTypeName<QVector<short>>
{
    static QString text() { return QStringLiteral("QVector<short>"); }
};
template <>
struct ParamValueTypeName<QFileInfo>
{
    static QString text() { return QStringLiteral("QFileInfo"); }
};
template <>
struct ParamValueTypeName<std::bitset<128>>
{
    static QString text() { return QStringLiteral("std::bitset<128u>"); }
};

namespace detail {
// "param::ParamT<" + type + ">", with the blank that separates two closing
// brackets in the stored spelling.
inline QString templateClassName(const char* templateName, const QString& typeName)
{
    return QLatin1String(templateName) + QLatin1Char('<') + typeName +
           (typeName.endsWith(QLatin1Char('>')) ? QStringLiteral(" >") : QStringLiteral(">"));
}
} // namespace detail

template <class T>
class ParamT : public Param
{
public:
    ParamT(Param* parent, const QString& name, const T& initial = T())
        : Param(parent, name), mOldValue(initial), mValue(initial)
    {
    }
    ~ParamT() override = default;

    // The current value; callers hold the transaction.
    const T& value() const { return mValue; }

    // Stores the value (an equal value counts as a change too); false only when
    // the parameter is dying.
    virtual bool setValue(const T& value)
    {
        Transaction guard(false);
        if (isDying()) {
            logger::warn(QStringLiteral("%1.setValue(...) failure: object is dying!\nBacktrace:\n%2")
                             .arg(path(), getBackTrace(10).join(QLatin1Char('\n'))));
            return false;
        }
        if (!isAffected())
            mOldValue = mValue;
        mValue = value;
        setChangeStamp(nextChangeStamp());
        markAffected();
        return true;
    }

    // Run-time state: written only to debug documents, and without the value.
    QDomElement saveXml(ParamDoc& doc) const override
    {
        if (doc.role() != ParamDoc::debug)
            return QDomElement();
        return Param::saveXml(doc);
    }
    Param::TypeE type() const override { return RUNTIME; }
    void rollback() override
    {
        if (isAffected()) {
            mValue = mOldValue;
            setChangeStamp(nextChangeStamp());
        }
        Param::rollback();
    }
    void commit() override
    {
        mOldValue = mValue;
        Param::commit();
    }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }

    static const QString& staticClassName()
    {
        static const QString name = detail::templateClassName("param::ParamT", ParamValueTypeName<T>::text());
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag = Param::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }

protected:
    // For subclasses that add their own value setting and rollback.
    const T& committedValue() const { return mOldValue; }
    T& storedValue() { return mValue; }
    T& storedCommittedValue() { return mOldValue; }

private:
    T mOldValue;
    T mValue;
};

// A ParamT that belongs to the stored state: every concrete input supplies its
// own XML form.
template <class T>
class Input : public ParamT<T>
{
public:
    using ParamT<T>::ParamT;
    ~Input() override = default;

    void loadXml(const QDomElement& element) override = 0;
    QDomElement saveXml(ParamDoc& doc) const override = 0;
    Param::TypeE type() const override { return Param::INPUT; }
    bool isStorable() const override { return true; }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }

    static const QString& staticClassName()
    {
        static const QString name = detail::templateClassName("param::Input", ParamValueTypeName<T>::text());
        return name;
    }
    static const QString& staticClassTag()
    {
        static const QString tag =
            ParamT<T>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
        return tag;
    }
};

} // namespace param
} // namespace zel
