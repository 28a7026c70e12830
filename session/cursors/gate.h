#pragma once

#include "session/cursors/cursor.h"

// The session cursor that views use for gates: a span of metal path (or
// depth) on the beams of a scan within which the signal is evaluated. On top
// of a cursor it holds the leading flank found in the gate on the processed
// and the raw signal (written by the drawn gates), the reference point of
// its measures and its alarm.

namespace zel::session {

class Gate : public Cursor
{
public:
    Gate(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
        const cursor::AxisPair& axes, const QString& ownerView);
    // As the cursor lists create items by class name.
    Gate(param::Param* parent, const QString& name);
    ~Gate() override;

    // --- Param ---
    // A version-1 element's alarm "On" and "Inverted" are alarm 1's.
    void loadXml(const QDomElement& element) override;
    unsigned xmlVersion() const override { return 2; }

    enums::Cursors::Type::Value classEnum() const override;

    // The gate's start and end: its points 0 and 1. A gate that lacks one
    // throws the point list's exception.
    CursorPos* startPoint() const;
    CursorPos* endPoint() const;
    CursorPos* flank() const { return mFlank; }
    CursorPos* rawFlank() const { return mRawFlank; }
    TriggeredBy* triggeredBy() const { return mTriggeredBy; }
    GateAlarm* gateAlarm() const { return mGateAlarm; }

    ZEL_PARAM_CLASS_IDENTITY

private:
    void buildGate();

    CursorPos* mFlank = nullptr;
    CursorPos* mRawFlank = nullptr;
    TriggeredBy* mTriggeredBy = nullptr;
    GateAlarm* mGateAlarm = nullptr;
};

// The reference point of the gate's measures: the peak, or the leading flank
// (an interface gate's, which cannot be changed).
class Cursor::TriggeredBy : public param::LeafInput<enums::GateTriggerReferenceType::Value>
{
public:
    using LeafInput::LeafInput;
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override;
    bool isUiEnabled() const override;
    enums::GateTriggerReferenceType::Value defaultValue() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

// The alarm of a gate; drawn gates read it, parameter trees never show it.
class Cursor::GateAlarm : public param::LeafInput<enums::GateAlarmState::Value>
{
public:
    using LeafInput::LeafInput;
    QString uiNameShort() const override;
    QString uiNameLong() const override;
    QString helpFile() const override;
    QString helpString() const override;
    WidgetProps widgetProperties() const override;
    // Only on gates; severity 3 without a parent.
    bool isApplicable(const Param* child = nullptr) const override;
    bool isShown() const override { return false; }
    enums::GateAlarmState::Value defaultValue() const override;
    ZEL_PARAM_CLASS_IDENTITY
};

} // namespace zel::session
