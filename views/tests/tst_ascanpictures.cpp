// The A-scan on a recorded file, as a person sees it: the amplitude map,
// one bright sample where the conversion puts it in all four orientations,
// the skip lines and the grey reference A-scan.
#include "viewfixture.h"

#include "views/class/yascan.h"
#include "views/draw/ascanstages.h"

#include "config/geometry/part.h"
#include "config/scans/sampleaxis.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scansamplingleaves.h"
#include "ylib/appsetupvalues.h"
#include "ylib/yxmlappsetup.h"
#include "session/views/options/options2d.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cmath>

namespace viewtest {
namespace {

constexpr quint32 kBeams = 4;
constexpr quint32 kSamples = 256;
constexpr quint32 kBright = 100;

// Beam 0 holds 16376 at sample 100 and 0 everywhere else, and the other beams are all 0, so a peak
// in a picture or export can come from one place only.
qint16 oneBrightSample(quint32 beam, quint32 sample)
{
    return beam == 0 && sample == kBright ? 16376 : 0;
}

// Makes the envelope and reference stages callable from a test, so their restart can be checked
// without waiting for a render.
class AScanOnFile : public YAScan
{
public:
    AScanOnFile(const QString& file, const QString& scan)
        : YAScan(file, scan, QString())
    {
    }
    using YAScan::envelopeStages;
    using YAScan::referenceStages;
    // RF (0) or rectified data, with no envelope yet.
    void startOver(int rectification)
    {
        // The signal kind and the emptied envelopes change under one lock, so no other holder of
        // it sees the new kind with the old envelopes.
        session::DatafeedMutexLocker lock(this);
        scanRecord().setSignal(rectification, scanData().dataResolution());
        renderRecord().setEnvelope({}, {});
    }
};

class AScanPictures : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The program's pens: the trace, envelope and grid colours.
        static const bool loaded = [] {
            // The static initialiser runs once per process, at the first SetUp; later tests find
            // the shared AppSetupValues instance already loaded.
            YXmlAppSetup().load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
            return true;
        }();
        (void)loaded;
        mFile = dataFile(QStringLiteral("bright"), 4, kBeams, kSamples, oneBrightSample);
    }
    // Writes the option in a transaction of its own, which ends on return. The view may take the
    // value up later, so a test that depends on it has to wait or settle first.
    static void setOption(YView* view, const char* name, const QVariant& value)
    {
        Transaction guard;
        (*view->viewEntry()->options())[QLatin1String(name)]->setVariantValue(value);
    }
    static void save(const QImage& image, const QString& name)
    {
        // Pictures are written only when the environment variable names a folder; a failed save
        // does not fail the test.
        if (!qEnvironmentVariableIsEmpty("ECHOPLAN_SCREENSHOTS"))
            image.save(QDir(qEnvironmentVariable("ECHOPLAN_SCREENSHOTS")).filePath(name));
    }
    // Whether a pixel within one of (x, y) has the colour.
    static bool near(const QImage& image, int x, int y, QRgb color)
    {
        // Tests up to nine pixels, checking the bounds first because QImage::pixel is not valid
        // outside the image. Masking with 0xFFFFFF leaves alpha out of the comparison.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(x + dx, y + dy) && (image.pixel(x + dx, y + dy) & 0xFFFFFFu) == (color & 0xFFFFFFu))
                    return true;
        return false;
    }
    static int count(const QImage& image, QRgb color)
    {
        // Compares red, green and blue exactly, so blended edge pixels of a line are not counted.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu) ? 1 : 0;
        return n;
    }
    config::File* mFile = nullptr;
};

TEST_F(AScanPictures, TheAmplitudeMapPutsFullScreenHeightOnTheTopRow)
{
    // A height of 201 gives 200 steps between the top and bottom rows, so half amplitude falls on
    // a whole row: 8188 is half of 16376 and lands on row 100.
    auto* view = makeView<AScanOnFile>(mFile, 300, 201);
    EXPECT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
    settle(view);
    ASSERT_EQ(view->renderData().height(), 201);
    const struct
    {
        qint16 value;
        int row;
    } cases[] = {{0, 200}, {16376, 0}, {8188, 100}};
    for (const auto& c : cases) {
        ViewDataPoint point;
        point.sample = int(kBright);
        point.value = c.value;
        view->dataPointToPixel(point);
        EXPECT_EQ(point.y, c.row) << c.value;
    }
}

TEST_F(AScanPictures, TheBrightSampleLandsWhereTheConversionSaysInEveryOrientation)
{
    for (int orientation = 0; orientation < 4; ++orientation) {
        SCOPED_TRACE(orientation);
        // Each orientation gets a new view, destroyed at the end of the pass, so no state carries
        // over to the next.
        auto* view = makeView<AScanOnFile>(mFile, 300, 240);
        setOption(view, "orientation", QVariant::fromValue(enums::viewoptions::Orientation::E(orientation)));
        // The refresh must not start before the view reports the new orientation, or the picture
        // could still be drawn in the old one.
        ASSERT_TRUE(waitUntil([&] { return view->orientation() == orientation; }, 3000));
        EXPECT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
        const QImage image = grabbed(view);
        save(image, QStringLiteral("ascan%1.png").arg(orientation));
        ViewDataPoint point;
        point.sample = int(kBright);
        point.value = 16376;
        view->dataPointToPixel(point);
        ASSERT_TRUE(image.rect().contains(point.x, point.y)) << point.x << "," << point.y;
        // The middle pixel stands for the background. The peak is at sample 100 of 256, about 39 %
        // along the full sample axis, so it stays clear of the middle. The OR makes the colour
        // opaque before the trace colour is derived from it.
        const QRgb background = image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000u;
        const QRgb trace = curveColorFor(background);
        // If the two colours were equal, the search below would match plain background and prove
        // nothing.
        ASSERT_NE(trace & 0xFFFFFFu, background & 0xFFFFFFu);
        EXPECT_TRUE(near(image, point.x, point.y, trace))
            << point.x << "," << point.y << " " << std::hex << image.pixel(point.x, point.y);
        destroy(view);
    }
}

// The ruler reads the samples at the paths the cursors read them at: the
// scan's sample axis, not its range over its sample count (which holds a
// sample more, rounded up to a multiple of 4, and so is short of the axis).
TEST_F(AScanPictures, TheRulerReadsTheSamplesOnTheScansAxis)
{
    auto* view = makeView<AScanOnFile>(mFile, 300, 200);
    EXPECT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
    settle(view);
    config::SampleAxis axis;
    double quotient = 0.0;
    {
        Transaction guard(true);
        config::Scan* scan = view->scan();
        axis = config::SampleAxis::of(scan);
        quotient = scan->paths().rangePath()->value().value() / scan->sampling().bucketsPerBeam()->value().value();
    }
    // The two spacings must differ by more than one part in a million; otherwise the range checks
    // below could pass with either of them.
    ASSERT_GT(std::abs(quotient - axis.spacing()), 1e-6 * axis.spacing()) << "a set-up where the two differ";
    float first = 0.0f, last = 0.0f;
    view->horizontalRange(first, last);
    // Both ends are compared with the paths of the first and last samples held in the render data,
    // so the check also holds if the view shows only part of the beam.
    EXPECT_NEAR(first, axis.pathOf(view->renderData().firstSample()), 1e-4);
    EXPECT_NEAR(last, axis.pathOf(view->renderData().lastSample()), 1e-4);
    destroy(view);
}

TEST_F(AScanPictures, SkipLinesAndTheGreyReference)
{
    auto* view = makeView<AScanOnFile>(mFile, 300, 200);
    setOption(view, "partOverlay", true);
    setOption(view, "nbSkips", 2u);
    settle(view);
    float first = 0.0f, last = 0.0f;
    view->horizontalRange(first, last);
    ASSERT_LT(first, last);
    // Legs of 35 % of the range on beam 0 (35 degrees): lines at 0, L and 2L.
    const double angle = 35.0 * M_PI / 180.0;
    // A leg runs at 35 degrees to the thickness direction, so thickness = leg * cos(35°). For a
    // range of 100 the leg is 35 and the thickness about 28.7.
    const double leg = 0.35 * (last - first);
    {
        Transaction guard;
        mFile->config()->part()->thickness()->setValue(datatype::Length(leg * std::cos(angle)));
    }
    // The new thickness reaches the view's scan data some time after the transaction, and the
    // lines have to be drawn from it.
    ASSERT_TRUE(waitUntil([&] { return std::abs(view->scanData().partThickness() - leg * std::cos(angle)) < 1e-6; }, 3000));
    // As long as a beam, with a plateau of 8000 on samples 150 to 159, well away from the bright
    // sample at 100.
    QVector<short> reference(int(kSamples), 0);
    for (int k = 150; k < 160; ++k)
        reference[k] = 8000;
    view->setReferenceDisplay(true);
    view->loadRefAScan(reference);
    EXPECT_TRUE(rendersAfter(view, [&] { view->refreshData(); }));
    const QImage image = grabbed(view);
    save(image, QStringLiteral("ascan_reference.png"));
    EXPECT_GT(count(image, qRgb(128, 128, 128)), 0);
    ASSERT_TRUE(view->renderData().partOverlay());
    int lines = 0;
    for (int k = 0; k <= 2; ++k) {
        const double path = k * leg;
        // Lines outside the shown range are skipped. The upper end is excluded because a path
        // equal to last would map to x = width, one column past the image.
        if (path < first || path >= last)
            continue;
        ++lines;
        // With a range starting at 0 and an image 300 wide, the lines fall near columns 0, 105 and
        // 210.
        const int x = int((path - first) * image.width() / (last - first));
        int dashed = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool on = false;
            // A row counts once if the line colour is in this column or a neighbour, which absorbs
            // rounding of x by one pixel.
            for (int dx = -1; dx <= 1; ++dx)
                on = on || (image.rect().contains(x + dx, y) && (image.pixel(x + dx, y) & 0xFFFFFFu) == 0x0080FFu);
            dashed += on ? 1 : 0;
        }
        // Dashed: some rows of the column, not all.
        EXPECT_GT(dashed, image.height() / 4) << k << " at " << x;
        EXPECT_LT(dashed, image.height()) << k << " at " << x;
    }
    // Without this, a range that left out the lines would skip every check in the loop and still
    // pass.
    EXPECT_GE(lines, 2);
}

// The envelopes restart as the data ask: the maximum from 0, the minimum
// from 255 on RF data only. Either becomes the reference; an envelope that
// is not there leaves the caller's samples alone. The reference restarts
// at 0, and a reference of no samples is none.
TEST_F(AScanPictures, TheEnvelopesAndTheReferenceRestartAndBecomeTheReference)
{
    auto* view = makeView<AScanOnFile>(mFile, 300, 200);
    settle(view);
    const int n = view->scanData().samplesPerBeam();
    ASSERT_GT(n, 0);
    // A marker of a length and value no envelope here has, so any write to it shows up.
    const QVector<short> untouched {7, 7};
    const struct
    {
        const char* name;
        int rectification;
        QVector<short> minimum;
    } cases[] = {{"RF", 0, QVector<short>(n, 255)}, {"rectified", 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->startOver(c.rectification);
        QVector<short> data = untouched;
        view->saveEnvelopeToRefAScan(data);
        EXPECT_EQ(data, untouched) << "no envelope yet";
        view->envelopeStages();
        EXPECT_EQ(view->renderData().envelopeMax(), QVector<short>(n, 0));
        EXPECT_EQ(view->renderData().envelopeMin(), c.minimum);
        // False asks for the minimum. Rectified data have none, so the marker survives this call;
        // on RF data it is replaced by n values of 255.
        view->saveEnvelopeToRefAScan(data, false);
        EXPECT_EQ(data, c.minimum.isEmpty() ? untouched : c.minimum);
        // The default asks for the maximum, which exists for both kinds and overwrites whatever
        // the previous call left.
        view->saveEnvelopeToRefAScan(data);
        EXPECT_EQ(data, QVector<short>(n, 0));
    }
    // Three samples are kept as given, not padded to the beam's length; the stage call that
    // follows replaces them with n zeros.
    view->loadRefAScan({1, 2, 3});
    EXPECT_EQ(view->renderData().reference(), QVector<short>({1, 2, 3}));
    view->referenceStages();
    EXPECT_EQ(view->renderData().reference(), QVector<short>(n, 0));
    view->loadRefAScan({});
    EXPECT_TRUE(view->renderData().reference().isEmpty());
    destroy(view);
}

TEST_F(AScanPictures, TheExportsWriteTheCursorsBeamAndHandTheSamplesBack)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.9.6"));
    auto* view = makeView<AScanOnFile>(mFile, 300, 200);
    widgetOf(view)->setProperty("fileId", mFile->objectName());
    settle(view);
    const struct
    {
        bool reference;
        const char* golden;
    } cases[] = {{false, "ascan-export.csv"}, {true, "ascan-reference.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const QString path = mDir.filePath(QLatin1String(c.golden));
        QVector<short> written;
        // Only the reference export fills the vector. No reference was loaded in this test, so
        // what comes back is compared with the recorded beam.
        EXPECT_TRUE(c.reference ? view->saveRefAScanToCSV(path, &written) : view->exportToCSV(path));
        expectGoldenCsv(path, c.golden);
        if (c.reference) {
            // The written samples come back: the frame's beam 0.
            ASSERT_EQ(written.size(), int(kSamples));
            // The expected values come from the same function that filled the file: 16376 at index
            // 100 and 0 elsewhere.
            for (int k = 0; k < written.size(); ++k)
                EXPECT_EQ(written.at(k), oneBrightSample(0, quint32(k))) << k;
        }
    }
    // A write that cannot happen reports it.
    EXPECT_FALSE(view->exportToCSV(mDir.filePath(QStringLiteral("missing/folder/ascan.csv"))));
}

} // namespace
} // namespace viewtest
