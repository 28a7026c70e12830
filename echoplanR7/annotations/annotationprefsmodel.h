#pragma once

#include "paramsys/model.h"

// The item model of the "Annotations Columns" dialog: the annotation
// preference groups and their switches, with the columns name, check box
// and definition. A click on a check box writes the preference at once.
class AnnotationPrefsModel : public zel::param::Model
{
    Q_OBJECT
public:
    class NameColumn : public Column
    {
    public:
        QVariant header() const override;
        QVariant data(zel::param::Param* target, int role) const override;
        bool setData(zel::param::Param* target, const QVariant& value, int role) override;
        Qt::ItemFlags flags(zel::param::Param* target) const override;
    };

    class ValueColumn : public Column
    {
    public:
        QVariant header() const override;
        QVariant data(zel::param::Param* target, int role) const override;
        bool setData(zel::param::Param* target, const QVariant& value, int role) override;
        Qt::ItemFlags flags(zel::param::Param* target) const override;
    };

    class HelpColumn : public ValueColumn
    {
    public:
        QVariant header() const override;
        QVariant data(zel::param::Param* target, int role) const override;
    };

    AnnotationPrefsModel(zel::param::Param* root, QObject* parent, const QString& name);
    ~AnnotationPrefsModel() override;
};
