/*
 * Holds a raw position for two axes, snaps each to its encoder grid and turns the snapped pair
 * into a translation. Writing the raw inputs drives the chain: the rounded leaves depend on them
 * and on the grid settings, and the matrix depends on the rounded leaves. The grid is looked up
 * through the enclosing file at each recalculation, not cached.
 */
#include "session/encoderpos.h"

#include "config/config.h"
#include "config/file.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderfirstframepos.h"
#include "config/inspection/encoderframeqty.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

namespace zel::session {

// Creation order matters: the rounded leaves fetch the actual ones from this object while being
// built, and the matrix fetches the rounded ones. Members are initialised in declaration order, so
// the header must keep that order too.
EncoderPos::EncoderPos(param::Param* parent, const QString& name)
    : param::Param(parent, name)
    , mScanAxisActual(new param::LeafRTInput<datatype::Position>(this, QStringLiteral("scanAxisActual"), {}, true))
    , mIndexAxisActual(new param::LeafRTInput<datatype::Position>(this, QStringLiteral("indexAxisActual"), {}, true))
    , mScanAxisRounded(new Rounded(this, QStringLiteral("scanAxisRounded"), 0))
    , mIndexAxisRounded(new Rounded(this, QStringLiteral("indexAxisRounded"), 1))
    , mPosTransfoMatrix(new Matrix(this, QStringLiteral("posTransfoMatrix")))
{
}

EncoderPos::~EncoderPos()
{
    // Reverse order of creation, so that each dependent goes before the leaves it depends on.
    delete mPosTransfoMatrix;
    delete mIndexAxisRounded;
    delete mScanAxisRounded;
    delete mIndexAxisActual;
    delete mScanAxisActual;
}

void EncoderPos::setActual(const double& scan, const double& index)
{
    param::Transaction guard(false);
    mScanAxisActual->setValue(datatype::Position(scan));
    mIndexAxisActual->setValue(datatype::Position(index));
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncoderPos, param::Param)

namespace {
// Axis 1 selects the index encoder; any other value selects the scan encoder.
config::EncodersConfig::Encoder* encoderOf(const param::Param* leaf, int axis)
{
    return config::File::fileOf(leaf)->config()->encoders()->encoder(axis == 1);
}
} // namespace

EncoderPos::Rounded::Rounded(EncoderPos* parent, const QString& name, int axis)
    : param::LeafOutput<datatype::Position>(parent, name, true)
    , mAxis(axis)
    , mSource(axis == 1 ? parent->indexAxisActual() : parent->scanAxisActual())
{
    param::Transaction guard(false);
    inputWatcher().addDependency(mSource);
    // A failed lookup is logged and construction goes on; the leaf then still follows its actual
    // position.
    try {
        config::EncodersConfig::Encoder* encoder = encoderOf(this, mAxis);
        inputWatcher().addDependency(encoder->frameQty());
        inputWatcher().addDependency(encoder->firstFramePos());
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(" cannot add all dependencies: ") + e.message());
    }
}

EncoderPos::Rounded::~Rounded() = default;

// If the lookup throws, the previous value stays in place and the result is still true.
bool EncoderPos::Rounded::recalculate()
{
    try {
        const double x = mSource->value().value();
        // The axis's own grid rounding: the centre of the cell holding x.
        mValue = datatype::Position(encoderOf(this, mAxis)->roundToGrid(x));
    } catch (const Exception& e) {
        logger::error(path() + QStringLiteral(" cannot recalculate: ") + e.message());
    }
    return true;
}

EncoderPos::Matrix::Matrix(EncoderPos* parent, const QString& name)
    : config::EncodersConfig::ContextMatrix(parent, name)
    , mOwner(parent)
{
    param::Transaction guard(false);
    addDependency(parent->scanAxisRounded());
    addDependency(parent->indexAxisRounded());
}

EncoderPos::Matrix::~Matrix() = default;

bool EncoderPos::Matrix::recalculate() const
{
    param::Transaction guard(true);
    const double scan = mOwner->scanAxisRounded()->value().value();
    const double index = mOwner->indexAxisRounded()->value().value();
    // The index position comes first: scan 12 and index 5 give a translation by (5, 12, 0).
    storedValue() = translation(index, scan, 0.0);
    return true;
}

// Gives null instead of throwing when no file configuration can be reached.
const config::ConfigContext* EncoderPos::Matrix::contextConfig() const
{
    try {
        return config::File::fileOf(this)->config();
    } catch (const Exception&) {
        return nullptr;
    }
}

ZEL_PARAM_CLASS_IDENTITY_DEFINE(EncoderPos::Matrix, config::EncodersConfig::ContextMatrix)

} // namespace zel::session
