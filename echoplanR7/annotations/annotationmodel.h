#pragma once

#include "paramsys/model.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace zel::session {
class Box;
}

// The item model of the annotation table: any parameter of the tree can be a
// row (the proxy in front of it picks the annotations), and the columns are
// the lock state, the name and the general, measurement and comment columns
// that the "annotationPrefs" preferences switch on. It rebuilds its columns
// after every committed change of those preferences. Every column answers
// Qt::UserRole of the header with its group (the measurement group's long
// name), which the table's grouped header shows.
class AnnotationModel : public zel::param::Model
{
    Q_OBJECT
public:
    // The role of the Name column that gives the annotation's object name.
    static constexpr int ObjectNameRole = Qt::UserRole + 9;

    // A column switched by a preference leaf (none for Lock and Name).
    class CustomColumn : public Column
    {
    public:
        explicit CustomColumn(const zel::param::Param* prefLeaf = nullptr);
        ~CustomColumn() override;
        QVariant header() const override;
        QVariant data(zel::param::Param* target, int role) const override;
        bool setData(zel::param::Param* target, const QVariant& value, int role) override;
        Qt::ItemFlags flags(zel::param::Param* target) const override;
        // The long name of the preference's group; invalid without one.
        virtual QVariant groupHeader() const;

    protected:
        QPointer<const zel::param::Param> mPrefLeaf;
    };

    class LockColumn : public CustomColumn
    {
    public:
        QVariant header() const override;
        QVariant data(zel::param::Param* target, int role) const override;
        bool setData(zel::param::Param* target, const QVariant& value, int role) override;
        QVariant groupHeader() const override { return QVariant(); }
    };

    class NameColumn : public CustomColumn
    {
    public:
        QVariant header() const override;
        QVariant data(zel::param::Param* target, int role) const override;
        QVariant groupHeader() const override { return QVariant(); }
    };

    class ViewColumn : public CustomColumn
    {
    public:
        using CustomColumn::CustomColumn;
        QVariant data(zel::param::Param* target, int role) const override;
        QVariant groupHeader() const override { return QVariant(); }
    };

    class TypeColumn : public CustomColumn
    {
    public:
        using CustomColumn::CustomColumn;
        QVariant data(zel::param::Param* target, int role) const override;
        QVariant groupHeader() const override { return QVariant(); }
    };

    // One measurement of a box annotation.
    class CustomNumericColumn : public CustomColumn
    {
    public:
        using TextOf = std::function<QString(const zel::session::Box&)>;
        CustomNumericColumn(const zel::param::Param* prefLeaf, TextOf textOf);
        QVariant data(zel::param::Param* target, int role) const override;

    private:
        TextOf mTextOf;
    };

    // One comment of a box annotation.
    class NoteColumn : public CustomColumn
    {
    public:
        NoteColumn(const zel::param::Param* prefLeaf, int commentIndex);
        QVariant data(zel::param::Param* target, int role) const override;
        bool setData(zel::param::Param* target, const QVariant& value, int role) override;
        QVariant groupHeader() const override { return QVariant(); }

    private:
        int mCommentIndex;
    };

    AnnotationModel(zel::param::Param* root, QObject* parent, const QString& name);
    ~AnnotationModel() override;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
    // Builds the columns from the annotation preferences.
    void setColumnsList();

private:
    // The same columns as the base model's, not owned.
    QList<CustomColumn*> mColumnList;
};
