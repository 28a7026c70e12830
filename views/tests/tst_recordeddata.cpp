// The recordings of the recorded-data tests: made through the session from
// the emulated device, encoded, and the reflector, interface and back wall
// where the sample data say, in the stored samples themselves.
#include "views/tests/support/recordedfixture.h"

#include "views/class/measureviewkinds.h"
#include "views/class/yviewframe.h"

#include "dorvutils/storage.h"
#include "vorl/sampledata.h"

#include <cmath>

namespace viewtest {
namespace {

using zel::vorl::SampleData;

// The largest rectified sample of a beam of a stored frame within `half`
// samples of `centre`.
int peakNear(const QByteArray& frame, int scanIndex, quint32 beam, double centre, int half)
{
    const char* part = frame.constData();
    vorl::ScanHeader header = vorl::ScanHeader::read(part);
    for (int i = 0; i < scanIndex; ++i) {
        part += header.partSize();
        header = vorl::ScanHeader::read(part);
    }
    const char* samples = part + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * header.beamQty
        + 2ull * beam * header.samplesOut();
    int peak = 0;
    for (int k = std::max(0, int(centre) - half); k <= std::min(int(header.samplesOut()) - 1, int(centre) + half); ++k)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(samples + 2 * k))));
    return peak;
}

using RecordedData_ = RecordedFixture;

TEST_F(RecordedData_, TheWeldRecordingHoldsTheReflectorWhereTheSampleDataPutIt)
{
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    // Encoded over 0 to 20 mm in 1 mm steps: at most one frame a cell.
    EXPECT_GT(data.frameIds().size(), 5);
    EXPECT_LE(data.frameIds().size(), 21);
    ASSERT_EQ(data.scanCount(), 2);
    EXPECT_EQ(data.scan(0).beams, 32u);
    EXPECT_EQ(data.scan(1).beams, 1u);
    EXPECT_EQ(data.scan(1).name, QStringLiteral("tofd"));

    const std::optional<RecordedData::Place> place = data.strongestReflector(0);
    ASSERT_TRUE(place);
    zel::Storage stored(data.path(), zel::Storage::ReadOnly);
    const QByteArray frame = stored.frame(place->frameId);
    // Within the noise and the sampling of the burst's peak.
    const double tolerance = 0.03 * SampleData::FullScreen;
    EXPECT_NEAR(peakNear(frame, 0, place->beam, place->sample, 6), SampleData::peakOf(place->amplitude), tolerance);
    EXPECT_NEAR(peakNear(frame, 0, place->beam, data.interfaceSample(0), 6),
        SampleData::peakOf(SampleData::InterfaceAmplitude), tolerance);
    EXPECT_GT(peakNear(frame, 0, 0, data.backWallSample(0, 0), 6), 0.5 * SampleData::FullScreen);
    // Half the burst away from the echoes only the noise is left.
    EXPECT_LT(peakNear(frame, 0, place->beam, place->sample - 90, 20), 0.02 * SampleData::FullScreen);
}

TEST_F(RecordedData_, AHostedFrameShowsAViewClassOnAnOpenedCopy)
{
    registerMeasureViewKinds();
    const RecordedData& data = recording(RecordingRecipe::sectorialAndTofdOnVWeld());
    ASSERT_TRUE(data.isValid());
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    {
        Transaction guard(true);
        EXPECT_TRUE(file->isAnalysis());
    }
    EXPECT_EQ(RecordedViewHost::contextOf(QStringLiteral("YThicknessBScanScrolling")),
        RecordedViewHost::Context::LiveTimeBased);
    EXPECT_EQ(RecordedViewHost::viewTypeOf(QStringLiteral("YThicknessBScanEnc"),
        RecordedViewHost::Context::LiveEncoded), 5);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YAScan"));
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->view()->metaObject()->className(), "YAScan");
    EXPECT_FALSE(RecordedViewHost::grab(frame).isNull());
    EXPECT_EQ(mHost.show(file, QStringLiteral("YNoSuchView")), nullptr);
}

} // namespace
} // namespace viewtest
