/*
 * Builds a session gate as a cursor with four extra children, and reads its stored form, the older
 * one included. Both constructors end in buildGate(), after the Cursor base is built, because the
 * defaults of the trigger reference and the alarm are chosen from the cursor's kind. The same kind
 * decides later whether the reference can be edited and whether the alarm applies. loadXml()
 * rewrites an old alarm text on a copy and leaves the reading itself to Cursor.
 */
#include "session/cursors/gate.h"

#include "session/cursors/cursorpos.h"

#include "paramsys/transaction.h"

#include <QDomDocument>
#include <QDomElement>

namespace zel::session {

namespace {

const param::Param::WidgetProps kAlwaysLive =
    param::Param::WidgetProps(param::Param::WP_ALWAYS_ENABLED | param::Param::WP_LIVE_UPDATED);

// Unless locked, and when it differs: stored, stamped, affected.
template <class Leaf>
void takeDefault(Leaf* leaf)
{
    if (!leaf->isLocked())
        leaf->setValue(leaf->defaultValue());
}

} // namespace

Gate::Gate(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
    const cursor::AxisPair& axes, const QString& ownerView)
    : Cursor(parent, name, layoutId, kind, axes, ownerView)
{
    buildGate();
}

Gate::Gate(param::Param* parent, const QString& name)
    : Cursor(parent, name)
{
    buildGate();
}

void Gate::buildGate()
{
    param::Transaction guard(false);
    mFlank = new CursorPos(this, QStringLiteral("flank"));
    mRawFlank = new CursorPos(this, QStringLiteral("rawFlank"));
    // Both enum leaves start from value 0. takeDefault() below then gives them the default for the
    // cursor's kind, for example LeadingFlank and Off for an IFTGate, so the kind must be known by
    // now.
    mTriggeredBy = new TriggeredBy(this, QStringLiteral("triggeredBy"), enums::GateTriggerReferenceType::Value(0));
    mGateAlarm = new GateAlarm(this, QStringLiteral("gateAlarm"), enums::GateAlarmState::Value(0));
    takeDefault(mTriggeredBy);
    takeDefault(mGateAlarm);
    // No flank has been found yet, so both positions start out invalidated.
    mFlank->invalidate();
    mRawFlank->invalidate();
    // Asked as the peaks are (Cursor::build).
    mFlank->keepSubtreeStamp();
    mRawFlank->keepSubtreeStamp();
}

Gate::~Gate()
{
    // The children go in the reverse order of buildGate(), while the Cursor part that is their
    // parent still stands.
    delete mGateAlarm;
    delete mTriggeredBy;
    delete mRawFlank;
    delete mFlank;
}

void Gate::loadXml(const QDomElement& element)
{
    const unsigned version = xmlVersionOf(element);
    // Versions 2 and above go to Cursor untouched, 0 and 1 take the path below. Should
    // xmlVersion() rise to 3, version 2 would still be loaded directly through the second test.
    if (version == xmlVersion() || version > 1) {
        Cursor::loadXml(element);
        return;
    }
    // Version 1 knew one alarm: its "On" and "Inverted" are alarm 1's. The
    // caller's element stays as it is.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString name = QStringLiteral("gateAlarm");
    const QDomElement old = copy.firstChildElement(name);
    const QString attribute = QStringLiteral("leafValue");
    // Without an alarm element, or without its leafValue, the clone is loaded as it is. Texts
    // other than the two old ones, such as "Off", are carried over unchanged.
    if (!old.isNull() && old.hasAttribute(attribute)) {
        QString text = old.attribute(attribute);
        if (text == QLatin1String("On"))
            text = QStringLiteral("Alarm 1 On");
        else if (text == QLatin1String("Inverted"))
            text = QStringLiteral("Alarm 1 Inverted");
        QDomElement replacement = copy.ownerDocument().createElement(name);
        replacement.setAttribute(attribute, text);
        copy.removeChild(old);
        copy.appendChild(replacement);
    }
    Cursor::loadXml(copy);
}

CursorPos* Gate::startPoint() const
{
    return (*points())[0];
}

CursorPos* Gate::endPoint() const
{
    return (*points())[1];
}

enums::Cursors::Type::Value Gate::classEnum() const
{
    // An IFTGate gives the same answer here; kind() tells the two apart.
    return enums::Cursors::Type::Value(enums::Cursors::Type::Gate);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Gate, Cursor)

// --- triggeredBy ---

QString Cursor::TriggeredBy::uiNameShort() const
{
    return QCoreApplication::translate("Cursor::TriggeredBy", "Triggered by");
}

QString Cursor::TriggeredBy::uiNameLong() const
{
    return uiNameShort();
}

QString Cursor::TriggeredBy::helpFile() const
{
    // The path goes through translate() as well, so a translation can name a page of its own. The
    // context is part of the lookup: changing it loses the existing translations.
    return QCoreApplication::translate("Parameter::TriggeredBy", "help/en/cursor_triggered_by.html");
}

QString Cursor::TriggeredBy::helpString() const
{
    return QCoreApplication::translate("Cursor::TriggeredBy", "Reference point used for measures.");
}

param::Param::WidgetProps Cursor::TriggeredBy::widgetProperties() const
{
    return kAlwaysLive;
}

bool Cursor::TriggeredBy::isUiEnabled() const
{
    // An IFTGate fails the first test, so its reference, LeadingFlank by default, cannot be edited
    // in the interface.
    return parent<Cursor>()->kind() == enums::CursorType::Gate && LeafInput::isUiEnabled();
}

enums::GateTriggerReferenceType::Value Cursor::TriggeredBy::defaultValue() const
{
    return enums::GateTriggerReferenceType::Value(parent<Cursor>()->kind() == enums::CursorType::IFTGate
            ? enums::GateTriggerReferenceType::LeadingFlank
            : enums::GateTriggerReferenceType::Peak);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::TriggeredBy, param::LeafInput<enums::GateTriggerReferenceType::Value>)

// --- gateAlarm ---

QString Cursor::GateAlarm::uiNameShort() const
{
    return QCoreApplication::translate("Cursor::GateAlarm", "Gate Alarm");
}

QString Cursor::GateAlarm::uiNameLong() const
{
    return uiNameShort();
}

QString Cursor::GateAlarm::helpFile() const
{
    return QCoreApplication::translate("Parameter::GateAlarm", "help/en/cursor_alarm.html");
}

QString Cursor::GateAlarm::helpString() const
{
    return QCoreApplication::translate(
        "Cursor::GateAlarm", "Activates the alarm when the signal is above or under the gate threshold.");
}

param::Param::WidgetProps Cursor::GateAlarm::widgetProperties() const
{
    return kAlwaysLive;
}

bool Cursor::GateAlarm::isApplicable(const Param* child) const
{
    const int kind = parent<Cursor>()->kind();
    if (kind != enums::CursorType::Gate && kind != enums::CursorType::IFTGate)
        return false;
    return LeafInput::isApplicable(child);
}

enums::GateAlarmState::Value Cursor::GateAlarm::defaultValue() const
{
    // The test names IFTGate alone, so a cursor of another kind, a plain Gate included, starts
    // with alarm 1 on.
    return enums::GateAlarmState::Value(
        parent<Cursor>()->kind() == enums::CursorType::IFTGate ? enums::GateAlarmState::Off
                                                                : enums::GateAlarmState::Alarm1On);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Cursor::GateAlarm, param::LeafInput<enums::GateAlarmState::Value>)

} // namespace zel::session
