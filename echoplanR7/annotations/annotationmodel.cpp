/*
 * Answers the annotation table's cells, headings and edits through one column object per table
 * column, and decides from the preferences which columns exist. Each column gets the row's
 * parameter, casts it to the cursor or annotation box it needs, and gives an invalid QVariant when
 * the row is something else. Roles a column does not handle itself go on to CustomColumn::data().
 * setColumnsList() runs once from the constructor and again on preference changes. It keeps
 * mColumnList in step with the base model's columns, so that headerData() can find the group of a
 * section by its index.
 */
#include "echoplanR7/annotations/annotationmodel.h"

#include "config/file.h"
#include "config/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/csv/annotationmeasurementcolumn.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/cursor.h"
#include "session/session.h"
#include "session/views/view.h"
#include "ylib/logexceptions.h"

#include <QCoreApplication>

using zel::param::Param;
using zel::param::Transaction;

namespace {

// Null for a null target, for a parameter that is no cursor and for a cursor with isOnDeathRow()
// set, so callers have one test for all three.
zel::session::Cursor* cursorOf(Param* target)
{
    auto* cursor = dynamic_cast<zel::session::Cursor*>(target);
    return cursor && !cursor->isOnDeathRow() ? cursor : nullptr;
}

// A cursor of type "Box" that is an annotation box.
zel::session::AnnotationBox* boxAnnotationOf(Param* target)
{
    zel::session::Cursor* cursor = cursorOf(target);
    if (!cursor || cursor->cursorType()->value().toInt() != zel::enums::CursorType::Box)
        return nullptr;
    // Both tests must pass: the type setting says Box, and the object really is an AnnotationBox.
    return dynamic_cast<zel::session::AnnotationBox*>(cursor);
}

} // namespace

// --- CustomColumn -----------------------------------------------------------

AnnotationModel::CustomColumn::CustomColumn(const Param* prefLeaf)
    : mPrefLeaf(prefLeaf)
{
}

AnnotationModel::CustomColumn::~CustomColumn() = default;

QVariant AnnotationModel::CustomColumn::header() const
{
    // Code that only reads passes true to the guard; the setData() methods that write use the
    // default.
    Transaction guard(true);
    // mPrefLeaf is a QPointer and turns null when the leaf is destroyed, so a column that outlives
    // its preference gets an empty heading.
    return mPrefLeaf ? QVariant(mPrefLeaf->uiNameLong()) : QVariant();
}

// The fallback for roles the derived columns leave over. Lock and Name have no preference leaf and
// so no tool tip or status tip. Right alignment is the default; the text columns override it
// before they call this.
QVariant AnnotationModel::CustomColumn::data(Param*, int role) const
{
    switch (role) {
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
        return mPrefLeaf ? QVariant(mPrefLeaf->helpString()) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

bool AnnotationModel::CustomColumn::setData(Param*, const QVariant&, int)
{
    return true;
}

Qt::ItemFlags AnnotationModel::CustomColumn::flags(Param*) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Of the columns here only CustomNumericColumn keeps this version. The others override it with an
// invalid value and so stand outside the groups.
QVariant AnnotationModel::CustomColumn::groupHeader() const
{
    Transaction guard(true);
    if (!mPrefLeaf || !mPrefLeaf->parentParam())
        return QVariant();
    return mPrefLeaf->parentParam()->uiNameLong();
}

// --- LockColumn -------------------------------------------------------------

QVariant AnnotationModel::LockColumn::header() const
{
    return tr("Lock");
}

QVariant AnnotationModel::LockColumn::data(Param* target, int role) const
{
    // Only the check state is answered here; the display role falls through to an invalid value,
    // so the cell has a check box and no text.
    if (role != Qt::CheckStateRole)
        return CustomColumn::data(target, role);
    zel::session::Cursor* cursor = cursorOf(target);
    if (!cursor)
        return QVariant();
    Transaction guard(true);
    return cursor->locked()->value().value() ? Qt::Checked : Qt::Unchecked;
}

bool AnnotationModel::LockColumn::setData(Param* target, const QVariant& value, int role)
{
    zel::session::Cursor* cursor = cursorOf(target);
    if (!cursor || (role != Qt::CheckStateRole && role != Qt::EditRole))
        return false;
    Transaction guard;
    // The value must be a Qt::CheckState as a number: 2 (Checked) locks, while 0 and 1 unlock. A
    // plain bool true converts to 1 and therefore does not lock.
    cursor->locked()->setValue(zel::BaseType<bool>(value.toInt() == Qt::Checked));
    return true;
}

// --- NameColumn -------------------------------------------------------------

QVariant AnnotationModel::NameColumn::header() const
{
    return tr("Name");
}

QVariant AnnotationModel::NameColumn::data(Param* target, int role) const
{
    zel::session::Cursor* cursor = cursorOf(target);
    switch (role) {
    case Qt::DisplayRole:
        return cursor ? QVariant(cursor->uiNameShort()) : QVariant();
    // Gives the object name beside the short name that is displayed, so a caller can identify the
    // annotation without relying on the visible text.
    case ObjectNameRole:
        return cursor ? QVariant(cursor->objectName()) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return CustomColumn::data(target, role);
    }
}

// --- ViewColumn -------------------------------------------------------------

QVariant AnnotationModel::ViewColumn::data(Param* target, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return CustomColumn::data(target, role);
    zel::session::AnnotationBox* box = boxAnnotationOf(target);
    if (!box)
        return QVariant();
    try {
        Transaction guard(true);
        // The box stores its owner view as a name. The title takes two steps from there: find the
        // child of that name among the session's views, then read that view's title. A name
        // without a view gives an empty cell.
        const QString viewName = box->ownerView()->variantValue().toString();
        auto* session = static_cast<zel::session::Session*>(zel::config::File::fileOf(box)->session());
        if (!session->views()->hasChild(viewName))
            return QVariant();
        auto* view = dynamic_cast<zel::session::View*>((*session->views())[viewName]);
        return view ? QVariant(view->title()->value().value()) : QVariant();
    } catch (const zel::Exception&) {
        // The owner view or the file is gone: an empty cell.
        return QVariant();
    }
}

// --- TypeColumn -------------------------------------------------------------

QVariant AnnotationModel::TypeColumn::data(Param* target, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return CustomColumn::data(target, role);
    zel::session::Cursor* cursor = cursorOf(target);
    if (!cursor)
        return QVariant();
    Transaction guard(true);
    // As the report and the CSV name it: in the interface's language.
    return cursor->cursorType()->uiLeaf()->contentsString();
}

// --- CustomNumericColumn ----------------------------------------------------

AnnotationModel::CustomNumericColumn::CustomNumericColumn(const Param* prefLeaf, TextOf textOf)
    : CustomColumn(prefLeaf)
    , mTextOf(std::move(textOf))
{
}

QVariant AnnotationModel::CustomNumericColumn::data(Param* target, int role) const
{
    if (role != Qt::DisplayRole)
        return CustomColumn::data(target, role);
    zel::session::AnnotationBox* box = boxAnnotationOf(target);
    // Calling an empty std::function throws, so a column built without a text function shows empty
    // cells instead.
    if (!box || !mTextOf)
        return QVariant();
    Transaction guard(true);
    return mTextOf(*box);
}

// --- NoteColumn -------------------------------------------------------------

AnnotationModel::NoteColumn::NoteColumn(const Param* prefLeaf, int commentIndex)
    : CustomColumn(prefLeaf)
    , mCommentIndex(commentIndex)
{
}

QVariant AnnotationModel::NoteColumn::data(Param* target, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // Display and edit roles give the same text, so an editor starts with the comment as shown.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return CustomColumn::data(target, role);
    zel::session::AnnotationBox* box = boxAnnotationOf(target);
    if (!box)
        return QVariant();
    Transaction guard(true);
    return box->textAt(mCommentIndex);
}

bool AnnotationModel::NoteColumn::setData(Param* target, const QVariant& value, int role)
{
    auto* box = dynamic_cast<zel::session::AnnotationBox*>(cursorOf(target));
    if (role != Qt::EditRole || !box)
        return false;
    Transaction guard;
    // The index is the comment's own number, the one data() reads, and not the table section.
    box->setTextAt(value.toString(), mCommentIndex);
    return true;
}

// --- AnnotationModel --------------------------------------------------------

AnnotationModel::AnnotationModel(Param* root, QObject* parent, const QString& name)
    : Model(root, parent, name)
{
    if (zel::param::System::exists()) {
        Transaction guard(true);
        // Covers every preference below annotationPrefs with one call. The slot is named by
        // string, so setColumnsList() has to stay a slot without parameters; a rename would
        // compile and fail only at run time.
        if (auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs()))
            prefs->annotationPrefs.connectAffectedRecursiveTo(this, SLOT(setColumnsList()));
    }
    setColumnsList();
}

AnnotationModel::~AnnotationModel() = default;

void AnnotationModel::setColumnsList()
{
    zel::logger::logExceptions(QStringLiteral("AnnotationModel::setColumnsList"), [this] {
        QList<CustomColumn*> columns;
        {
            Transaction guard(true);
            auto* prefs = zel::param::System::exists()
                ? dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs())
                : nullptr;
            // Leaves the lambda before the column lists are touched: a first call leaves the model
            // without columns, a later one keeps those it has.
            if (!prefs)
                return;
            auto on = [](const zel::config::Prefs::AnnotationPrefsItem& item) { return item.value().value(); };
            auto& general = prefs->annotationPrefs.generalPrefs;
            // Lock and Name have no switch, so they are always sections 0 and 1; the sections
            // after them shift with the preferences.
            columns << new LockColumn << new NameColumn;
            if (on(general.generalViewPref))
                columns << new ViewColumn(&general.generalViewPref);
            if (on(general.generalTypePref))
                columns << new TypeColumn(&general.generalTypePref);
            for (const auto& measurement : zel::session::AnnotationMeasurementColumn::all(*prefs)) {
                if (on(*measurement.pref))
                    columns << new CustomNumericColumn(measurement.pref, measurement.text);
            }
            for (int i = 0; i < general.commentCount(); ++i) {
                // The comment number i travels with the column. With comments 0 and 2 switched on
                // and 1 off, two adjacent columns appear, and the second still reads and writes
                // text 2.
                if (on(*general.comment(i)))
                    columns << new NoteColumn(general.comment(i), i);
            }
        }
        // A QList of CustomColumn pointers does not convert to a QList of Column pointers, hence
        // the copy. The read transaction has ended by now, before the columns are swapped and
        // signals go out.
        QList<Column*> owned;
        for (CustomColumn* column : columns)
            owned << column;
        // Emptied before the base model swaps its columns and refilled after. A group request that
        // arrives during the swap then finds no section and gets an invalid value, not a pointer
        // to an old column.
        mColumnList.clear();
        setColumns(owned);
        mColumnList = columns;
        emitRefreshAll();
        // The last section is the size less one: Lock, Name and three switched columns give
        // sections 0 to 4.
        if (!columns.isEmpty())
            emit headerDataChanged(Qt::Horizontal, 0, columns.size() - 1);
    });
}

QVariant AnnotationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Qt::UserRole is taken here for the group names; the remaining roles go to the base model.
    // The range check matters because mColumnList can be shorter than the base's list during a
    // swap.
    if (role == Qt::UserRole) {
        if (orientation == Qt::Horizontal && section >= 0 && section < mColumnList.size())
            return mColumnList.at(section)->groupHeader();
        return QVariant();
    }
    return Model::headerData(section, orientation, role);
}
