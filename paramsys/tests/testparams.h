// Small parameter classes for the tests: a storable integer leaf with a
// committed value, and an output-like parameter, both logging their rollback.
#pragma once

#include "paramsys/param.h"
#include "paramsys/paramdoc.h"
#include "paramsys/transaction.h"

#include <QDomElement>
#include <QStringList>

#include <climits>

namespace test {

// Order in which test parameters were rolled back.
inline QStringList& rollbackLog()
{
    static QStringList log;
    return log;
}

class TestLeaf : public zel::param::Param
{
    Q_OBJECT
public:
    TestLeaf(Param* parent, const QString& name, int value = 0)
        : Param(parent, name), mValue(value), mCommitted(value)
    {
    }

    int value() const
    {
        zel::param::Transaction guard(true);
        return mValue;
    }
    bool setValue(int v)
    {
        zel::param::Transaction guard(false);
        if (v == mValue)
            return false;
        mValue = v;
        setChangeStamp(nextChangeStamp());
        markAffected();
        return true;
    }
    int committedValue() const { return mCommitted; }

    // Values below the minimum are invalid.
    int minimum = INT_MIN;
    // Thrown from checkValue when set.
    bool throwOnCheck = false;
    bool applicable = true;

    TypeE type() const override { return LEAF; }
    bool isStorable() const override { return true; }
    bool isApplicable(const Param* child = nullptr) const override
    {
        return applicable && Param::isApplicable(child);
    }
    int checkValue(QString& reason) const override
    {
        if (throwOnCheck)
            throw zel::Exception(QStringLiteral("check exploded"), zel::Exception::SeverityError);
        if (mValue < minimum) {
            if (!reason.isNull())
                reason += QStringLiteral("%1 below minimum").arg(objectName());
            return 0;
        }
        return 2;
    }
    void rollback() override
    {
        rollbackLog() << objectName();
        mValue = mCommitted;
        Param::rollback();
    }
    void commit() override
    {
        mCommitted = mValue;
        Param::commit();
    }
    QDomElement saveXml(zel::param::ParamDoc& doc) const override
    {
        QDomElement e = Param::saveXml(doc);
        if (isApplicable())
            e.setAttribute(QStringLiteral("leafValue"), QString::number(mValue));
        return e;
    }
    void loadXml(const QDomElement& e) override
    {
        zel::param::Transaction guard(false);
        if (isApplicable() && e.hasAttribute(QStringLiteral("leafValue")))
            setValue(e.attribute(QStringLiteral("leafValue")).toInt());
        Param::loadXml(e);
    }

private:
    int mValue;
    int mCommitted;
};

// A plain parameter of a chosen type (OUTPUT, LIST...) that logs its rollback.
class TypedParam : public zel::param::Param
{
    Q_OBJECT
public:
    TypedParam(Param* parent, const QString& name, TypeE type = NONE, unsigned version = 1)
        : Param(parent, name), mType(type), mVersion(version)
    {
    }
    TypeE type() const override { return mType; }
    unsigned xmlVersion() const override { return mVersion; }
    void rollback() override
    {
        rollbackLog() << objectName();
        Param::rollback();
    }

private:
    TypeE mType;
    unsigned mVersion;
};

// Counts the queued notifications it receives.
class Receiver : public QObject
{
    Q_OBJECT
public:
    int stackChanges = 0;
    zel::param::Param* lastBranch = nullptr;
    QStringList reasons;

public slots:
    void onStackChanged(zel::param::Param* branch)
    {
        ++stackChanges;
        lastBranch = branch;
    }
    void onFailReason(const QString& reason, int) { reasons << reason; }
};

} // namespace test
