#pragma once

#include "config/inspection/inspection.h"

#include <QPointer>

// The acquisition budget of an inspection, computed from its scans and its
// unit: the data resolution, the size of one frame, the time the scans need
// per frame, the frame rate that can be reached, the share of the frame
// period spent acquiring, and for encoded inspections the file size and the
// fastest encoder speed that still gives one frame per grid step. No value
// is ever infinite or NaN: a budget without acquisition time reads 0.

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

    // Half the selected unit's frame buffer.
    datatype::DataSize max() const override;
    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    QPointer<Device> mDevice;
};

class Inspection::FrameAcqDuration : public param::LeafOutput<datatype::Lapse>
{
public:
    FrameAcqDuration(Inspection* inspection, const QString& name);
    ~FrameAcqDuration() override;

    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;
};

class Inspection::MaxEffectiveFrameRate : public param::LeafOutput<datatype::Frequency>
{
public:
    MaxEffectiveFrameRate(Inspection* inspection, const QString& name);
    ~MaxEffectiveFrameRate() override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
};

class Inspection::FrameDutyCycle : public param::LeafOutput<datatype::Percent>
{
public:
    FrameDutyCycle(Inspection* inspection, const QString& name);
    ~FrameDutyCycle() override;

    void notifyDependencyAffected(const param::Param* dependency) override;

    ZEL_PARAM_CLASS_IDENTITY

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
};

class Inspection::EncodedFileSize : public param::LeafOutput<datatype::DataSize>
{
public:
    EncodedFileSize(Inspection* inspection, const QString& name);
    ~EncodedFileSize() override;

    bool isShown() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
};

class Inspection::EncodingSpeedPhysicMax : public param::LeafOutput<datatype::Velocity>
{
public:
    EncodingSpeedPhysicMax(Inspection* inspection, const QString& name);
    ~EncodingSpeedPhysicMax() override;

    bool isShown() const override;

    ZEL_PARAM_CLASS_IDENTITY
    ZEL_PARAM_VOCABULARY

protected:
    bool recalculate() override;

private:
    Inspection* mInspection;
};

} // namespace zel::config
