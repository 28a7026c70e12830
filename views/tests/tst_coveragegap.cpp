// Positions that a recording never visited: the reopened C-scan draws them
// in the view's no-data colour, which no amplitude of the palette has.
#include "views/tests/support/recordedfixture.h"

#include "views/class/kinds/registerviewkinds.h"
#include "views/class/yviewframe.h"
#include "views/draw/colorstages.h"
#include "config/config.h"
#include "dorvutils/storage.h"
#include "session/cursors/cursorpos.h"
#include "session/cursors/gate.h"
#include "session/views/view2ddata.h"
#include "session/datafeedmutexlocker.h"
#include "vorl/device.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>
#include <cmath>

namespace viewtest {
namespace {

// The scan axis holds 21 positions (0 to 20 mm); the probe jumps over 8 to
// 13 mm.
constexpr int kPositions = 21;
constexpr double kGapStart = 8.0;
// The end is exclusive: 13 mm is still skipped and 14 mm is recorded again.
constexpr double kGapEnd = 14.0;

// Rebuilds only the positions of the plain linear recipe: 0 to 7 and 14 to 20 mm stay, 8 + 7 = 15
// of the 21.
RecordingRecipe linearWithAGap()
{
    RecordingRecipe recipe = RecordingRecipe::linearOnVWeld();
    recipe.name = QStringLiteral("lweld_gap");
    recipe.positions.clear();
    for (int mm = 0; mm < kPositions; ++mm) {
        if (mm < kGapStart || mm >= kGapEnd)
            recipe.positions.push_back({double(mm), {}});
    }
    return recipe;
}

class CoverageGap : public RecordedFixture
{
protected:
    void SetUp() override
    {
        RecordedFixture::SetUp();
        registerViewKinds();
    }
};

TEST_F(CoverageGap, TheReopenedCScanDrawsPositionsNeverVisitedInTheNoDataColour)
{
    const RecordedData& data = recording(linearWithAGap());
    ASSERT_TRUE(data.isValid());
    QSet<quint64> stored;
    for (quint64 id : data.frameIds())
        stored.insert(id);
    // Frame ids stand for positions in mm. The edges 8 and 13 are not required to be absent; the
    // columns judged below, 10 and 11, lie well inside.
    for (quint64 id = 9; id <= 12; ++id)
        ASSERT_FALSE(stored.contains(id)) << "the probe visited " << id;
    config::File* file = data.open();
    ASSERT_NE(file, nullptr);
    YViewFrame* frame = mHost.show(file, QStringLiteral("YCScan"), 0, QSize(630, 200),
        RecordedViewHost::Context::Analysis);
    ASSERT_NE(frame, nullptr);
    YView* view = frame->view();
    // A gate over every sample: each visited position shows an amplitude.
    session::Gate* gate = addGate(view, QStringLiteral("gate_gap"), 0, 2000, 1.0);
    {
        // The block ends the transaction before the view is left to settle and its renders are
        // awaited.
        Transaction guard;
        view->viewEntry()->masterCursor()->setVariantValue(gate->objectName());
    }
    RecordedViewHost::settle(view);
    view->updateParamSysCritical();
    RecordedViewHost::waitForRenders(view, 1, 3000);

    QRgb noData = 0;
    QSet<QRgb> amplitudes;
    {
        // The table is read under the lock and its colours are copied out, so the image checks
        // below run without holding it.
        session::DatafeedMutexLocker lock(view);
        ASSERT_TRUE(hasColorTable(view->renderData()));
        // The alpha bits are forced on here and on each grabbed pixel, so that the comparison
        // rests on red, green and blue alone.
        noData = view->renderData().colorTable().at(kNoDataColorIndex) | 0xFF000000u;
        for (int k = 0; k < kNoDataColorIndex; ++k)
            amplitudes.insert(view->renderData().colorTable().at(k) | 0xFF000000u);
    }
    // If an amplitude had this colour too, counting its pixels in a column would prove nothing
    // about missing data.
    EXPECT_FALSE(amplitudes.contains(noData)) << std::hex << noData;

    // A gap column has no data but where the crosshair and its label cross
    // it; a visited column has data.
    QImage shown;
    // Samples the middle of a column: in an image 630 pixels wide, position 10 gives 10.5 * 630 /
    // 21 = 315. The image is captured by reference, so each call measures the latest grab.
    const auto columnOf = [&](int position) { return int((position + 0.5) * shown.width() / kPositions); };
    const auto noDataRows = [&](int position) {
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            n += (shown.pixel(columnOf(position), y) | 0xFF000000u) == noData ? 1 : 0;
        return n;
    };
    bool gapShown = false;
    waitUntil(
        [&] {
            shown = RecordedViewHost::grabView(frame);
            // The null test comes first because the columns can only be read from a real image.
            // One tenth of the rows may differ: of 200 rows, 180 must show no data.
            gapShown = !shown.isNull() && noDataRows(10) >= shown.height() * 9 / 10
                && noDataRows(11) >= shown.height() * 9 / 10;
            return gapShown;
        },
        8000);
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(gapShown) << "column of 10 mm shows " << std::hex << shown.pixel(columnOf(10), shown.height() / 2)
                          << ", no data is " << noData;
    QStringList ids;
    for (quint64 id : data.frameIds())
        ids << QString::number(id);
    int visited = 0;
    for (int position = 0; position < kPositions; ++position) {
        // Counts a stored position only if fewer than half of its rows show no data, so a picture
        // that is blank everywhere cannot pass.
        if (!stored.contains(quint64(position)) || noDataRows(position) >= shown.height() / 2)
            continue;
        ++visited;
    }
    EXPECT_GT(visited, 0) << "stored frames " << ids.join(QLatin1Char(' ')).toStdString();
    mHost.close(frame);
}

TEST(NoDataColour, APreferredColourFarFromEveryAmplitudeStaysElseTheFarthestCandidate)
{
    const auto ramp = [](const std::function<QRgb(int)>& colour) {
        QVector<QRgb> table(kColorTableSize, 0);
        for (int k = 0; k < kNoDataColorIndex; ++k)
            table[k] = colour(k);
        return table;
    };
    const QVector<QRgb> grey = ramp([](int k) {
        const int v = k * 255 / (kNoDataColorIndex - 1);
        return qRgb(v, v, v);
    });
    const QVector<QRgb> toRed = ramp([](int k) { return qRgb(k * 255 / (kNoDataColorIndex - 1), 0, 0); });
    // Steps of a hundred entries, and one red entry alone among them.
    const QVector<QRgb> steps = ramp([](int k) {
        // Entry 4321 would be grey 43 * 3 = 129, but holds a near red instead. Its squared
        // distance to pure red is 25 + 25 + 25 = 75, so a search that samples the table sparsely
        // could miss it.
        const int v = (k / 100) * 3;
        return k == 4321 ? qRgb(250, 5, 5) : qRgb(v, v, v);
    });
    // The table is held by reference, which lets the loop below recognise the grey case by its
    // address.
    struct Case
    {
        const char* name;
        const QVector<QRgb>& table;
        QRgb preferred;
    };
    const Case cases[] = {
        { "red beside greys", grey, qRgb(255, 0, 0) },
        { "red at the top of the ramp", toRed, qRgb(255, 0, 0) },
        { "black at the bottom of the ramp", toRed, qRgb(0, 0, 0) },
        { "a grey among greys", grey, qRgb(128, 128, 128) },
        { "red beside a lone red entry", steps, qRgb(255, 0, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRgb chosen = distinctNoDataColor(c.table, c.preferred);
        int nearest = std::numeric_limits<int>::max();
        for (int k = 0; k < kNoDataColorIndex; ++k) {
            const int r = qRed(c.table[k]) - qRed(chosen), g = qGreen(c.table[k]) - qGreen(chosen),
                      b = qBlue(c.table[k]) - qBlue(chosen);
            nearest = std::min(nearest, r * r + g * g + b * b);
        }
        // Both sides are squared, so this asks for a distance of at least 50. Pure red passes
        // beside greys: the closest, 85, is 170² + 85² + 85² = 43350 away.
        EXPECT_GE(nearest, 50 * 50) << std::hex << chosen;
        // Only here is the preferred colour far enough to be kept; in the other cases the table
        // holds it or a close neighbour.
        if (&c.table == &grey && c.preferred == qRgb(255, 0, 0)) {
            EXPECT_EQ(chosen, c.preferred);
        }
    }
}

} // namespace
} // namespace viewtest
