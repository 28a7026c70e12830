#pragma once

#include "paramsys/classidentity.h"

#include "config/inspection/encodersconfig.h"

// One axis of the acquisition grid: the encoder's kind and resolution, the
// grid along the axis (start, step, distance, coverage) and what follows
// from it (frame count, stop, first frame, accepted range, highest speed the
// beam former follows), and the position the counter takes on reset.

namespace zel::config {

class EncodersConfig::Encoder : public param::Param
{
public:
    class Id;
    class Type;
    class Resolution;
    class AxisName;
    class Start;
    class TickWidth;
    class Step;
    class Distance;
    class Coverage;
    class Invert;
    class FirstFramePos;
    class FrameQty;
    class Stop;
    class ResetPosition;
    class ResetPositionTo;
    class InCalibration;
    class EncodingSpeedBFMax;
    class PhysTolerance;
    class PhysRangeStart;
    class PhysRangeStop;

    // axis 0 is the scan axis, 1 the index axis.
    Encoder(param::Param* parent, const QString& name, int axis);
    ~Encoder() override;

    int axis() const { return mAxis; }
    // A text of one of the encoder's leaves, translated in its context, with
    // the axis ("Scan" or "Index", not translated) in place of every %1.
    static QString axisText(const param::Param* leaf, const char* context, const char* text);
    bool isIndexAxis() const { return mAxis == 1; }
    EncodersConfig* encoders() const;
    // The set-up uses this axis (scan: one or two axes; index: two).
    bool isInUse() const;

    Id* id() const { return mId; }
    Type* encoderType() const { return mType; }
    Resolution* resolution() const { return mResolution; }
    AxisName* axisName() const { return mAxisName; }
    Start* start() const { return mStart; }
    TickWidth* tickWidth() const { return mTickWidth; }
    Step* step() const { return mStep; }
    Distance* distance() const { return mDistance; }
    Coverage* coverage() const { return mCoverage; }
    Invert* invert() const { return mInvert; }
    FirstFramePos* firstFramePos() const { return mFirstFramePos; }
    FrameQty* frameQty() const { return mFrameQty; }
    Stop* stop() const { return mStop; }
    ResetPosition* resetPosition() const { return mResetPosition; }
    ResetPositionTo* resetPositionTo() const { return mResetPositionTo; }
    InCalibration* inCalibration() const { return mInCalibration; }
    EncodingSpeedBFMax* encodingSpeedBFMax() const { return mEncodingSpeedBFMax; }
    PhysTolerance* physTolerance() const { return mPhysTolerance; }
    PhysRangeStart* physRangeStart() const { return mPhysRangeStart; }
    PhysRangeStop* physRangeStop() const { return mPhysRangeStop; }

    // physRangeStart <= pos < physRangeStop.
    bool isInPhysRange(double pos) const;
    // The grid cell holding pos (cells are one step wide, centred on their
    // frame); 0 for a step that is 0, negative or not finite.
    int frameIndexAt(double pos) const;
    // The centre of the cell holding pos.
    double roundToGrid(double pos) const;
    // The step when it can divide (finite and above 0), otherwise 0.
    double usableStep() const;
    // The frame count along the axis in 64 bits; 1 while the axis is not in
    // use or the step cannot divide.
    quint64 frameCount() const;
    // A count from a quotient: truncated toward zero; 0 when negative or
    // not finite, capped far above any 32-bit grid.
    static quint64 countOf(double quotient);

    void loadXml(const QDomElement& element) override;
    bool isApplicable(const param::Param* child = nullptr) const override;
    unsigned xmlVersion() const override;

    ZEL_PARAM_CLASS_IDENTITY

private:
    const int mAxis;
    Id* mId;
    Type* mType;
    Resolution* mResolution;
    AxisName* mAxisName;
    Start* mStart;
    TickWidth* mTickWidth;
    Step* mStep;
    Distance* mDistance;
    Coverage* mCoverage;
    Invert* mInvert;
    FirstFramePos* mFirstFramePos;
    FrameQty* mFrameQty;
    Stop* mStop;
    ResetPosition* mResetPosition;
    ResetPositionTo* mResetPositionTo;
    InCalibration* mInCalibration;
    EncodingSpeedBFMax* mEncodingSpeedBFMax;
    PhysTolerance* mPhysTolerance;
    PhysRangeStart* mPhysRangeStart;
    PhysRangeStop* mPhysRangeStop;
};

} // namespace zel::config

// One text of an encoder leaf that names its axis (see Encoder::axisText).
#define ZEL_ENCODER_AXIS_TEXT(Class, operation, contextName, text)                                           \
    QString Class::operation() const                                                                         \
    {                                                                                                        \
        return ::zel::config::EncodersConfig::Encoder::axisText(this, "Parameter::" contextName, text);    \
    }
