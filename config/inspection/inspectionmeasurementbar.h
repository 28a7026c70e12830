#pragma once

#include "config/inspection/inspection.h"

#include "paramsys/indexedparamlistt.h"
#include "paramsys/leafindex.h"

#include <QPointer>

// The measurement bar of a file: ordered slots, each naming one measure of
// the file's measurement pool and showing its current text, for the bar
// widgets and reports.

namespace zel::config {

class Inspection::MeasurementBarItem : public param::Param
{
public:
    class Select;
    class TextValue;

    MeasurementBarItem(param::Param* parent, const QString& name);
    ~MeasurementBarItem() override;

    param::ParamList::LeafIndex* index() const { return mIndex; }
    Select* select() const { return mSelect; }
    TextValue* textValue() const { return mValue; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::ParamList::LeafIndex* mIndex;
    Select* mSelect;
    TextValue* mValue;
};

// The measure a slot shows; none is a valid choice.
class Inspection::MeasurementBarItem::Select : public param::ParamListT<param::Leaf>::ItemSelection
{
public:
    using Base = param::ParamListT<param::Leaf>::ItemSelection;
    Select(param::Param* parent, const QString& name, unsigned position);
    ~Select() override;

    unsigned position() const { return mPosition; }
    // Older documents named three measures differently.
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override;
    // The measures of the pool, then "None".
    ChoiceList choices(bool validOnly) const override;
    WidgetProps widgetProperties() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

private:
    unsigned mPosition;
};

// The text of the selected measure with its unit; "--" while the measure has
// no valid value, empty when there is no measure.
class Inspection::MeasurementBarItem::TextValue : public param::LeafOutput<BaseType<QString>>
{
public:
    using Base = param::LeafOutput<BaseType<QString>>;
    TextValue(param::Param* parent, const QString& name, unsigned position, Select* select);
    ~TextValue() override;

    unsigned position() const { return mPosition; }
    // The caption of the slot: the measure's name, "N/A" when it is missing.
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    bool isValid(QString& reason) const override;
    using Base::isValid;
    WidgetProps widgetProperties() const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    unsigned mPosition;
    QPointer<Select> mSelect;
};

class Inspection::MeasurementBarList : public param::IndexedParamListT<Inspection::MeasurementBarItem>
{
public:
    using Base = param::IndexedParamListT<Inspection::MeasurementBarItem>;
    MeasurementBarList(param::Param* parent, const QString& name);
    ~MeasurementBarList() override;

    // Only a configuration on a file has a measurement bar.
    void loadXml(const QDomElement& element) override;

    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::config
