#pragma once

#include "config/inspection/inspection.h"

#include <QPointer>

// The acquisition budget of an inspection, computed from its scans and its
// unit: the data resolution, the size of one frame, the time the scans need
// per frame, the frame rate that can be reached, the share of the frame
// period spent acquiring, and for encoded inspections the file size and the
// fastest encoder speed that still gives one frame per grid step. No value
// is ever infinite or NaN: a budget without acquisition time reads 0, and an
// input that leaves an output undefined (a PRF or a velocity of 0, a range
// that is not finite) makes it read 0 and fail its check with that input's
// reason.

namespace zel::config {

class Inspection::DataRes : public param::LeafOutput<enums::DataResolution::Value>
{
public:
    using Base = param::LeafOutput<enums::DataResolution::Value>;
    DataRes(Inspection* inspection, const QString& name);
    ~DataRes() override;

    int checkValue(QString& reason) const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    QPointer<Device> mDevice;
};

class Inspection::FrameSize : public param::LeafOutput<datatype::DataSize>
{
public:
    FrameSize(Inspection* inspection, const QString& name);
    ~FrameSize() override;

    int checkValue(QString& reason) const override;

    // Half the selected unit's frame buffer.
    datatype::DataSize max() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    QPointer<Device> mDevice;
    QString mUndefined;
};

class Inspection::FrameAcqDuration : public param::LeafOutput<datatype::Lapse>
{
public:
    FrameAcqDuration(Inspection* inspection, const QString& name);
    ~FrameAcqDuration() override;

    int checkValue(QString& reason) const override;

    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    QString mUndefined;
};

class Inspection::MaxEffectiveFrameRate : public param::LeafOutput<datatype::Frequency>
{
public:
    MaxEffectiveFrameRate(Inspection* inspection, const QString& name);
    ~MaxEffectiveFrameRate() override;

    int checkValue(QString& reason) const override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
    QString mUndefined;
};

class Inspection::FrameDutyCycle : public param::LeafOutput<datatype::Percent>
{
public:
    FrameDutyCycle(Inspection* inspection, const QString& name);
    ~FrameDutyCycle() override;

    int checkValue(QString& reason) const override;

    void notifyDependencyAffected(const param::Param* dependency) override;

    // No identity of its own: documents name it as the percent output.

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
    QString mUndefined;
};

class Inspection::EncodedFileSize : public param::LeafOutput<datatype::DataSize>
{
public:
    EncodedFileSize(Inspection* inspection, const QString& name);
    ~EncodedFileSize() override;

    int checkValue(QString& reason) const override;

    bool isShown() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
    QString mUndefined;
};

class Inspection::EncodingSpeedPhysicMax : public param::LeafOutput<datatype::Velocity>
{
public:
    EncodingSpeedPhysicMax(Inspection* inspection, const QString& name);
    ~EncodingSpeedPhysicMax() override;

    int checkValue(QString& reason) const override;

    bool isShown() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
    QString mUndefined;
};

} // namespace zel::config
