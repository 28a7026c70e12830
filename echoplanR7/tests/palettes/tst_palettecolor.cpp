/*
 * Drives a gradient ramp widget with real Qt mouse events and compares its stops, markers, labels
 * and signals after each step. Each test gets a fresh fixture: a scripted dialog provider plus a
 * shown ramp of fixed size, so pixel coordinates can be worked out from positions. Most tests load
 * the same three-stop gradient, act on the ramp, then compare the whole state through one helper.
 * The signal spies are mostly created after loading, so that they count just what the tested
 * action emits. Steps inside a test build on each other, so their order matters.
 */
#include "dialoganswers.h"

#include "echoplanR7/palettes/palettecolor.h"
#include "echoplanR7/palettes/palettecolorslider.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

namespace palettetest {
namespace {

// One expected stop. The position is a fraction of the band, while the label is the number the
// marker shows: on the plain scale position 0.3 reads 30, on the symmetric one position 0.25 reads
// -50.
struct StopCase
{
    double position;
    QColor color;
    double label;
};

class RampTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // At this width the markers travel 580 pixels, from x 10 to x 590, so quarter positions
        // fall on whole pixels: 0.25 is 10 + 145 = 155. That lets the tests compare dragged
        // positions exactly.
        mRamp.resize(600, 110);
        mRamp.show();
    }

    // Checks gradient stops and markers together, since both must keep the same index order. The
    // count is asserted first because the loop indexes both by it; that assertion leaves just this
    // helper, and the calling test goes on.
    void expectStops(const std::vector<StopCase>& expected)
    {
        ASSERT_EQ(mRamp.stopCount(), int(expected.size()));
        const QGradientStops stops = mRamp.stops();
        for (int i = 0; i < int(expected.size()); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(stops.at(i).first, expected[i].position);
            EXPECT_EQ(stops.at(i).second, expected[i].color);
            EXPECT_DOUBLE_EQ(mRamp.sliderAt(i)->value(), expected[i].label);
            EXPECT_EQ(mRamp.sliderAt(i)->label().text(), QString::number(expected[i].label, 'f', 0));
        }
    }

    // The x of a position, at the centre line of its marker.
    int xOf(double p) const { return mRamp.sliderRect(p).left() + 10; }
    int bandY() const { return mRamp.bandRect().center().y(); }
    // A move with the left button held (QTest moves only the cursor).
    void dragTo(const QPoint& pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&mRamp, &move);
    }

    // Must stay declared before the ramp: members are built in order and destroyed in reverse, so
    // the provider is installed for the ramp's whole life.
    DialogAnswers mAnswers;
    PaletteColor mRamp { nullptr, 100, 0 };
};

const QGradientStops greenYellowRed = { { 0.0, QColor(Qt::green) }, { 0.5, QColor(Qt::yellow) },
                                        { 1.0, QColor(Qt::red) } };

TEST_F(RampTest, LoadingRescalesToTheStopsOwnRange)
{
    QSignalSpy changed(&mRamp, &PaletteColor::rampChanged);
    // The span of 200 is mapped to 0..1, so -100 becomes 0.0 and 100 becomes 1.0. The labels then
    // follow the ramp's own scale, 0 to 100, not the loaded numbers. Loading emits the change
    // signal once yet leaves the ramp unmodified.
    mRamp.setStops({ { -100.0, QColor(Qt::blue) }, { 100.0, QColor(Qt::white) } }, false);
    expectStops({ { 0.0, QColor(Qt::blue), 0.0 }, { 1.0, QColor(Qt::white), 100.0 } });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(mRamp.isModified());

    // Fewer than two stops change nothing; stops that share one place
    // keep it instead of dividing by zero.
    mRamp.setStops({ { 0.2, QColor(Qt::black) } }, false);
    EXPECT_EQ(mRamp.stopCount(), 2);
    mRamp.setStops({ { 0.3, QColor(Qt::black) }, { 0.3, QColor(Qt::gray) } }, false);
    expectStops({ { 0.3, QColor(Qt::black), 30.0 }, { 0.3, QColor(Qt::gray), 30.0 } });
}

TEST_F(RampTest, TheSymmetricScaleMirrorsTheRampAndComesBack)
{
    mRamp.setStops(greenYellowRed, false);
    expectStops({ { 0.0, QColor(Qt::green), 0 }, { 0.5, QColor(Qt::yellow), 50 }, { 1.0, QColor(Qt::red), 100 } });
    QSignalSpy changed(&mRamp, &PaletteColor::rampChanged);

    // Each position p turns into the pair 0.5 - p/2 and 0.5 + p/2, so yellow at 0.5 lands on 0.25
    // and 0.75. Green at 0 maps to the centre both times and is kept once, which makes five stops
    // out of three.
    mRamp.setSymmetric(true);
    expectStops({ { 0.0, QColor(Qt::red), -100 },
                  { 0.25, QColor(Qt::yellow), -50 },
                  { 0.5, QColor(Qt::green), 0 },
                  { 0.75, QColor(Qt::yellow), 50 },
                  { 1.0, QColor(Qt::red), 100 } });
    EXPECT_EQ(mRamp.scaleMarks().first().label, QStringLiteral("-100"));
    EXPECT_EQ(mRamp.scaleMarks().at(1).label, QStringLiteral("-80"));
    // Setting the same state again must not mirror the mirrored ramp, which would give nine stops.
    mRamp.setSymmetric(true);
    EXPECT_EQ(mRamp.stopCount(), 5);

    mRamp.setSymmetric(false);
    expectStops({ { 0.0, QColor(Qt::green), 0 }, { 0.5, QColor(Qt::yellow), 50 }, { 1.0, QColor(Qt::red), 100 } });
    EXPECT_EQ(mRamp.scaleMarks().size(), 11);
    EXPECT_EQ(mRamp.scaleMarks().last().label, QStringLiteral("100"));
    // Switching the scale there and back is a change of view: it neither signals nor marks the
    // ramp as modified.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(mRamp.isModified());
}

TEST_F(RampTest, MarkersStandOverTheirPlaceOfTheBand)
{
    mRamp.setStops(greenYellowRed, false);
    ASSERT_EQ(mRamp.width(), 600);
    EXPECT_EQ(mRamp.sliderAt(1)->geometry(), QRect(290, 0, 20, 75));
    EXPECT_EQ(mRamp.sliderAt(1)->geometry().left() + mRamp.sliderAt(1)->width() / 2, 300);
    EXPECT_EQ(mRamp.bandRect(), QRect(QPoint(10, 35), QPoint(589, 74)));
    // The first scale mark stands under the band's left end.
    EXPECT_EQ(mRamp.scaleMarks().first().tick, QLine(10, 76, 10, 79));
}

TEST_F(RampTest, SliderColoursAndValueLabelsByTheirSlots)
{
    mRamp.setStops(greenYellowRed, false);
    QSignalSpy changed(&mRamp, &PaletteColor::rampChanged);
    // The indexes just outside the valid 0..2 must be ignored. The call goes by name, so it also
    // fails if the method is no longer invokable through the meta-object.
    for (int index : { -1, 3 }) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(QMetaObject::invokeMethod(&mRamp, "setSliderColor", Q_ARG(int, index), Q_ARG(QColor, Qt::blue)));
        expectStops({ { 0.0, QColor(Qt::green), 0 }, { 0.5, QColor(Qt::yellow), 50 }, { 1.0, QColor(Qt::red), 100 } });
    }
    mRamp.setSliderColor(1, Qt::blue);
    expectStops({ { 0.0, QColor(Qt::green), 0 }, { 0.5, QColor(Qt::blue), 50 }, { 1.0, QColor(Qt::red), 100 } });
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(mRamp.isModified());

    PaletteColorSlider* slider = mRamp.sliderAt(1);
    const QPoint placed = slider->label().pos();
    slider->hideValue();
    EXPECT_FALSE(slider->label().isVisible());
    // Shown again over the marker, which moved while it was hidden.
    slider->move(slider->pos() + QPoint(40, 0));
    // A hidden label does not follow its marker; showing it is what places it anew, 40 pixels
    // further right.
    EXPECT_EQ(slider->label().pos(), placed);
    ASSERT_TRUE(QMetaObject::invokeMethod(slider, "showValue"));
    EXPECT_TRUE(slider->label().isVisible());
    EXPECT_EQ(slider->label().pos(), placed + QPoint(40, 0));
    ASSERT_TRUE(QMetaObject::invokeMethod(slider, "hideValue"));
    EXPECT_FALSE(slider->label().isVisible());
}

TEST_F(RampTest, PressDragAndReleaseAddMoveAndRemoveStops)
{
    mRamp.setStops(greenYellowRed, false);
    QSignalSpy changed(&mRamp, &PaletteColor::rampChanged);

    // A press on an end marker starts no drag; inside the band it adds a
    // stop of the band's colour there.
    QTest::mousePress(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(1.0), 5));
    EXPECT_EQ(mRamp.draggedIndex(), -1);
    EXPECT_EQ(mRamp.stopCount(), 3);
    QTest::mouseRelease(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(1.0), 5));
    QTest::mousePress(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.25), bandY()));
    ASSERT_EQ(mRamp.stopCount(), 4);
    EXPECT_DOUBLE_EQ(mRamp.positionAt(1), 0.25);
    const QColor added = mRamp.stops().at(1).second;
    // A quarter of the way along is halfway between green and yellow, so red is 0.5 and green
    // stays full. The tolerance leaves room for colour rounding.
    EXPECT_NEAR(added.redF(), 0.5, 0.01);
    EXPECT_NEAR(added.greenF(), 1.0, 0.01);
    EXPECT_DOUBLE_EQ(mRamp.sliderAt(1)->value(), 25.0);
    EXPECT_TRUE(mRamp.isModified());
    QTest::mouseRelease(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.25), bandY()));

    // A press beyond the band's right end adds nothing.
    QTest::mousePress(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(595, bandY()));
    EXPECT_EQ(mRamp.stopCount(), 4);
    QTest::mouseRelease(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(595, bandY()));

    // Dragged past its neighbour, the stop reads back in order; at the
    // right end it stays.
    QTest::mousePress(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.25), 5));
    ASSERT_EQ(mRamp.draggedIndex(), 1);
    dragTo(QPoint(xOf(0.75), 5));
    QTest::mouseRelease(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.75), 5));
    EXPECT_EQ(mRamp.stops().at(2).second, added);
    EXPECT_DOUBLE_EQ(mRamp.stops().at(2).first, 0.75);

    // x 590 is one past the band's last pixel, but still exactly position 1.0: (590 - 10) / 580.
    const int right = 10 + (mRamp.width() - 20);
    QTest::mousePress(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.75), 5));
    ASSERT_EQ(mRamp.draggedIndex(), 2);
    dragTo(QPoint(right, 5));
    QTest::mouseRelease(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(right, 5));
    EXPECT_EQ(mRamp.stopCount(), 4);
    EXPECT_DOUBLE_EQ(mRamp.stops().at(2).first, 1.0);

    // One pixel further removes it; so does the left end.
    QTest::mousePress(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.5), 5));
    ASSERT_GE(mRamp.draggedIndex(), 1);
    dragTo(QPoint(right + 1, 5));
    // The stop goes during the move, before the button is released, and the drag ends with it.
    EXPECT_EQ(mRamp.stopCount(), 3);
    EXPECT_EQ(mRamp.draggedIndex(), -1);
    QTest::mouseRelease(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(right + 1, 5));
    const QGradientStops beforeLeft = mRamp.stops();
    int inner = -1;
    // Ends on the last stop between the two ends. Three stops are left, so this is index 1, the
    // one dragged to 1.0 earlier.
    for (int i = 1; i < mRamp.stopCount() - 1; ++i)
        inner = i;
    ASSERT_GE(inner, 1);
    // This stop shares its place with the right end marker, and the press has to pick the inner
    // one. No move follows, so the release position alone must count as the drop at the left end.
    QTest::mousePress(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(mRamp.positionAt(inner)), 5));
    QTest::mouseRelease(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(mRamp.stopCount(), beforeLeft.size() - 1);

    // After the drag, a move with the right button held moves nothing.
    const QGradientStops after = mRamp.stops();
    QTest::mousePress(&mRamp, Qt::RightButton, Qt::NoModifier, QPoint(xOf(0.5), 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(xOf(0.6), 5), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&mRamp, &move);
    EXPECT_EQ(mRamp.stops(), after);
    // Leaves the number of signals open; it matters just that edits by mouse announce themselves,
    // unlike setSliderColor.
    EXPECT_GT(changed.count(), 0);
}

TEST_F(RampTest, DoubleClicksRetypeThePositionOrTheColour)
{
    mRamp.setStops(greenYellowRed, false);
    // Starts from a known state, so the flag checked below can come only from the retyped
    // position.
    mRamp.setModified(false);
    // The answer is on the label scale: 20 of 100 moves the marker to position 0.2.
    mAnswers.mNumber = 20.0;
    QTest::mouseDClick(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(0.5), 10));
    ASSERT_EQ(mAnswers.mProposedNumbers.size(), 1);
    EXPECT_DOUBLE_EQ(mAnswers.mProposedNumbers.first(), 50.0);
    EXPECT_DOUBLE_EQ(mRamp.positionAt(1), 0.2);
    EXPECT_DOUBLE_EQ(mRamp.sliderAt(1)->value(), 20.0);
    EXPECT_EQ(mRamp.sliderAt(1)->geometry().left(), mRamp.sliderRect(0.2).left());
    EXPECT_TRUE(mRamp.isModified());

    // Below the label strip the colour chooser opens on the marker's colour.
    QSignalSpy requested(&mRamp, &PaletteColor::updateSliderColorRequest);
    QColor offered;
    // Runs inside the double click below, so the offered colour is filled in by the time that call
    // returns. The reference cast throws if the ramp opens any other kind of dialog.
    mAnswers.mExec = [&offered](QDialog& dialog) {
        auto& chooser = dynamic_cast<QColorDialog&>(dialog);
        offered = chooser.currentColor();
        chooser.setCurrentColor(Qt::blue);
        chooser.accept();
        return int(QDialog::Accepted);
    };
    QTest::mouseDClick(&mRamp, Qt::LeftButton, Qt::NoModifier, QPoint(xOf(1.0), 30));
    ASSERT_EQ(requested.count(), 1);
    // Index 2 is the right end marker, which cannot be dragged but can still be recoloured.
    EXPECT_EQ(requested.first().first().toInt(), 2);
    EXPECT_EQ(offered, QColor(Qt::red));
    EXPECT_EQ(mRamp.stops().last().second, QColor(Qt::blue));
}

} // namespace
} // namespace palettetest
