/*
 * Turns a cell's parameter into the right editor and writes the edited value back to the tree
 * through the model. The view first calls createEditor, which remembers the cell, then
 * setEditorData, which fills the widget and may start a live edit; setModelData later writes the
 * result under a Transaction. During a live edit, change signals of the widget lead through
 * scheduleLiveUpdate and liveUpdate to the same setModelData. The remembered cell, the value
 * before the edit and the held undo branch form one shared state, which endLiveEdit resets however
 * the edit ends. Refusals are collected while a write runs and shown beside the cell.
 */
#include "paramsys/paramitemdelegate.h"

#include "dorvutils/catchall.h"
#include "paramsys/leaf.h"
#include "paramsys/model.h"
#include "paramsys/paramspinbox.h"
#include "paramsys/transaction.h"
#include "paramsys/unit.h"
#include "paramsys/validationfailureemitter.h"

#include "ylib/logger.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace zel {
namespace param {

namespace {

// Says what a typed value outside the limits was written as.
QString limitedMessage(const QDoubleSpinBox* spin, const QString& name, double typed, const Leaf::Traits& traits,
                       double limit)
{
    // A leaf without its own limit is reported with the spin box's limit. With limits 0 and 10,
    // two decimals and the suffix " mm", a typed 12.5 is reported as 12.50 mm, limited to 10.00
    // mm, in the spin box's locale.
    const double minimum = traits.min().isValid() ? traits.min().toDouble() : spin->minimum();
    const double maximum = traits.max().isValid() ? traits.max().toDouble() : spin->maximum();
    // As the editor and the page write numbers: no group separators.
    const auto shown = [spin](double v) { return spin->textFromValue(v) + spin->suffix(); };
    return QCoreApplication::translate("ParamItemDelegate", "%1: %2 is out of range (min: %3, max: %4), limited to %5")
        .arg(name, shown(typed), shown(minimum), shown(maximum), shown(limit));
}

// Gives null for an index without a parameter and for a parameter that is not a leaf; callers take
// null as the sign to use the standard delegate behaviour. The callers here hold a Transaction
// while they use the result.
Leaf* leafOf(const QModelIndex& index)
{
    auto* param = index.data(Model::ParamRole).value<Param*>();
    if (!param || param->type() != Param::LEAF)
        return nullptr;
    return qobject_cast<Leaf*>(param);
}

bool isMenuCategory(const Param* param)
{
    return param->widgetProperties().testFlag(Param::WP_MENU_CATEGORY);
}

// True for a closed enumeration and also for a free leaf that merely offers choices. createEditor
// asks this before isNumberLeaf, so a number with choices gets a combo box.
bool isComboLeaf(const Leaf* leaf)
{
    return leaf->isEnumerable() || !leaf->choices(true).isEmpty();
}

// Types not listed here, such as strings, fall through to the standard editor in createEditor.
bool isNumberLeaf(const Leaf* leaf)
{
    switch (leaf->variantType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isEditable(const QModelIndex& index)
{
    return index.model() && index.model()->flags(index).testFlag(Qt::ItemIsEditable);
}

QString choiceText(const Leaf::Choice& choice)
{
    return choice.text();
}

// Keys that mean a value is still being typed. eventFilter stores the answer in mTyping and
// liveUpdate holds back while it is true: typing "12" writes nothing live, while a following Up
// key clears the flag and its step is written.
bool isTypingKey(int key)
{
    switch (key) {
    case Qt::Key_0: case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4:
    case Qt::Key_5: case Qt::Key_6: case Qt::Key_7: case Qt::Key_8: case Qt::Key_9:
    case Qt::Key_Colon: case Qt::Key_Plus: case Qt::Key_Minus: case Qt::Key_Comma: case Qt::Key_Period: case Qt::Key_Less:
    case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Return: case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

ParamItemDelegate::ParamItemDelegate(QObject* parent, int rowHeight)
    : QStyledItemDelegate(parent), mRowHeight(rowHeight)
{
    const QString icon = QStringLiteral(":/icons/invalid.png");
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        mInvalidIcon.addFile(icon, QSize(), mode, QIcon::Off);
    // closeEditor is also how the delegate itself reports an end of editing, so this one
    // connection brings Escape, Enter and a combo selection to the same clean-up. Made in the
    // constructor, it runs before the slots a view connects later.
    connect(this, &QAbstractItemDelegate::closeEditor, this, &ParamItemDelegate::notifyEditorClosing);
}

ParamItemDelegate::~ParamItemDelegate()
{
    // A delegate destroyed during an edit must still release the undo branch it holds.
    endLiveEdit();
}

QString ParamItemDelegate::notAvailableText()
{
    // The context and the source text together are the key of the translation; changing either
    // loses the translated text.
    return QCoreApplication::translate("Parameter::ParamList", "N/A",
                                       "text shown when item is unavailable in the choice list");
}

// Null and empty differ here: null means the cell is no enumeration, while a value that matches no
// choice gives the "N/A" text.
QString ParamItemDelegate::shownChoice(const QModelIndex& index)
{
    // In this code a guard is built with true around blocks that read the tree and with false
    // around blocks that call setData.
    Transaction guard(true);
    Leaf* leaf = leafOf(index);
    if (!leaf || isMenuCategory(leaf) || leaf->variantType() == QMetaType::Bool || !leaf->isEnumerable())
        return QString();
    const QString name = leaf->choices(true).nameOf(leaf->variantValue());
    return name.isNull() ? notAvailableText() : name;
}

QSize ParamItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The width follows the content, but the height is fixed so that rows stay equally tall.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), mRowHeight);
}

bool ParamItemDelegate::isBoolLeaf(Param* param) const
{
    return param && param->variantType() == QMetaType::Bool;
}

QComboBox* ParamItemDelegate::createComboBox(QWidget* parent) const
{
    return new QComboBox(parent);
}

QDoubleSpinBox* ParamItemDelegate::createDoubleSpinBox(QWidget* parent) const
{
    return new ParamSpinBox(parent);
}

void ParamItemDelegate::setEditorPalette(QPalette editorPalette)
{
    mEditorPalette = std::make_unique<QPalette>(editorPalette);
}

// Adjusts the base class's option in order: edit and enabled state, then the text by kind of leaf,
// then the mark for invalid values. The tree is read inside the inner block, so the guard has
// ended before the model is searched for invalid children.
void ParamItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index == QModelIndex(mEditIndex))
        option->state |= QStyle::State_Editing;
    if (!isEditable(index))
        option->state &= ~QStyle::State_Enabled;
    bool category = false;
    {
        Transaction guard(true);
        Leaf* leaf = leafOf(index);
        if (leaf) {
            category = isMenuCategory(leaf);
            if (category) {
                option->text.clear();
            } else if (isBoolLeaf(leaf)) {
                const bool on = leaf->variantValue().toBool();
                // A boolean shows its check indicator alone, without the text "true" or "false".
                // Both state bits are cleared before one is set, so On and Off cannot appear
                // together.
                option->text.clear();
                option->features |= QStyleOptionViewItem::HasCheckIndicator;
                option->state &= ~QStyle::State_HasFocus;
                option->state &= ~(QStyle::State_On | QStyle::State_Off);
                option->state |= on ? QStyle::State_On : QStyle::State_Off;
                option->checkState = on ? Qt::Checked : Qt::Unchecked;
            } else if (leaf->isEnumerable()) {
                option->text = shownChoice(index);
            } else {
                option->text = leaf->contentsString();
            }
        } else if (auto* param = index.data(Model::ParamRole).value<Param*>()) {
            category = isMenuCategory(param);
        }
    }
    // A model that returns nothing for ValidRole makes no statement, so the cell counts as valid;
    // an explicit false is needed to mark it.
    bool invalid = !index.data(Model::ValidRole).toBool() && index.data(Model::ValidRole).isValid();
    if (invalid && mInvalidReadingsAsDashes && !category) {
        // No reading is no fault: the header of a view says "--" without a mark.
        option->text = QStringLiteral("--");
        return;
    }
    // A category is marked when one of its direct children is invalid. Children hang from column
    // 0, hence the sibling. This match type compares as text, so false is searched as "false"; a
    // child without the role yields an empty text and does not match. The search stops at the
    // first hit.
    if (!invalid && category && index.model()) {
        const QModelIndex first = index.model()->index(0, 0, index.sibling(index.row(), 0));
        invalid = first.isValid()
            && !index.model()
                    ->match(first, Model::ValidRole, QVariant(false), 1, Qt::MatchStartsWith | Qt::MatchWrap)
                    .isEmpty();
    }
    if (invalid) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = mInvalidIcon;
        const QList<QSize> sizes = mInvalidIcon.availableSizes(QIcon::Normal, QIcon::Off);
        if (!sizes.isEmpty())
            option->decorationSize = sizes.first();
    }
}

// Must run before setEditorData, since mEditIndex is set here and startLiveEdit takes the model
// from it. Returning null tells the view to open no editor.
QWidget* ParamItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    // A key pressed in an earlier edit must not hold back live updates of the new one.
    mTyping = false;
    QWidget* editor = nullptr;
    bool standard = true;
    {
        Transaction guard(true);
        if (Leaf* leaf = leafOf(index)) {
            if (isMenuCategory(leaf) || isBoolLeaf(leaf)) {
                // Booleans toggle on a click.
                return nullptr;
            }
            if (isComboLeaf(leaf)) {
                QComboBox* combo = createComboBox(parent);
                connect(combo, qOverload<int>(&QComboBox::activated), this,
                        &ParamItemDelegate::commitComboSelection);
                editor = combo;
                standard = false;
            } else if (isNumberLeaf(leaf)) {
                editor = createDoubleSpinBox(parent);
                standard = false;
            }
        }
    }
    // The base class chooses its editor by the type of the EditRole value, so without such a value
    // no editor is made.
    if (standard && index.data(Qt::EditRole).isValid())
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        if (mEditorPalette)
            editor->setPalette(*mEditorPalette);
        // The index is persistent because rows may move while the editor is open; liveUpdate and
        // the revert in notifyEditorClosing write through it.
        mEditIndex = index;
    }
    return editor;
}

// Runs when the editor opens and again when the view learns of changed data, which includes the
// live edit's own writes. It therefore has to cope with an editor that is already filled and
// connected.
void ParamItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    Transaction guard(true);
    Leaf* leaf = leafOf(index);
    if (!leaf) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    editor->setEnabled(isEditable(index));
    const QVariant value = leaf->variantValue();
    bool live = false;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        live = true;
        const bool enumerable = leaf->isEnumerable();
        // Once a live edit runs, refilling the list would emit currentIndexChanged and schedule
        // another write of the cell. On the first fill nothing is connected to that signal yet,
        // and the null blocker does nothing.
        const QSignalBlocker blocker(mValueBeforeEdit.isValid() ? combo : nullptr);
        combo->clear();
        // The line edit exists only in an editable combo box, so this comes before the read-only
        // flag. An enumeration allows picking from the list; other leaves also take free text.
        combo->setEditable(true);
        combo->lineEdit()->setReadOnly(enumerable);
        QString remembered;
        bool found = false;
        for (const Leaf::Choice& choice : leaf->choices(true)) {
            combo->addItem(choiceText(choice), choice.value);
            // The comparison is made on the value, not the text. If several choices match, the
            // last one's text is remembered.
            if (*leaf == choice.value) {
                remembered = choiceText(choice);
                found = true;
            }
        }
        int current = found ? combo->findText(remembered, Qt::MatchExactly) : -1;
        if (!enumerable) {
            // Sorting moves the rows, so the index found before is stale. With choices "b", "a"
            // and the value "b", the index is 0 before the sort and 1 after it.
            combo->model()->sort(0);
            if (found)
                current = combo->findText(remembered, Qt::MatchExactly);
        }
        bool popup = false;
        if (found) {
            combo->setCurrentIndex(current);
            popup = enumerable;
        } else {
            combo->setCurrentIndex(-1);
            if (enumerable) {
                // The added entry carries the leaf's present value, so picking "N/A" writes that
                // value back instead of replacing it with some choice.
                combo->addItem(notAvailableText(), value);
                popup = true;
            } else {
                combo->setEditText(leaf->contentsString());
            }
        }
        // The list takes the width of its longest choice, whatever the
        // cell's: a choice named in two languages is never cut.
        QAbstractItemView* list = combo->view();
        // The column hint covers the text alone; both frame edges and a possible vertical scroll
        // bar need their room on top.
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
            + list->verticalScrollBar()->sizeHint().width());
        if (popup)
            combo->showPopup();
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor)) {
        live = true;
        const Leaf::Traits traits = Leaf::Traits::fromVariant(index.data(Model::TraitsRole));
        const double minimum = traits.min().toDouble();
        const double maximum = traits.max().toDouble();
        const double step = traits.step().toDouble();
        // A negative precision is raised to 0.
        const int decimals = std::max(0, traits.precision().toInt());
        // Decimals first: the spin box rounds its limits to them.
        if (spin->decimals() != decimals)
            spin->setDecimals(decimals);
        if (spin->minimum() != minimum)
            spin->setMinimum(minimum);
        if (spin->maximum() != maximum)
            spin->setMaximum(maximum);
        if (spin->singleStep() != step)
            spin->setSingleStep(step);
        // The tolerance is relative to the smaller magnitude, so rounding noise does not reset the
        // text under the user's cursor. At 1000 it is 1e-9, and a difference of 1e-10 is ignored.
        // If either number is zero the scale becomes 1, which leaves a plain tolerance of 1e-12.
        const double v = value.toDouble();
        const double current = spin->value();
        double scale = std::min(std::fabs(v), std::fabs(current));
        if (scale == 0.0)
            scale = 1.0;
        if (std::fabs(v - current) > 1e-12 * scale)
            spin->setValue(v);
        const QString suffix = unitToString(leaf->unit(), true);
        if (spin->suffix() != suffix)
            spin->setSuffix(suffix);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        live = true;
        QStyledItemDelegate::setEditorData(editor, index);
        // A text leaf's precision is its longest text; none set leaves the
        // editor's own limit.
        const int length = Leaf::Traits::fromVariant(index.data(Model::TraitsRole)).precision().toInt();
        if (length > 0)
            line->setMaxLength(length);
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // A valid mValueBeforeEdit doubles as the sign that a live edit is running, so later refreshes
    // neither connect the signals again nor overwrite the value to revert to.
    if (live && leaf->widgetProperties().testFlag(Param::WP_LIVE_UPDATED) && !mValueBeforeEdit.isValid())
        startLiveEdit(editor, leaf, value);
}

// Called after the widget is filled, so the initial fill triggers no write. The connections are
// queued because a write can lead back into setEditorData, which should not happen while the
// widget is still emitting its signal. For line edits, textEdited reports user input and not the
// text set by a refresh.
void ParamItemDelegate::startLiveEdit(QWidget* editor, Param* leaf, const QVariant& value) const
{
    auto* self = const_cast<ParamItemDelegate*>(this);
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), self,
                &ParamItemDelegate::scheduleLiveUpdate, Qt::QueuedConnection);
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), self,
                &ParamItemDelegate::scheduleLiveUpdate, Qt::QueuedConnection);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        connect(line, &QLineEdit::textEdited, self, &ParamItemDelegate::scheduleLiveUpdate, Qt::QueuedConnection);
    // An editor may go without closeEditor, a model may reset under it: the
    // held undo branch is released on those paths too.
    connect(editor, &QObject::destroyed, self, &ParamItemDelegate::liveEditorDestroyed, Qt::UniqueConnection);
    if (const QAbstractItemModel* model = mEditIndex.model())
        connect(model, &QAbstractItemModel::modelAboutToBeReset, self, &ParamItemDelegate::liveModelReset,
                Qt::UniqueConnection);
    mValueBeforeEdit = value;
    // This hold is paired with the release in endLiveEdit. The branch is kept in a QPointer, so a
    // branch deleted in the meantime is not touched again.
    mHeldUndoBranch = Transaction::holdUndoOnBranch(leaf, true, true);
    mLiveEditor = editor;
    mLiveEditorObject = editor;
}

// Listens for failure texts during the write. If several arrive, the last one is shown. The write
// must end its own transaction before it returns, or the reason would come after the connection is
// gone.
void ParamItemDelegate::writeTellingRefusal(const QModelIndex& index, QWidget* widget, const QRect& anchor,
                                            const std::function<void()>& write) const
{
    // The channel is emitted on the thread that ends the transaction, which
    // is this one while the write runs: a direct connection hears this
    // write's refusal only.
    QString reason;
    const QMetaObject::Connection heard = connect(
        &transactionPrivate::ValidationFailureEmitter::instance(), &transactionPrivate::ValidationFailureEmitter::failReason,
        this, [&reason](const QString& text, int) { reason = text; }, Qt::DirectConnection);
    try {
        write();
    } catch (...) {
        // The lambda refers to a local variable, so the connection has to go on the exception path
        // too; left in place, it would write to a dead stack frame at the next failure.
        disconnect(heard);
        throw;
    }
    disconnect(heard);
    if (reason.trimmed().isEmpty())
        return;
    // The anchor must be in the widget's coordinates. The tip lasts up to 8000 ms and goes earlier
    // when the mouse leaves the anchor rectangle.
    if (widget)
        QToolTip::showText(widget->mapToGlobal(anchor.bottomLeft()), reason, widget, anchor, 8000);
    emit const_cast<ParamItemDelegate*>(this)->editRefused(index, reason);
}

void ParamItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A commit arriving while a write is still running is dropped. The Reset object clears the
    // flag even when the write throws; otherwise later writes would be ignored.
    if (mInSetModelData)
        return;
    mInSetModelData = true;
    struct Reset
    {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mInSetModelData};
    // The editor's geometry is relative to its parent, so the parent is the widget that the tip is
    // placed in.
    QWidget* widget = editor ? editor->parentWidget() : nullptr;
    writeTellingRefusal(index, widget, editor ? editor->geometry() : QRect(),
                        [&] { writeModelData(editor, model, index); });
}

// Each guard ends before this method returns, so that a refusal is heard by writeTellingRefusal.
// Cases not handled here, including a missing leaf, go on to the base class at the end.
void ParamItemDelegate::writeModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        Transaction guard(false);
        if (Leaf* leaf = leafOf(index)) {
            if (leaf->isEnumerable()) {
                model->setData(index, combo->currentData(), Qt::EditRole);
            } else {
                // Free text that equals a choice's text is written as that choice's value, so a
                // named value keeps its type; other text is written as it stands.
                QVariant value = combo->currentText();
                for (const Leaf::Choice& choice : leaf->choices(false)) {
                    if (choiceText(choice) == combo->currentText())
                        value = choice.value;
                }
                model->setData(index, value, Qt::EditRole);
            }
            return;
        }
    } else if (qobject_cast<QDoubleSpinBox*>(editor)) {
        auto* spin = static_cast<QDoubleSpinBox*>(editor);
        // The number as typed: the spin box itself would already have put it
        // back within its limits.
        double typed = spin->value();
        if (auto* own = qobject_cast<ParamSpinBox*>(spin))
            own->typedValue(&typed);
        bool written = false;
        QString limitedText;
        {
            Transaction guard(false);
            if (Leaf* leaf = leafOf(index)) {
                const Leaf::Traits traits = Leaf::Traits::fromVariant(index.data(Model::TraitsRole));
                double limit = 0.0;
                // With a maximum of 100, a typed 150 is written as 100 with a message. A typed 80,
                // or exactly 100, leaves written false and takes the base class's ordinary write
                // below.
                if (traits.max().isValid() && typed > traits.max().toDouble()) {
                    limit = traits.max().toDouble();
                    written = true;
                } else if (traits.min().isValid() && typed < traits.min().toDouble()) {
                    limit = traits.min().toDouble();
                    written = true;
                }
                if (written) {
                    model->setData(index, QVariant(limit), Qt::EditRole);
                    limitedText = limitedMessage(spin, leaf->uiNameShort(), typed, traits, limit);
                }
            }
        }
        // Emitted after the guard's block, so this text follows whatever the transaction reported
        // and is the one writeTellingRefusal shows as the tip. The return keeps the base class
        // from writing a second time.
        if (written) {
            // Queued to the main window's status bar, as a refused value is.
            emit transactionPrivate::ValidationFailureEmitter::instance().failReason(limitedText, 0);
            return;
        }
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool ParamItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        bool toggled = false;
        QWidget* widget = const_cast<QWidget*>(option.widget);
        // The cell rectangle in the option is in viewport coordinates, so the tip must be placed
        // relative to the viewport and not to the view with its headers.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            widget = view->viewport();
        writeTellingRefusal(index, widget, option.rect, [&] {
            Transaction guard(false);
            Leaf* leaf = leafOf(index);
            if (leaf && isBoolLeaf(leaf) && isEditable(index)) {
                model->setData(index, QVariant(!leaf->variantValue().toBool()), Qt::EditRole);
                // Set whatever setData answers: a refused toggle also consumes the click, and the
                // reason appears as a tip.
                toggled = true;
            }
        });
        if (toggled)
            return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool ParamItemDelegate::eventFilter(QObject* object, QEvent* event)
{
    try {
        if (event->type() == QEvent::KeyRelease) {
            auto* combo = qobject_cast<QComboBox*>(object);
            if (combo && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                // NoHint makes notifyEditorClosing skip the revert and just end the edit.
                emit closeEditor(combo, QAbstractItemDelegate::NoHint);
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            mTyping = isTypingKey(key);
            // The base filter handles Enter first; its answer is ignored and true returned, so the
            // key does not reach the editor as well.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mEditIndex.isValid()) {
                QStyledItemDelegate::eventFilter(object, event);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    } catch (...) {
        zel::reportCaught(
            [&](const QString& message) { logger::error(QStringLiteral("ParamItemDelegate: ") + message); });
    }
    return false;
}

// The first change is written at once and timed. If that took 40 ms, a timer is created but not
// started; the next change starts it and further ones restart it, so changes at 0, 30 and 60 ms
// give one write at about 160 ms. If the write took 10 ms, no timer is made and the next change is
// written directly too.
void ParamItemDelegate::scheduleLiveUpdate()
{
    if (mLiveTimer) {
        mLiveTimer->start();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    liveUpdate();
    // Slow writes are coalesced until the value has been still for 100 ms.
    if (clock.elapsed() >= 26 && !mLiveTimer && mLiveEditor) {
        mLiveTimer = new QTimer(this);
        mLiveTimer->setSingleShot(true);
        mLiveTimer->setInterval(100);
        connect(mLiveTimer, &QTimer::timeout, this, &ParamItemDelegate::liveUpdate);
    }
}

void ParamItemDelegate::liveUpdate()
{
    try {
        if (mEditIndex.isValid() && !mTyping && mLiveEditor)
            setModelData(mLiveEditor, const_cast<QAbstractItemModel*>(mEditIndex.model()), mEditIndex);
    } catch (const zel::Exception& e) {
        logger::error(QStringLiteral("ParamItemDelegate: live update failed: ") + e.message());
    }
    // Dropped even when the write was skipped or failed, so the next change is written directly
    // and timed afresh. deleteLater is needed because this may be running inside the timer's own
    // timeout signal.
    if (mLiveTimer) {
        mLiveTimer->deleteLater();
        mLiveTimer = nullptr;
    }
}

// The revert comes before endLiveEdit, which clears the index and the old value and releases the
// undo branch. If a live edit went from 5 to 6 and 7, reverting writes 5 again. Without a live
// edit the old value is invalid and nothing is written.
void ParamItemDelegate::notifyEditorClosing(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    Q_UNUSED(editor);
    try {
        if (hint == QAbstractItemDelegate::RevertModelCache) {
            Transaction guard(false);
            if (mEditIndex.isValid() && mValueBeforeEdit.isValid())
                const_cast<QAbstractItemModel*>(mEditIndex.model())
                    ->setData(mEditIndex, mValueBeforeEdit, Qt::EditRole);
        }
    } catch (const zel::Exception& e) {
        logger::error(QStringLiteral("ParamItemDelegate: revert failed: ") + e.message());
    }
    endLiveEdit();
}

// May be called repeatedly: closing, destruction of the editor, a model reset and the destructor
// all lead here, and a second call finds no held branch. The fields are cleared even if the
// release fails, so the next edit can start.
void ParamItemDelegate::endLiveEdit()
{
    if (mHeldUndoBranch) {
        try {
            // One snapshot of the branch: the whole edit is one undo step.
            Transaction::holdUndoOnBranch(mHeldUndoBranch, false, false);
        } catch (const zel::Exception& e) {
            logger::error(QStringLiteral("ParamItemDelegate: undo release failed: ") + e.message());
        }
    }
    mHeldUndoBranch = nullptr;
    mValueBeforeEdit = QVariant();
    mEditIndex = QPersistentModelIndex();
    if (mLiveTimer) {
        mLiveTimer->deleteLater();
        mLiveTimer = nullptr;
    }
    mLiveEditor = nullptr;
    mLiveEditorObject = nullptr;
}

void ParamItemDelegate::liveEditorDestroyed(QObject* editor)
{
    // An editor that was closed properly is often deleted later, when another edit may already be
    // running; the comparison keeps its end from stopping the new one.
    if (editor == mLiveEditorObject)
        endLiveEdit();
}

void ParamItemDelegate::liveModelReset()
{
    endLiveEdit();
}

// The activated signal comes from a choice by the user, not from filling the list. The commit must
// precede the close, because closing clears the edit state and lets the view discard the editor.
void ParamItemDelegate::commitComboSelection()
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!combo)
        return;
    emit commitData(combo);
    emit closeEditor(combo, QAbstractItemDelegate::NoHint);
}

} // namespace param
} // namespace zel
