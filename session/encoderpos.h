#pragma once

#include "config/inspection/encoderscontextmatrix.h"
#include "enums/datatype.h"
#include "paramsys/classidentity.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leafrtinput.h"

// A probe position in encoder coordinates: the actual scan-axis and
// index-axis positions, the same snapped to the frame grid of the file's
// encoder configuration, and the transform that moves the scene to the
// snapped position. The session keeps the live one ("encoderPos"); each 2D
// view's data keeps its own.

namespace zel::session {

class EncoderPos : public param::Param
{
public:
    class Rounded;
    class Matrix;

    EncoderPos(param::Param* parent, const QString& name);
    ~EncoderPos() override;

    param::LeafRTInput<datatype::Position>* scanAxisActual() const { return mScanAxisActual; }
    param::LeafRTInput<datatype::Position>* indexAxisActual() const { return mIndexAxisActual; }
    Rounded* scanAxisRounded() const { return mScanAxisRounded; }
    Rounded* indexAxisRounded() const { return mIndexAxisRounded; }
    Matrix* posTransfoMatrix() const { return mPosTransfoMatrix; }

    // Inside a transaction: the scan position, then the index position.
    void setActual(const double& scan, const double& index);
    void setActualPositions(const double& scan, const double& index) { setActual(scan, index); }

    ZEL_PARAM_CLASS_IDENTITY

private:
    param::LeafRTInput<datatype::Position>* mScanAxisActual;
    param::LeafRTInput<datatype::Position>* mIndexAxisActual;
    Rounded* mScanAxisRounded;
    Rounded* mIndexAxisRounded;
    Matrix* mPosTransfoMatrix;
};

// The actual position of one axis on that axis's frame grid.
class EncoderPos::Rounded : public param::LeafOutput<datatype::Position>
{
public:
    // axis 0 is the scan axis, 1 the index axis.
    Rounded(EncoderPos* parent, const QString& name, int axis);
    ~Rounded() override;
    int axis() const { return mAxis; }

protected:
    bool recalculate() override;

private:
    const int mAxis;
    param::LeafRTInput<datatype::Position>* mSource;
};

// The translation by (index, scan) of the rounded positions, chained to the
// encoding-area transform of the file's configuration.
class EncoderPos::Matrix : public config::EncodersConfig::ContextMatrix
{
public:
    Matrix(EncoderPos* parent, const QString& name);
    ~Matrix() override;
    bool recalculate() const override;
    const config::ConfigContext* contextConfig() const override;
    ZEL_PARAM_CLASS_IDENTITY

private:
    EncoderPos* mOwner;
};

} // namespace zel::session
