#include "config/inspection/encodersconfig.h"

#include "config/inspection/encoder.h"
#include "config/inspection/encoderframeqty.h"
#include "config/inspection/encodersconfigframeqty.h"
#include "config/inspection/encodersconfigname.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encodersareaclpos.h"
#include "config/inspection/encodersareacloffset.h"
#include "config/inspection/encodersarearotation.h"
#include "config/inspection/encodersnullcontextmatrix.h"
#include "config/inspection/encodersrecordingduration.h"
#include "config/inspection/encoderstimedrecording.h"
#include "config/inspection/encodersareatransform.h"

#include "ylib/demangledname.h"
#include "ylib/versionexception.h"

namespace zel::config {

EncodersConfig::EncodersConfig(param::Param* parent, const QString& name)
    : param::Param(parent, name)
{
    param::Transaction guard(false);
    mName = new Name(this, QStringLiteral("name"));
    mSetup = new Setup(this, QStringLiteral("setup"));
    mScanAxis = new Encoder(this, QStringLiteral("scanAxis"), 0);
    mIndexAxis = new Encoder(this, QStringLiteral("indexAxis"), 1);
    mFrameQty = new FrameQty(this, QStringLiteral("frameQty"));
    mEncAreaCLPos = new EncAreaCLPos(this, QStringLiteral("encodingAreaCenterLinePosition"));
    mEncAreaCLOffset = new EncAreaCLOffset(this, QStringLiteral("encodingAreaCenterLineOffset"));
    mEncAreaRotation = new EncAreaRotation(this, QStringLiteral("encodingAreaRotation"));
    mTimedRecording = new TimedRecording(this, QStringLiteral("timedRecording"));
    mRecordingDuration = new RecordingDuration(this, QStringLiteral("recordingDuration"));
    mNullContextMatrix = new NullContextMatrix(this, QStringLiteral("nullCtxMatrix"));
    mEaTransform = new EncAreaTransform(this, QStringLiteral("eaTransform"));

    for (param::Param* p : {static_cast<param::Param*>(mName), static_cast<param::Param*>(mFrameQty),
                            static_cast<param::Param*>(mEncAreaCLPos), static_cast<param::Param*>(mEncAreaCLOffset),
                            static_cast<param::Param*>(mEncAreaRotation), static_cast<param::Param*>(mTimedRecording)})
        p->addDependency(mSetup);
    mRecordingDuration->addDependency(mTimedRecording);
    mFrameQty->addDependency(mScanAxis->frameQty());
    mFrameQty->addDependency(mIndexAxis->frameQty());
}

// The children go in reverse order of construction: the axes' leaves still
// find the set-up while they go.
EncodersConfig::~EncodersConfig()
{
    delete mEaTransform;
    delete mNullContextMatrix;
    delete mRecordingDuration;
    delete mTimedRecording;
    delete mEncAreaRotation;
    delete mEncAreaCLOffset;
    delete mEncAreaCLPos;
    delete mFrameQty;
    delete mIndexAxis;
    delete mScanAxis;
    delete mSetup;
    delete mName;
}

bool EncodersConfig::isInPhysRange(double scanPos, double indexPos) const
{
    param::Transaction guard(true);
    return mScanAxis->isInPhysRange(scanPos) && mIndexAxis->isInPhysRange(indexPos);
}

quint32 EncodersConfig::frameIdAt(double scanPos, double indexPos) const
{
    param::Transaction guard(true);
    const qint64 s = mScanAxis->frameIndexAt(scanPos);
    const qint64 i = mIndexAxis->frameIndexAt(indexPos);
    const qint64 q = qint64(mScanAxis->frameQty()->value().value());
    // Both factors fit in 32 bits, so the product cannot overflow 64; the
    // stored numbering is the low 32 bits, as recorded files have it. A grid
    // that does not fit makes "frameQty" invalid, so no valid grid wraps.
    return quint32(quint64(s + i * q));
}

bool EncodersConfig::isApplicable(const param::Param* child) const
{
    param::Transaction guard(true);
    if (child == mSetup)
        return param::Param::isApplicable(nullptr);
    const bool encoded = mSetup->isEncoded();
    if (child == mTimedRecording)
        return !encoded && param::Param::isApplicable(nullptr);
    if (child == mRecordingDuration)
        return !encoded && mTimedRecording->value().value() && param::Param::isApplicable(nullptr);
    return encoded && param::Param::isApplicable(nullptr);
}

void EncodersConfig::loadXml(const QDomElement& element)
{
    param::Transaction guard(false);
    const QDomElement setup = element.firstChildElement(mSetup->objectName());
    if (!setup.isNull()) {
        VersionException::check(mSetup->path(), xmlVersionOf(setup), mSetup->xmlVersion(),
                                static_cast<Exception::Severity>(0));
        mSetup->loadXml(setup);
    }
    param::Param::loadXml(element);
}

param::TransformStack EncodersConfig::transform(const param::Transform* context) const
{
    return param::TransformStack(context ? context : mNullContextMatrix, nullptr);
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncodersConfig, param::Param)
} // namespace zel::config
