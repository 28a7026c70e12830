#pragma once

#include "paramsys/classidentity.h"

#include "paramsys/leaft.h"
#include "paramsys/transformstack.h"

// The encoder configuration of a configuration, its branch "encoders": how
// frames are placed, by time or on the grid of one or two encoder axes, and
// where the encoding area lies on the part.

namespace zel::config {

class EncodersConfig : public param::Param
{
public:
    class Name;
    class Setup;
    class Encoder;
    class FrameQty;
    class EncAreaCLPos;
    class EncAreaCLOffset;
    class EncAreaRotation;
    class TimedRecording;
    class RecordingDuration;
    class ContextMatrix;
    class NullContextMatrix;
    class TempContextMatrix;
    class EncAreaTransform;

    EncodersConfig(param::Param* parent, const QString& name);
    ~EncodersConfig() override;

    Name* name() const { return mName; }
    Setup* setup() const { return mSetup; }
    Encoder* scanAxis() const { return mScanAxis; }
    Encoder* indexAxis() const { return mIndexAxis; }
    // The scan axis for false, the index axis for true.
    Encoder* encoder(bool index) const { return index ? mIndexAxis : mScanAxis; }
    FrameQty* frameQty() const { return mFrameQty; }
    EncAreaCLPos* encAreaCLPos() const { return mEncAreaCLPos; }
    EncAreaCLOffset* encAreaCLOffset() const { return mEncAreaCLOffset; }
    EncAreaRotation* encAreaRotation() const { return mEncAreaRotation; }
    TimedRecording* timedRecording() const { return mTimedRecording; }
    RecordingDuration* recordingDuration() const { return mRecordingDuration; }
    NullContextMatrix* nullContextMatrix() const { return mNullContextMatrix; }
    EncAreaTransform* eaTransform() const { return mEaTransform; }

    // Positions in mm. The scan axis is asked first; the index axis only
    // when the scan position is accepted.
    bool isInPhysRange(double scanPos, double indexPos) const;
    // The number the recorder stores the frame of a grid cell under: scan
    // index plus index index times the scan-axis frame count.
    quint32 frameIdAt(double scanPos, double indexPos) const;

    bool isApplicable(const param::Param* child = nullptr) const override;
    // The set-up first: it decides which of the other leaves apply, and the
    // name is stored before it.
    void loadXml(const QDomElement& element) override;
    // The stack starting at `context`, or at "nullCtxMatrix" without one,
    // mapping to the top of the chain.
    param::TransformStack transform(const param::Transform* context) const override;

    ZEL_PARAM_CLASS_IDENTITY

private:
    Name* mName;
    Setup* mSetup;
    Encoder* mScanAxis;
    Encoder* mIndexAxis;
    FrameQty* mFrameQty;
    EncAreaCLPos* mEncAreaCLPos;
    EncAreaCLOffset* mEncAreaCLOffset;
    EncAreaRotation* mEncAreaRotation;
    TimedRecording* mTimedRecording;
    RecordingDuration* mRecordingDuration;
    NullContextMatrix* mNullContextMatrix;
    EncAreaTransform* mEaTransform;
};

} // namespace zel::config
