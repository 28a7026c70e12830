/*
 * Shows a preference tree in three columns and writes a switch when its check box changes. Rows
 * are groups or bool leaves: the name column answers for both, while the other two cast the row
 * with switchOf() and stay empty for a group.
 */
#include "echoplanR7/annotations/annotationprefsmodel.h"

#include "enums/basetype.h"
#include "paramsys/leafinput.h"
#include "paramsys/transaction.h"

#include <QCoreApplication>

using zel::param::Param;
using Switch = zel::param::LeafInput<zel::BaseType<bool>>;

namespace {

// Null for a group row, for a null target and for a leaf of another type than bool.
Switch* switchOf(Param* target)
{
    return dynamic_cast<Switch*>(target);
}

} // namespace

AnnotationPrefsModel::AnnotationPrefsModel(Param* root, QObject* parent, const QString& name)
    : Model(root, parent, name)
{
}

AnnotationPrefsModel::~AnnotationPrefsModel() = default;

QVariant AnnotationPrefsModel::NameColumn::header() const
{
    return tr("Column");
}

QVariant AnnotationPrefsModel::NameColumn::data(Param* target, int role) const
{
    return role == Qt::DisplayRole && target ? QVariant(target->uiNameLong()) : QVariant();
}

bool AnnotationPrefsModel::NameColumn::setData(Param*, const QVariant&, int)
{
    return true;
}

Qt::ItemFlags AnnotationPrefsModel::NameColumn::flags(Param*) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant AnnotationPrefsModel::ValueColumn::header() const
{
    return tr("Check");
}

QVariant AnnotationPrefsModel::ValueColumn::data(Param* target, int role) const
{
    Switch* item = switchOf(target);
    if (role != Qt::CheckStateRole || !item)
        return QVariant();
    return item->value().value() ? Qt::Checked : Qt::Unchecked;
}

bool AnnotationPrefsModel::ValueColumn::setData(Param* target, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole && role != Qt::EditRole)
        return false;
    if (Switch* item = switchOf(target)) {
        zel::param::Transaction guard;
        // Expects a Qt::CheckState: 2 (Checked) switches on, 0 and 1 switch off.
        item->setValue(zel::BaseType<bool>(value.toInt() == Qt::Checked));
    }
    return true;
}

Qt::ItemFlags AnnotationPrefsModel::ValueColumn::flags(Param*) const
{
    // Group rows get the checkable flag too, but no box is drawn for them because data() returns
    // no check state.
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

QVariant AnnotationPrefsModel::HelpColumn::header() const
{
    return tr("Definition");
}

// HelpColumn inherits the checkable flag from ValueColumn; answering only the display role keeps a
// second check box out of this column.
QVariant AnnotationPrefsModel::HelpColumn::data(Param* target, int role) const
{
    Switch* item = switchOf(target);
    return role == Qt::DisplayRole && item ? QVariant(item->helpString()) : QVariant();
}
