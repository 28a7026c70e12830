// The TOFD view of a TOFD scan recorded in time from the emulator and
// reopened: every frame is drawn (none in the palette's no-data colour) and
// the lateral wave and the back wall lie at the rows their times give.
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yview.h"
#include "views/class/yviewframe.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedgeposition.h"
#include "config/geometry/wedgepositionleaves.h"
#include "config/inspection/encodersconfig.h"
#include "config/inspection/encoderssetup.h"
#include "config/file.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/tofd.h"
#include "paramsys/transaction.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace viewtest;
using zel::param::Transaction;

namespace {

RecordingRecipe tofdInTime(bool shear)
{
    RecordingRecipe recipe;
    recipe.name = shear ? QStringLiteral("tofdtimeshear") : QStringLiteral("tofdtime");
    recipe.rate = 50.0;
    // Time-based: the frames follow one another whatever the probe's place.
    recipe.positions = QVector<RecordingRecipe::ProbeAt>(75);
    recipe.configure = [shear](zel::config::File* file) {
        RecordingRecipe::sectorialAndTofdOnVWeld().configure(file);
        zel::config::Config* cfg = file->config();
        cfg->encoders()->setup()->setValue(zel::enums::Encoder::Setup::Value(zel::enums::Encoder::Setup::TimeBased));
        // The inspector's plate: 10 mm, the probes 40 mm apart.
        cfg->part()->thickness()->setValue(zel::datatype::Length(10.0));
        auto* rx = static_cast<zel::config::Probe*>((*cfg->probes())[QStringLiteral("rx")]);
        rx->wedgePos()->indexOffset()->setValue(zel::datatype::Position(40.0));
        auto* tofd = static_cast<zel::config::TOFD*>(cfg->scans()->children().at(1));
        tofd->paths().waveMode()->setValue(shear ? zel::enums::WaveMode::SWVelocity : zel::enums::WaveMode::LWVelocity);
    };
    return recipe;
}

// How much darker or lighter a row is than the picture's usual grey.
double rowContrast(const QImage& image, int row, QRgb usual)
{
    double sum = 0.0;
    for (int x = 0; x < image.width(); ++x)
        sum += std::abs(qGray(image.pixel(x, row)) - qGray(usual));
    return sum / image.width();
}

// Longitudinal, then shear waves: the emulated echoes follow the mode.
class TofdRecorded : public RecordedFixture, public testing::WithParamInterface<bool>
{
};

} // namespace

TEST_P(TofdRecorded, TheReopenedViewShowsTheLateralWaveAndTheBackWallWhereTheirTimesSay)
{
    registerViewKinds();
    const RecordingRecipe recipe = tofdInTime(GetParam());
    const RecordedData& data = recording(recipe);
    ASSERT_TRUE(data.isValid());
    // The recording holds one frame per position the recipe plays, no more
    // and none lost.
    ASSERT_EQ(data.frameIds().size(), recipe.positions.size());
    zel::config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    double lateral = 0.0;
    double backWall = 0.0;
    {
        Transaction guard(true);
        auto* tofd = dynamic_cast<zel::config::TOFD*>(file->config()->scans()->children().at(1));
        ASSERT_NE(tofd, nullptr);
        const double start = tofd->startTime()->value().value();
        const double stop = tofd->stopTime()->value().value();
        lateral = (tofd->theoreticalTimeLateralWave()->value().value() - start) / (stop - start);
        backWall = (tofd->theoreticalTimeBackwall()->value().value() - start) / (stop - start);
        ASSERT_GT(lateral, 0.0);
        ASSERT_LT(backWall, 1.0);
    }
    YViewFrame* frame
        = mHost.show(file, QStringLiteral("YTOFDView"), 1, QSize(400, 400), RecordedViewHost::Context::Analysis);
    ASSERT_NE(frame, nullptr);
    // As the other recorded views: once the view has settled, one critical
    // update re-runs its pipeline with everything in place.
    RecordedViewHost::settle(frame->view());
    frame->view()->updateParamSysCritical();
    // How the picture stands: its red pixels, and how far the rows of the
    // two waves stand out of the quiet grey before the lateral wave.
    struct Seen
    {
        int red = 0;
        double quiet = 0.0;
        double lateral = 0.0;
        double backWall = 0.0;
    };
    const auto look = [&](const QImage& shown) {
        Seen seen;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                seen.red += shown.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        const int rows = shown.height();
        // A quarter across: the master cursor's line runs down the middle.
        const QRgb usual = shown.pixel(shown.width() / 4, int(lateral * rows / 2));
        const auto strongestNear = [&](double fraction) {
            double best = 0.0;
            for (int y = int(fraction * rows) - 4; y <= int(fraction * rows) + 4; ++y)
                if (y >= 0 && y < rows)
                    best = std::max(best, rowContrast(shown, y, usual));
            return best;
        };
        seen.quiet = rowContrast(shown, int(lateral * rows / 2), usual);
        seen.lateral = strongestNear(lateral);
        seen.backWall = strongestNear(backWall);
        return seen;
    };
    // A wave's row stands 30 grey levels out of the quiet rows, whose own
    // spread is about 4; a row without the wave stands as little as they do.
    constexpr double kStandsOut = 30.0;
    const auto good = [&](const Seen& s, int pixels) {
        return s.red < pixels / 100 && s.lateral > s.quiet + kStandsOut && s.backWall > s.quiet + kStandsOut;
    };
    // The view draws as its thread delivers: wait for the picture.
    QImage shown;
    Seen seen;
    waitUntil(
        [&] {
            shown = RecordedViewHost::grabView(frame);
            if (shown.isNull())
                return false;
            seen = look(shown);
            return good(seen, shown.width() * shown.height());
        },
        8000);
    ASSERT_FALSE(shown.isNull());
    // No frame is missing: the palette's no-data colour (red) is nowhere.
    EXPECT_LT(seen.red, shown.width() * shown.height() / 100) << seen.red << " red pixels";
    EXPECT_GT(seen.lateral, seen.quiet + kStandsOut);
    EXPECT_GT(seen.backWall, seen.quiet + kStandsOut);
}

INSTANTIATE_TEST_SUITE_P(WaveModes, TofdRecorded, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Shear" : "Longitudinal"; });
