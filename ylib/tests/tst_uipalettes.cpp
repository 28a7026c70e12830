/*
 * Compares the shared palettes, other globals of the user interface and the rescaling of gradient
 * stops with literal values. The palettes are globals that get their theme colours only in
 * initUiPalettes(), so the palette tests call it first; a repeated call writes the same values,
 * which keeps these tests independent of their order. The test of the translators and the palette
 * registry needs the opposite, a process in which nothing has filled them yet. The gradient tests
 * share no such state: they pass a ramp and a target range to rescaleGradientStops() and check the
 * stops that come back.
 */
#include "ylib/colorpalette.h"
#include "ylib/gradientstops.h"
#include "ylib/translators.h"
#include "ylib/uipalettes.h"

#include <gmock/gmock.h>

#include <QCoreApplication>

#include <cstdlib>
#include <limits>

namespace {

using zel::gui::rescaleGradientStops;

// The expected colours are written out here, since the constants that fill the palettes are local
// to their own source file. A colour changed there has to be changed here too.
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor grey120(120, 120, 120);
const QColor cyan(0, 182, 222);
const QColor yellow(255, 240, 0);

void expectInAllGroups(const QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    // A role can hold a different colour in each group, so a check of the active group alone would
    // miss a wrong disabled one.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        EXPECT_EQ(palette.color(group, role), color) << "group " << group << " role " << role;
}

TEST(UiPalettes, ThemesAndFocusVariants)
{
    zel::gui::initUiPalettes();
    const QPalette& normal = zel::gui::uiPaletteNormal;
    expectInAllGroups(normal, QPalette::Window, black);
    expectInAllGroups(normal, QPalette::Base, black);
    expectInAllGroups(normal, QPalette::Button, black);
    expectInAllGroups(normal, QPalette::Light, white);
    expectInAllGroups(normal, QPalette::Dark, grey120);
    expectInAllGroups(normal, QPalette::Mid, black);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText }) {
        EXPECT_EQ(normal.color(QPalette::Active, role), white);
        EXPECT_EQ(normal.color(QPalette::Inactive, role), white);
        // The text roles are first set for all groups and then overwritten for the disabled one,
        // so they cannot go through expectInAllGroups().
        EXPECT_EQ(normal.color(QPalette::Disabled, role), grey120);
    }

    const QPalette& high = zel::gui::uiPaletteHighContrast;
    expectInAllGroups(high, QPalette::Window, white);
    expectInAllGroups(high, QPalette::Light, QColor(60, 60, 60));
    expectInAllGroups(high, QPalette::Dark, white);
    EXPECT_EQ(high.color(QPalette::Active, QPalette::WindowText), black);
    EXPECT_EQ(high.color(QPalette::Active, QPalette::Text), black);
    EXPECT_EQ(high.color(QPalette::Disabled, QPalette::Text), grey120);

    // The focus variants differ only in the active window text.
    const std::pair<const QPalette*, const QPalette*> pairs[]
        = { { &zel::gui::uiPaletteNormal, &zel::gui::uiPaletteNormalFocus },
              { &zel::gui::uiPaletteHighContrast, &zel::gui::uiPaletteHighContrastFocus } };
    for (const auto& pair : pairs) {
        QPalette expected = *pair.first;
        // If the unfocused palette already had cyan here, the comparison below would hold without
        // proving that the focus variant changes anything.
        EXPECT_NE(expected.color(QPalette::Active, QPalette::WindowText), cyan);
        expected.setColor(QPalette::Active, QPalette::WindowText, cyan);
        // Comparing whole palettes also catches a variant copied before its theme was completely
        // filled.
        EXPECT_TRUE(*pair.second == expected);
        EXPECT_EQ(pair.second->color(QPalette::Inactive, QPalette::WindowText),
            pair.first->color(QPalette::Inactive, QPalette::WindowText));
    }
}

TEST(UiPalettes, TextReadsOnEveryRowOfATableInBothThemes)
{
    // A table alternates its rows between the base and the alternate base:
    // the text, and the greyed text of a reading, stand out of both.
    zel::gui::initUiPalettes();
    for (const QPalette* palette : { &zel::gui::uiPaletteNormal, &zel::gui::uiPaletteHighContrast }) {
        // The resolve mask has one bit for each role set explicitly on the palette. Without the
        // bit, the colour would come from elsewhere and could clash with the theme's text.
        EXPECT_TRUE(palette->resolve() & (1u << QPalette::AlternateBase)) << "inherited from the style";
        for (QPalette::ColorRole row : { QPalette::Base, QPalette::AlternateBase }) {
            const int background = qGray(palette->color(QPalette::Active, row).rgb());
            // For a pure grey, qGray() returns its component. The smallest distance for normal
            // text is white on the dark theme's alternate row, 255 - 40 = 215.
            EXPECT_GT(std::abs(qGray(palette->color(QPalette::Active, QPalette::Text).rgb()) - background), 160) << row;
            // The disabled grey of 120 is the tight case: against the dark theme's alternate row
            // of 40 it leaves 120 - 40 = 80, just above the limit of 72. A slightly lighter row or
            // darker grey text fails here.
            EXPECT_GT(std::abs(qGray(palette->color(QPalette::Disabled, QPalette::Text).rgb()) - background), 72) << row;
        }
    }
}

TEST(UiPalettes, ThumbnailPalettes)
{
    zel::gui::initUiPalettes();
    const std::pair<const QPalette*, QColor> cases[]
        = { { &zel::gui::uiPaletteCyan, cyan }, { &zel::gui::uiPaletteGreen, QColor(36, 168, 52) } };
    for (const auto& c : cases) {
        const QPalette& p = *c.first;
        for (QPalette::ColorRole role : { QPalette::Button, QPalette::Light, QPalette::Dark, QPalette::Mid,
                 QPalette::Base, QPalette::Window, QPalette::Shadow, QPalette::ToolTipBase })
            expectInAllGroups(p, role, c.second);
        expectInAllGroups(p, QPalette::Midlight, white);
        expectInAllGroups(p, QPalette::ToolTipText, black);
        EXPECT_EQ(p.color(QPalette::Active, QPalette::BrightText), black);
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::BrightText), QColor(90, 90, 90));
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText), QColor(90, 90, 90));
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Highlight), c.second);
        // The highlight is the one role here with three different colours: the thumbnail's own
        // when active, yellow when inactive and black when disabled.
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), yellow);
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Highlight), black);
    }
}

TEST(UiPalettes, TranslatorsAndPaletteRegistryStartEmpty)
{
    const QTranslator* const translators[] = { &zel::gui::qtTranslator, &zel::gui::appTranslator,
                                               &zel::gui::embeddedTranslator };
    for (const QTranslator* t : translators) {
        EXPECT_TRUE(t->isEmpty());
        // A parent would delete the translator along with itself, which must not happen to an
        // object with static storage.
        EXPECT_EQ(t->parent(), nullptr);
    }
    EXPECT_TRUE(zel::gui::colorPalettes.isEmpty());
    // Equal addresses mean that both names reach one registry, so a palette added through one is
    // seen through the other.
    EXPECT_EQ(&zel::gui::sColorPalettes, &zel::gui::colorPalettes);

    const ColorPalette record;
    EXPECT_EQ(record.noDataColor, QColor(Qt::red));
    EXPECT_EQ(record.noIftColor, QColor(Qt::yellow));
    EXPECT_EQ(record.filteredColor, QColor(Qt::black));
    EXPECT_FALSE(record.builtIn);
}

QGradientStops blackToWhite()
{
    return { { 0.0, black }, { 1.0, white } };
}

TEST(RescaleGradientStops, PlainRamp)
{
    struct Case
    {
        // The positions to which 0 and 1 of the ramp move. The result covers 0 to 1 only, so a
        // range reaching beyond that is cut: with -1 to 1, position 0 falls halfway up the ramp,
        // at 127.5, which becomes 127.
        double start, end;
        QGradientStops expected;
    };
    const Case cases[] = {
        { 0, 1, blackToWhite() },
        { 0.25, 0.75, { { 0.25, black }, { 0.75, white } } },
        // The colour at the cut is truncated, not rounded.
        { -1, 1, { { 0.0, QColor(127, 127, 127) }, { 1.0, white } } },
        { 0, 2, { { 0.0, black }, { 1.0, QColor(127, 127, 127) } } },
        // Wholly above or below the range: one colour, the last stop's.
        { 2, 3, { { 0.0, white }, { 1.0, white } } },
        { -3, -2, { { 0.0, white }, { 1.0, white } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.end);
        EXPECT_EQ(rescaleGradientStops(blackToWhite(), c.start, c.end, false), c.expected);
    }
}

TEST(RescaleGradientStops, MirroredRamp)
{
    const QGradientStops mirrored = rescaleGradientStops(blackToWhite(), 0, 1, true);
    // Stops the test on a short result, because first() and last() below need a list that is not
    // empty.
    ASSERT_GE(mirrored.size(), 3);
    EXPECT_EQ(mirrored.first(), QGradientStop(0.0, white));
    EXPECT_EQ(mirrored.last(), QGradientStop(1.0, white));
    EXPECT_TRUE(mirrored.contains(QGradientStop(0.5, black)));
    // Only the positions are restricted, not the number of stops, so the middle stop may appear
    // twice where the two halves meet.
    for (const QGradientStop& stop : mirrored)
        EXPECT_TRUE(stop.first == 0.0 || stop.first == 0.5 || stop.first == 1.0) << stop.first;

    // Equal end colours: the ramp is taken as symmetric and not reflected;
    // only its right half is mapped and mirrored.
    const QGradientStops symmetric = { { 0.0, white }, { 0.5, black }, { 1.0, white } };
    // The middle stop belongs to the right half and to its mirror image, which is why black
    // appears twice at 0.5.
    EXPECT_EQ(rescaleGradientStops(symmetric, 0, 1, true),
        QGradientStops({ { 0.0, white }, { 0.5, black }, { 0.5, black }, { 1.0, white } }));
    // The cyan stop at 0.25 lies in the left half, which is not used. Only white at 1.0 remains,
    // and its mirror image gives white at 0.0.
    const QGradientStops leftOnly = { { 0.0, white }, { 0.25, cyan }, { 1.0, white } };
    EXPECT_EQ(rescaleGradientStops(leftOnly, 0, 1, true), QGradientStops({ { 0.0, white }, { 1.0, white } }));

    // Beyond the range: the middle stop's colour when start is at least 1.
    const QGradientStops three = { { 0.0, black }, { 0.5, cyan }, { 1.0, white } };
    EXPECT_EQ(rescaleGradientStops(three, 2, 3, true), QGradientStops({ { 0.0, cyan }, { 1.0, cyan } }));
}

TEST(RescaleGradientStops, DegenerateRamps)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (bool mirrored : {false, true}) {
        // With infinite bounds the test asks nothing of the positions or the exact colours, only
        // that each returned colour is valid and opaque.
        for (const QGradientStop& stop : rescaleGradientStops(blackToWhite(), -inf, inf, mirrored)) {
            EXPECT_TRUE(stop.second.isValid());
            EXPECT_EQ(stop.second.alpha(), 255);
        }
    }
    for (bool mirrored : { false, true }) {
        EXPECT_TRUE(rescaleGradientStops({}, 0, 1, mirrored).isEmpty());
        EXPECT_TRUE(rescaleGradientStops({}, -5, 7, mirrored).isEmpty());
        // A ramp without extent gives its last colour over the whole range.
        EXPECT_EQ(rescaleGradientStops({ { 0.3, cyan } }, 0, 1, mirrored),
            QGradientStops({ { 0.0, cyan }, { 1.0, cyan } }));
        // Two stops at the same position leave no width to interpolate over; the later one, cyan,
        // wins over black.
        EXPECT_EQ(rescaleGradientStops({ { 0.3, black }, { 0.3, cyan } }, 0, 1, mirrored),
            QGradientStops({ { 0.0, cyan }, { 1.0, cyan } }));
    }
}

} // namespace
