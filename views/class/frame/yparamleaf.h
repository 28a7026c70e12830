#pragma once

#include "views/class/frame/yparam.h"

#include "enums/basetype.h"
#include "enums/catalogue.h"
#include "enums/datatype.h"

#include <QPointer>

namespace zel::param {
template <class T> class LeafT;
}

// The YParam of one value leaf: every call reads the leaf inside the
// process-wide parameter transaction, and follows the leaf's deletion through
// a guarded pointer, after which each call gives its no-leaf result. The
// adapter never owns the leaf. Instantiated for the ten value types that
// view tags show (listed at the end).
template <class T> class YParamLeaf : public YParam
{
public:
    using LeafType = zel::param::LeafT<T>;

    // A null leaf is allowed: the adapter then starts as one whose leaf is gone.
    explicit YParamLeaf(LeafType* leaf);
    ~YParamLeaf() override;

    bool isNull() const override;
    QString helpFile() const override;
    QString helpString() const override;
    // Absolute limits while the leaf's configuration is stopped, current ones
    // otherwise (and for a leaf under no configuration).
    QVariant min() const override;
    QVariant max() const override;
    QString unitString() override;
    QString invalidReason() const override;
    int widgetProperties() override;
    bool isUiEnabled() override;
    bool isEnumerable() override;
    bool isValid() override;
    bool isShown() override;
    int precision() const override;
    QVariant step() const override;
    QString name() override;
    int variantType() const override;
    QVariant value() override;
    void setValue(const QVariant& value) override;
    bool isValidValue(const QVariant& value) override;
    // Exact: doubles without tolerance; takes no transaction.
    bool isEqual(const QVariant& a, const QVariant& b) override;
    zel::param::Leaf::ChoiceList choices() const override;
    void setReceiver(QObject* receiver) override;
    QString leafName() override;
    // A choice's translated name gives its value; any other text is returned
    // as a text variant (numbers are converted by setValue).
    QVariant fromString(const QString& text) const override;
    QString toString(const QVariant& value) const override;

    // The value a variant stands for: its own payload when it has the value
    // type, else the variant's conversion for the built-in types, else the
    // type's default (no variant of another type becomes an enumeration).
    static T fromVariant(const QVariant& value);

private:
    QVariant limit(bool upper) const;

    QPointer<LeafType> mLeaf;
    QString mLeafName;
};

extern template class YParamLeaf<zel::enums::CalibrationStatus::Value>;
extern template class YParamLeaf<zel::BaseType<QString>>;
extern template class YParamLeaf<zel::BaseType<bool>>;
extern template class YParamLeaf<zel::datatype::IntegerIndex>;
extern template class YParamLeaf<zel::datatype::TravelLength>;
extern template class YParamLeaf<zel::datatype::Angle>;
extern template class YParamLeaf<zel::datatype::Length>;
extern template class YParamLeaf<zel::datatype::Percent>;
extern template class YParamLeaf<zel::datatype::Position>;
extern template class YParamLeaf<zel::datatype::Amplitude>;
