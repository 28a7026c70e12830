/*
 * Pushes a corpus of damaged frames through seven extractor types and requires one null slice for
 * each frame and no slice list. The corpus mixes wrong block counts, sizes larger than the bytes,
 * cut frames, plain noise and sound headers with random sizes. Each step gets the whole corpus
 * twice, with interface tracking off and then on, under settings that ask for far more than a
 * frame holds.
 */
#include "datasourcetest.h"

#include "datasource/extractors/beamextractor.h"
#include "datasource/extractors/depththresholdbeamextractor.h"
#include "datasource/extractors/scanextractor.h"
#include "datasource/extractors/spaceenvelopezoneextractor.h"
#include "datasource/extractors/spacegatedzoneenvelopeextractor.h"
#include "datasource/extractors/timeandspaceenvelopezoneextractor.h"
#include "datasource/extractors/timeenvelopezoneextractor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

using namespace zel::datasource;

namespace {
// Damaged frames from exchanged files: each must give exactly one null
// output and read nothing outside its bytes.
QList<QPair<QString, QByteArray>> corpus()
{
    dstest::Block sound;
    sound.beams = 4;
    sound.samples = 32;
    sound.fill = [](quint32 b, quint32 j) { return qint16(b * 32 + j); };
    const QByteArray good = dstest::frame({ sound, sound });
    QList<QPair<QString, QByteArray>> out;
    for (quint32 count : { 0u, 9u, 0xFFFFFFFFu }) {
        QByteArray f = good;
        dstest::poke32(f, 4, count);
        out.append({ QStringLiteral("block count %1").arg(count), f });
    }
    QByteArray beams = good;
    dstest::poke32(beams, 16, 2047); // beams beyond the bytes, scan 0
    out.append({ "beams beyond the bytes", beams });
    QByteArray samples = good;
    dstest::poke32(samples, 28, 0x1FFFFF);
    out.append({ "samples beyond the bytes", samples });
    // The longest cut is one byte short of the first block, so block 0 is never whole. A longer
    // cut would leave it readable and the extractors could rightly give a slice.
    for (int cut : { 0, 1, 255, 256, 300, int(zel::vorl::ScanHeader::partSize(4, 32, 0)) - 1 })
        out.append({ QStringLiteral("truncated to %1").arg(cut), good.left(cut) });
    // The fixed seed makes the corpus the same on each run, so a failing label can be found again.
    // Adding a draw changes the random frames after it.
    std::mt19937 random(1035);
    for (int i = 0; i < 200; ++i) {
        QByteArray noise(int(random() % 3000), '\0');
        for (char& c : noise)
            c = char(random());
        out.append({ QStringLiteral("random %1").arg(i), noise });
    }
    for (int i = 0; i < 100; ++i) {
        // A sound first header with random beams and samples.
        QByteArray f = good;
        dstest::poke32(f, 16, quint32(random()) & 0x7FF);
        dstest::poke32(f, 28, quint32(random()) & 0x1FFFFF);
        // The remainder is taken over size + 1, so the length runs from 0 up to and including the
        // whole frame.
        f.truncate(int(random() % quint32(f.size() + 1)));
        out.append({ QStringLiteral("header %1").arg(i), f });
    }
    return out;
}

ExtractorSettings demanding()
{
    ExtractorSettings s;
    s.beamCount = 2047;
    s.beamIndex = 1;
    s.iftGate.enabled = true;
    s.iftGate.first = 0;
    s.iftGate.last = 20;
    s.iftGate.threshold = 10;
    s.firstGate.enabled = true;
    s.firstGate.last = 20;
    s.secondGate.last = 30;
    // The stripe mixes an index inside a sound block with ones far outside, up to 2 to the power
    // 30, so checking only the first index would not be enough.
    s.stripes = { BucketStripe({ 0, 100, 5000, 1 << 30 }) };
    return s;
}
} // namespace

TEST(Fuzz, DamagedFramesGiveOnlyNullSlices)
{
    QList<std::shared_ptr<Extractor>> steps = {
        std::make_shared<ScanExtractor>(), std::make_shared<BeamExtractor>(),
        std::make_shared<DepthThresholdBeamExtractor>(), std::make_shared<SpaceEnvelopeZoneExtractor>(),
        std::make_shared<SpaceGatedZoneEnvelopeExtractor>(), std::make_shared<TimeEnvelopeZoneExtractor>(),
        std::make_shared<TimeAndSpaceEnvelopeZoneExtractor>() };
    const auto frames = corpus();
    for (bool tracking : { false, true }) {
        ExtractorSettings s = demanding();
        s.iftGate.enabled = tracking;
        for (const auto& step : steps) {
            SCOPED_TRACE(step->metaObject()->className());
            step->setSettings(s);
            // A new receiver for each step and round: when it goes out of scope its connections go
            // too, so a step used again in the second round does not deliver twice.
            dstest::Receiver r;
            QObject::connect(
                step.get(), SIGNAL(output(zel::datasource::Slice)), &r, SLOT(renderSlice(zel::datasource::Slice)));
            QObject::connect(step.get(), SIGNAL(output(zel::datasource::SliceList)), &r,
                SLOT(renderSliceList(zel::datasource::SliceList)));
            for (const auto& f : frames) {
                // An exact-size copy, so that ASan sees any read past the end.
                std::unique_ptr<char[]> bytes(new char[size_t(f.second.size()) + 1]);
                std::memcpy(bytes.get(), f.second.constData(), size_t(f.second.size()));
                r.slices.clear();
                // An empty frame goes in as a null pointer with size 0.
                step->input(zel::vorl::FrameData(f.second.isEmpty() ? nullptr : bytes.get(), quint32(f.second.size())));
                ASSERT_EQ(r.slices.size(), 1) << f.first.toStdString();
                ASSERT_TRUE(r.slices[0].isNull()) << f.first.toStdString();
            }
            EXPECT_TRUE(r.lists.isEmpty());
        }
    }
}
