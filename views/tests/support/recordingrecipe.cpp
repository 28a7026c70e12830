/*
 * Builds the recipes: each one gets a name and a list of probe positions, and stores a callback
 * that configures the file only when it is called later. The two sectorial recipes share one plate
 * setup, and the linear raster wraps the callback of the plain linear one. Positions and encoder
 * ranges are written separately, so a change to one needs the matching change to the other, or
 * frames no longer fall one to a cell.
 */
#include "views/tests/support/recordingrecipe.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probemono.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/geometry/weld.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encoderstep.h"
#include "config/inspection/encoderstop.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "config/scans/tofd.h"
#include "paramsys/paramlist.h"

#include <utility>

namespace viewtest {

using namespace zel;

namespace {

constexpr int kRasterScanPositions = 6;
constexpr int kRasterIndexLines = 3;
// On the middle line: the line still holds frames either side of it.
constexpr int kRasterSkippedCell = kRasterScanPositions + 3;

// A frame at each millimetre of the scan axis from `first` to `last`.
QVector<RecordingRecipe::ProbeAt> scanAxisCells(int first, int last)
{
    // Both ends are included, so 0 to 20 gives 21 positions. The index position stays unset, which
    // leaves that encoder where it is.
    QVector<RecordingRecipe::ProbeAt> positions;
    for (int mm = first; mm <= last; ++mm)
        positions.append({double(mm), std::nullopt});
    return positions;
}

// The plate, weld, sectorial and TOFD scans of the weld recordings.
void sectorialAndTofdOnPlate(config::File* file)
{
    {
        config::Config* cfg = file->config();
        cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        cfg->part()->thickness()->setValue(datatype::Length(20.0));
        cfg->part()->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::SingleV));

        // The file must already hold a sectorial scan as its first one: the cast checks nothing.
        auto* sectorial = static_cast<config::SScan*>(cfg->scans()->children().first());
        // From -20 to 41 degrees in steps of 1 is 61 steps, hence 62 beams.
        sectorial->angularResolution()->setValue(datatype::Angle(1.0));
        sectorial->startAngle()->setValue(datatype::Angle(-20.0));
        sectorial->stopAngleUser()->setValue(datatype::Angle(41.0));
        sectorial->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        // 2048 samples of the two-way path: the back wall at 41 degrees too.
        // From -20 degrees the reflector shows in all records but the first.
        const double clock = sectorial->sampling().acquisitionFreq()->value().value();
        // Samples over the clock give the time, the velocity turns it into a path, and the
        // division by two takes the one-way part of it. With a clock of 100000000 the range is
        // 2044 * 5.9 * 1000000 / 200000000 = 60.298. The clock is read after the sub-sampling has
        // been set.
        sectorial->paths().rangePath()->setValue(datatype::TravelLength((2048 - 4) * 5.9 * 1000000.0 / (2.0 * clock)));

        RecordingRecipe::addWedgedTofdScan(cfg);
    }
}

} // namespace

config::TOFD* RecordingRecipe::addWedgedTofdScan(config::Config* cfg)
{
    // TOFD probes sit on wedges.
    for (const QString& name : {QStringLiteral("tx"), QStringLiteral("rx")}) {
        auto* probe
            = static_cast<config::Probe*>(cfg->probes()->addNamedChild(name, config::ProbeMono::staticClassName()));
        probe->wedge()->wedgeType()->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::Angular));
        // Below the critical angle: the longitudinal wave enters the part.
        probe->wedge()->cutAngle()->setValue(0.6 * probe->wedge()->criticalAngleLw()->value().value());
    }
    auto* tofd = static_cast<config::TOFD*>(
        cfg->scans()->addNamedChild(QStringLiteral("tofd"), QStringLiteral("config::TOFD")));
    // The scan refers to its probes by name, so these must match the names given in the loop
    // above.
    tofd->elements().probeNameTx()->setValue(QStringLiteral("tx"));
    tofd->elements().probeNameRx()->setValue(QStringLiteral("rx"));
    tofd->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    return tofd;
}

RecordingRecipe RecordingRecipe::sectorialAndTofdOnVWeld()
{
    RecordingRecipe recipe;
    recipe.name = QStringLiteral("vweld");
    recipe.rate = 200.0;
    recipe.positions = scanAxisCells(0, 20);
    recipe.configure = [](config::File* file) {
        sectorialAndTofdOnPlate(file);
        // The range gives 20 / 1 + 1 = 21 cells, one for each position listed above.
        config::EncodersConfig* encoders = file->config()->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAxisOnly));
        encoders->scanAxis()->start()->setValue(datatype::Position(0.0));
        encoders->scanAxis()->stop()->setValue(datatype::Position(20.0));
        encoders->scanAxis()->step()->setValue(datatype::Length(1.0));
    };
    return recipe;
}

RecordingRecipe RecordingRecipe::sectorialAndTofdRaster()
{
    RecordingRecipe recipe;
    recipe.name = QStringLiteral("raster");
    recipe.rate = 200.0;
    for (int line = 0; line < kRasterIndexLines; ++line) {
        for (int at = 0; at < kRasterScanPositions; ++at) {
            if (line * kRasterScanPositions + at != kRasterSkippedCell)
                recipe.positions.append({double(at), double(line)});
        }
    }
    recipe.configure = [](config::File* file) {
        sectorialAndTofdOnPlate(file);
        config::EncodersConfig* encoders = file->config()->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAndIndexAxes));
        const std::pair<config::EncodersConfig::Encoder*, int> axes[] = {
            {encoders->scanAxis(), kRasterScanPositions}, {encoders->indexAxis(), kRasterIndexLines}};
        for (const auto& axis : axes) {
            axis.first->start()->setValue(datatype::Position(0.0));
            // The stop is the last cell's position, not the count: 6 cells end at 5 mm and 3 lines
            // at 2 mm.
            axis.first->stop()->setValue(datatype::Position(axis.second - 1.0));
            axis.first->step()->setValue(datatype::Length(1.0));
        }
    };
    return recipe;
}

RecordingRecipe RecordingRecipe::linearRaster()
{
    RecordingRecipe recipe = linearOnVWeld();
    recipe.name = QStringLiteral("lraster");
    // The 21 positions taken over from the linear recipe go, and 6 x 3 = 18 new ones replace them,
    // with index lines at 0, 0.4 and 0.8 mm.
    recipe.positions.clear();
    for (int line = 0; line < 3; ++line)
        for (int at = 0; at < 6; ++at)
            recipe.positions.append({double(at), 0.4 * line});
    // Copied before the member is assigned again, so the new callback holds the old one by value
    // instead of calling itself.
    const auto linearOnly = recipe.configure;
    recipe.configure = [linearOnly](config::File* file) {
        // Runs first because it selects the scan axis alone with a stop of 20 mm, and the lines
        // below override both. The scan axis keeps the start of 0 and step of 1 set there, so a
        // stop of 5 gives 6 cells.
        linearOnly(file);
        config::EncodersConfig* encoders = file->config()->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAndIndexAxes));
        encoders->scanAxis()->stop()->setValue(datatype::Position(5.0));
        encoders->indexAxis()->start()->setValue(datatype::Position(0.0));
        encoders->indexAxis()->stop()->setValue(datatype::Position(0.8));
        encoders->indexAxis()->step()->setValue(datatype::Length(0.4));
    };
    return recipe;
}

int RecordingRecipe::skippedCell()
{
    // Frame id 9, counted as in sectorialAndTofdRaster(). It does not apply to linearRaster(),
    // which fills all 18 of its cells.
    return kRasterSkippedCell;
}

RecordingRecipe RecordingRecipe::linearOnVWeld()
{
    // The rate is not set here, so this recipe and linearRaster() ask for the default of 100
    // frames per second, not the 200 of the sectorial ones.
    RecordingRecipe recipe;
    recipe.name = QStringLiteral("lweld");
    recipe.positions = scanAxisCells(0, 20);
    recipe.configure = [](config::File* file) {
        config::Config* cfg = file->config();
        cfg->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
        cfg->part()->thickness()->setValue(datatype::Length(20.0));
        cfg->part()->weld()->weldType()->setValue(enums::Weld::Type::Value(enums::Weld::Type::SingleV));
        auto* first = static_cast<config::Scan*>(cfg->scans()->children().first());
        first->userType()->setValue(enums::Scan::UserType::LinearPE);
        // The type may replace the scan: look it up again.
        auto* linear = static_cast<config::Scan*>(cfg->scans()->children().first());
        linear->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
        const double clock = linear->sampling().acquisitionFreq()->value().value();
        linear->paths().rangePath()->setValue(datatype::TravelLength((2048 - 4) * 5.9 * 1000000.0 / (2.0 * clock)));

        config::EncodersConfig* encoders = cfg->encoders();
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAxisOnly));
        encoders->scanAxis()->start()->setValue(datatype::Position(0.0));
        encoders->scanAxis()->stop()->setValue(datatype::Position(20.0));
        encoders->scanAxis()->step()->setValue(datatype::Length(1.0));
    };
    return recipe;
}

} // namespace viewtest
