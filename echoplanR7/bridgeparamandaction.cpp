/*
 * Binds an action to a parameter leaf through two paths: a change of the leaf runs refresh(), and
 * a click runs write() followed by refresh(). Both paths ask kindOf() which sort of leaf it is and
 * then cast the action to the class that suits it; an action of another class is left without a
 * value. Both ends are held by QPointer, so either may be destroyed first, and refresh() and
 * write() then do nothing.
 */
#include "echoplanR7/bridgeparamandaction.h"

#include "echoplanR7/actionchoicelist.h"
#include "echoplanR7/actions.h"
#include "echoplanR7/actionspinbox.h"

#include "dorvutils/catchall.h"
#include "enums/enumvalue.h"
#include "paramsys/leaf.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QAction>
#include <QMetaType>

#include <utility>

namespace {

// Decides which action class is used and how the value is converted. For Other no value is passed
// in either direction, and only the enabled state follows the leaf.
enum class Kind { Other, Bool, Choice, Number };

// Decided afresh each time: bool before enumerable (a bool leaf is both).
Kind kindOf(const zel::param::Leaf& leaf)
{
    const int type = leaf.variantType();
    if (type == QMetaType::Bool)
        return Kind::Bool;
    if (leaf.isEnumerable())
        return Kind::Choice;
    if (type == QMetaType::Int || type == QMetaType::UInt)
        return Kind::Number;
    return Kind::Other;
}

// Whether a choice's value is the leaf's current value.
bool isCurrent(const QVariant& current, const QVariant& choice)
{
    // Values of a registered type are compared by the number inside the EnumValue. If either side
    // does not convert to a valid one, the choice does not count as current.
    if (current.userType() >= QMetaType::User) {
        const zel::enums::EnumValue a(current);
        const zel::enums::EnumValue b(choice);
        return a.isValid() && b.isValid() && a.value == b.value;
    }
    return choice == current;
}

// No exception may leave a slot or a destructor: log it and go on.
template <class F> void guarded(const char* where, F&& work)
{
    zel::catchAll(std::forward<F>(work), [where](const QString& message) {
        zel::logger::error(QStringLiteral("BridgeParamAndAction::%1: %2").arg(QLatin1String(where), message));
    });
}

} // namespace

BridgeParamAndAction::BridgeParamAndAction(zel::param::Leaf* leaf, QAction* action)
    : QObject(nullptr)
    , mLeaf(leaf)
    , mAction(action)
{
    // The slot is given by name, so renaming slotParamSysChanged() would compile and break the
    // link only at run time.
    if (leaf)
        leaf->connectAffectedTo(this, SLOT(slotParamSysChanged()));
    // QAction emits triggered() on activation but not on setChecked(), so refresh() can set the
    // checked state without causing another write.
    if (action)
        connect(action, &QAction::triggered, this, &BridgeParamAndAction::slotActionTriggered);
    // Shows the leaf's present value at once, without waiting for its first change.
    slotParamSysChanged();
}

BridgeParamAndAction::~BridgeParamAndAction()
{
    guarded("~BridgeParamAndAction", [this] {
        zel::param::Transaction guard;
        if (!mAction)
            return;
        // Directly, not through the registry: the action goes back to neutral.
        mAction->setEnabled(false);
        // The action is already disabled at this point, so a binding whose leaf has gone still
        // leaves it unusable.
        if (!mLeaf)
            return;
        switch (kindOf(*mLeaf)) {
        case Kind::Bool:
            mAction->setChecked(false);
            break;
        case Kind::Choice:
            if (auto* list = qobject_cast<ActionChoiceList*>(mAction.data()))
                list->clear();
            break;
        case Kind::Number:
            if (auto* spin = qobject_cast<ActionSpinBox*>(mAction.data())) {
                spin->setRange(0, 1);
                spin->setValue(0);
            }
            break;
        case Kind::Other:
            break;
        }
    });
    mLeaf = nullptr;
    mAction = nullptr;
}

void BridgeParamAndAction::slotParamSysChanged()
{
    guarded("slotParamSysChanged", [this] { refresh(); });
}

void BridgeParamAndAction::slotActionTriggered()
{
    guarded("slotActionTriggered", [this] {
        // The transaction in write() ends when write() returns, before refresh() opens its own and
        // reads the result.
        write();
        // A write that the transaction refused must not leave the action
        // showing a state the leaf does not have.
        refresh();
    });
}

void BridgeParamAndAction::refresh()
{
    zel::param::Transaction guard(true);
    if (!mLeaf || !mAction)
        return;
    zel::param::Leaf& leaf = *mLeaf;
    switch (kindOf(leaf)) {
    case Kind::Bool:
        mAction->setChecked(leaf.variantValue().toBool());
        break;
    case Kind::Choice:
        if (auto* list = qobject_cast<ActionChoiceList*>(mAction.data())) {
            const zel::param::Leaf::ChoiceList choices = leaf.choices(true);
            const QVariant current = leaf.variantValue();
            QStringList names;
            QVariantList values;
            // Stays -1 when no choice equals the leaf's value, so the list gets no current entry.
            // If several are equal, the last one wins.
            int currentIndex = -1;
            for (int i = 0; i < choices.size(); ++i) {
                const zel::param::Leaf::Choice& choice = choices.at(i);
                names.append(choice.text());
                values.append(choice.value);
                if (isCurrent(current, choice.value))
                    currentIndex = i;
            }
            // Names and values are filled in the same loop, so one index fits both lists and
            // currentIndex.
            list->setChoices(currentIndex, names, values);
        }
        break;
    case Kind::Number:
        if (auto* spin = qobject_cast<ActionSpinBox*>(mAction.data())) {
            spin->setValue(leaf.variantValue().toInt());
            const QVariant traits = leaf.property("traits");
            if (traits.canConvert<zel::param::Leaf::Traits>()) {
                const zel::param::Leaf::Traits limits = traits.value<zel::param::Leaf::Traits>();
                spin->setRange(limits.min().toInt(), limits.max().toInt());
            } else {
                spin->setRange(0, 0);
            }
        }
        break;
    case Kind::Other:
        break;
    }
    // Done for all kinds, and after the value is set. The state goes through the Actions function
    // here, while the destructor sets it on the action directly.
    zel::gui::Actions::setActionEnabled(mAction, leaf.isApplicable());
}

void BridgeParamAndAction::write()
{
    zel::param::Transaction guard;
    if (!mLeaf || !mAction)
        return;
    zel::param::Leaf& leaf = *mLeaf;
    // The result is not needed: what the leaf holds afterwards is shown.
    switch (kindOf(leaf)) {
    case Kind::Bool:
        // Qt toggles a checkable action before it emits triggered(), so isChecked() is already the
        // state the user asked for.
        leaf.setVariantValue(QVariant(mAction->isChecked()));
        break;
    case Kind::Choice:
        if (auto* list = qobject_cast<ActionChoiceList*>(mAction.data()))
            leaf.setVariantValue(list->value());
        break;
    case Kind::Number:
        if (auto* spin = qobject_cast<ActionSpinBox*>(mAction.data()))
            leaf.setVariantValue(QVariant(spin->value()));
        break;
    case Kind::Other:
        break;
    }
}
