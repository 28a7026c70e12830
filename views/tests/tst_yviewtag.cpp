// The view tags: texts and sizes of value tags, the highlight of the current
// flag, the colours of the indicators, the fallbacks once the leaf is gone,
// and the typed constructors following their leaves.
#include "framefixture.h"

#include "views/class/frame/yviewtag.h"

#include "paramsys/leaft.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <memory>

namespace frametest {
namespace {

using Status = enums::CalibrationStatus;
using StatusValue = Status::Value;
using Flag = BaseType<bool>;
using Text = BaseType<QString>;

// An index leaf shown with two decimals.
class PreciseIndex : public param::LeafT<datatype::IntegerIndex>
{
public:
    using LeafT::LeafT;
    // Changes the text but not the tag's width: 3 is shown as 3.00 in a tag measured for three
    // digits.
    int precision() const override { return 2; }
};

// A length leaf whose validity the test decides.
class CheckedLength : public param::LeafT<datatype::Length>
{
public:
    using LeafT::LeafT;
    // A plain field, so changing it notifies nobody; a tag sees it when it next asks isValid().
    bool valid = true;
    bool isValid(QString&) const override { return valid; }
};

// A length leaf that fails to read when told to.
class FailingLength : public param::LeafT<datatype::Length>
{
public:
    using LeafT::LeafT;
    bool fail = false;
    datatype::Length value() const override
    {
        // Throws from the read itself, so each caller of value() meets the exception until fail is
        // cleared.
        if (fail)
            throw Exception(QStringLiteral("unreadable"), Exception::SeverityError);
        return LeafT::value();
    }
};

// A status leaf that may hold any number, 7 included.
class AnyStatus : public param::LeafT<StatusValue>
{
public:
    using LeafT::LeafT;
    int shown = 0;
    // The stored value is bypassed. Assigning shown needs no transaction and sends no
    // notification, so a test has to call the tag's slot itself.
    StatusValue value() const override { return StatusValue(shown); }
};

class ViewTagTest : public FrameFixture
{
protected:
    void TearDown() override
    {
        // The tags follow leaves of the fixture, so they go before the base class takes down what
        // it set up.
        mTags.clear();
        FrameFixture::TearDown();
    }

    // The transaction ends on return, but the tags take the new value from a queued call: call
    // settle() before looking at them.
    template <class T> static void set(param::LeafT<T>* leaf, const T& value)
    {
        Transaction guard;
        leaf->setValue(value);
    }
    // The tag has no parent widget; mTags owns it, and the returned pointer is good until
    // TearDown(). The argument types are deduced, so a missing flag leaf is passed as a null
    // pointer cast to its type, which picks the constructor.
    template <class... A> YViewTag* tag(A... args)
    {
        mTags.push_back(std::make_unique<YViewTag>(nullptr, args...));
        return mTags.back().get();
    }
    static void settle()
    {
        // Several rounds, so that events posted while others are handled get their turn as well.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::vector<std::unique_ptr<YViewTag>> mTags;
};

TEST_F(ViewTagTest, ValueTagsShowLabelValueAndUnitInAWidthTakenFromTheirSample)
{
    const QFontMetrics& metrics = YViewTag::valueMetrics();
    // The measured fonts are installed, not replaced.
    EXPECT_EQ(QFontInfo(YViewTag::valueFont()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(YViewTag::indicatorFont()).family(), QStringLiteral("DejaVu Sans"));

    auto* length = make<CheckedLength>("length", datatype::Length(12.5));
    YViewTag* min = tag(QStringLiteral(" Min"), length, static_cast<YViewTag::FlagLeaf*>(nullptr));
    EXPECT_EQ(min->displayText(), QStringLiteral(" Min: 12.50mm"));
    // The width comes from a sample with zeros for digits, not from the value, so a tag does not
    // change size as its reading changes.
    EXPECT_EQ(min->width(), metrics.horizontalAdvance(QStringLiteral(" Min: 000.00mm")));
    EXPECT_EQ(min->height(), metrics.height());
    length->valid = false;
    // No events run in between: validity is read when the text is asked for, unlike a new value,
    // which shows after settle(). An invalid reading keeps its label and unit.
    EXPECT_EQ(min->displayText(), QStringLiteral(" Min: --mm"));
    length->valid = true;
    // A reading that rounds to zero has no sign.
    for (const double small : {-0.001, -0.0}) {
        set(static_cast<param::LeafT<datatype::Length>*>(length), datatype::Length(small));
        settle();
        EXPECT_EQ(min->displayText(), QStringLiteral(" Min: 0.00mm")) << small;
    }
    set(static_cast<param::LeafT<datatype::Length>*>(length), datatype::Length(-0.006));
    settle();
    // The sign is decided after rounding: -0.006 becomes -0.01 and keeps it, while -0.001 above
    // becomes 0.00 and loses it.
    EXPECT_EQ(min->displayText(), QStringLiteral(" Min: -0.01mm"));

    // A longer value is cut: the tag keeps its width.
    const int width = min->width();
    set(static_cast<param::LeafT<datatype::Length>*>(length), datatype::Length(123456.75));
    settle();
    EXPECT_EQ(min->displayText(), QStringLiteral(" Min: 123456.75mm"));
    EXPECT_EQ(min->width(), width);
    // Proves that the value really is wider than the tag, without which the equal widths above
    // would say nothing.
    EXPECT_GT(metrics.horizontalAdvance(min->displayText()), width);

    auto* frames = make<param::LeafT<datatype::IntegerIndex>>("frames", datatype::IntegerIndex(3));
    EXPECT_EQ(tag(QStringLiteral("# FL"), frames, static_cast<YViewTag::FlagLeaf*>(nullptr))->displayText(),
        QStringLiteral("# FL: 3"));
    auto* precise = make<PreciseIndex>("precise", datatype::IntegerIndex(3));
    YViewTag* hundredths = tag(QString(), precise, static_cast<YViewTag::FlagLeaf*>(nullptr));
    EXPECT_EQ(hundredths->displayText(), QStringLiteral("3.00"));
    // The sample of an index is three digits whatever its precision, and an empty label adds
    // neither text nor colon.
    EXPECT_EQ(hundredths->width(), metrics.horizontalAdvance(QStringLiteral("000")));

    auto* gain = make<param::LeafT<Text>>("gain", Text(QStringLiteral("40.0 dB")));
    YViewTag* text = tag(QString(), gain);
    EXPECT_EQ(text->displayText(), QStringLiteral("40.0 dB"));
    // A text leaf has no number format to measure, so its sample is ten zeros.
    EXPECT_EQ(text->width(), metrics.horizontalAdvance(QStringLiteral("0000000000")));
}

TEST_F(ViewTagTest, TheCurrentFlagSwitchesTheHighlight)
{
    auto* value = make<param::LeafT<datatype::Length>>("value", datatype::Length(8.0));
    auto* current = make<param::LeafT<Flag>>("current", Flag(true));
    YViewTag* cur = tag(QStringLiteral(" Cur"), value, current);
    // The picture is searched for the colour, so the check does not depend on where the highlight
    // is drawn.
    EXPECT_TRUE(contains(cur->grab().toImage(), YViewTag::highlightColor()));
    set(current, Flag(false));
    settle();
    const QImage plain = cur->grab().toImage();
    EXPECT_FALSE(contains(plain, YViewTag::highlightColor()));
    EXPECT_TRUE(contains(plain, cur->palette().color(QPalette::Active, QPalette::Text)));
}

TEST_F(ViewTagTest, IndicatorsColourTheirBoxByStatusOrFlag)
{
    const QColor text = QPalette().color(QPalette::Active, QPalette::Text);
    const QColor window = QPalette().color(QPalette::Active, QPalette::Window);
    struct Case
    {
        int status;
        QColor pen;
        QColor fill;
    };
    const Case cases[] = {
        {Status::Partial, Qt::white, Qt::darkRed},
        {Status::Failure, Qt::white, Qt::darkRed},
        {Status::Accepted, Qt::white, YViewTag::greenColor()},
        {Status::None, text, window},
        {7, text, window},
    };
    auto* status = make<AnyStatus>("status");
    // The cast to the base leaf type makes tag() deduce a type that the status constructor takes.
    YViewTag* vel = tag(QStringLiteral("Vel"), static_cast<YViewTag::StatusLeaf*>(status));
    // An indicator is as wide as its label plus 3 pixels, and all statuses share that size.
    EXPECT_EQ(vel->width(), YViewTag::indicatorMetrics().horizontalAdvance(QStringLiteral("Vel")) + 3);
    EXPECT_EQ(vel->height(), YViewTag::tagHeight());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        status->shown = c.status;
        // Stands in for the notification that assigning shown does not send.
        vel->slotValueHasChanged();
        const QImage image = vel->grab().toImage();
        // The fill is read at one point, half way across the second pixel row, near the box's top
        // edge; the pen is looked for in the whole picture. Status 7 has no named value here and
        // must look like None.
        EXPECT_EQ(image.pixelColor(image.width() / 2, 1).rgb(), c.fill.rgb());
        EXPECT_TRUE(contains(image, c.pen));
        EXPECT_EQ(vel->displayText(), QStringLiteral("Vel"));
    }

    auto* on = make<param::LeafT<Flag>>("on", Flag(true));
    YViewTag* sync = tag(QStringLiteral("Sync"), on, static_cast<YViewTag::FlagLeaf*>(nullptr));
    QImage image = sync->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() / 2, 1).rgb(), YViewTag::greenColor().rgb());
    set(on, Flag(false));
    settle();
    image = sync->grab().toImage();
    // An unset flag gives a black box, not the window colour that an indicator without a status
    // gets.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 1).rgb(), QColor(Qt::black).rgb());
}

TEST_F(ViewTagTest, TagsWhoseLeafIsGoneFallBackToTheirLabel)
{
    auto* status = make<param::LeafT<StatusValue>>("status");
    auto* max = make<param::LeafT<datatype::Length>>("max", datatype::Length(4.0));
    YViewTag* vel = tag(QStringLiteral("Vel"), status);
    YViewTag* maxTag = tag(QStringLiteral(" Max"), max, static_cast<YViewTag::FlagLeaf*>(nullptr));
    const QSize size = vel->size();
    {
        Transaction guard;
        // The leaves are deleted inside a transaction while both tags still refer to them, so the
        // tags must notice the loss themselves.
        delete status;
        delete max;
    }
    // Without its leaf the indicator takes the general form, label, colon and value, with the
    // label again as the value. The length tag has an empty value, so its text ends after the
    // colon and space.
    EXPECT_EQ(vel->displayText(), QStringLiteral("Vel: Vel"));
    EXPECT_EQ(maxTag->displayText(), QStringLiteral(" Max: "));
    EXPECT_EQ(vel->size(), size);
    vel->grab(); // paints without a leaf
}

TEST_F(ViewTagTest, AFailingReadIsLoggedAndTheTagGoesOn)
{
    auto* length = make<FailingLength>("length", datatype::Length(2.0));
    YViewTag* tagged = tag(QStringLiteral(" Min"), length, static_cast<YViewTag::FlagLeaf*>(nullptr));
    length->fail = true;
    // Both calls run inside the capture, so the count of one also shows that painting after the
    // failed read logs nothing more.
    const std::string log = stderrOf([&] {
        tagged->slotValueHasChanged();
        tagged->grab();
    });
    EXPECT_EQ(occurrences(log, "Failed in YViewTag::slotValueHasChanged  : unreadable"), 1) << log;
    length->fail = false;
    // No notification comes between: the tag recovers as soon as the leaf can be read.
    EXPECT_EQ(tagged->displayText(), QStringLiteral(" Min: 2.00mm"));
}

TEST_F(ViewTagTest, TheTypedConstructorsShowAndFollowTheirLeaves)
{
    auto* index = make<param::LeafT<datatype::IntegerIndex>>("index", datatype::IntegerIndex(2));
    auto* travel = make<param::LeafT<datatype::TravelLength>>("travel", datatype::TravelLength(1.5));
    auto* angle = make<param::LeafT<datatype::Angle>>("angle", datatype::Angle(30.0));
    auto* current = make<param::LeafT<Flag>>("current");
    YViewTag* indexTag = tag(QStringLiteral("# FL"), index, current);
    YViewTag* travelTag = tag(QStringLiteral(" Cur"), travel, current);
    YViewTag* angleTag = tag(QStringLiteral(" Ang"), angle, static_cast<YViewTag::FlagLeaf*>(nullptr));
    // At once, before any notification.
    EXPECT_EQ(indexTag->displayText(), QStringLiteral("# FL: 2"));
    EXPECT_EQ(travelTag->displayText(), QStringLiteral(" Cur: 1.50mm"));
    EXPECT_EQ(angleTag->displayText(), QStringLiteral(" Ang: 30.00°"));

    set(index, datatype::IntegerIndex(7));
    set(travel, datatype::TravelLength(2.25));
    set(angle, datatype::Angle(-45.0));
    // The transaction is over, yet the old text stands until the event loop delivers the update.
    EXPECT_EQ(indexTag->displayText(), QStringLiteral("# FL: 2")); // queued
    settle();
    EXPECT_EQ(indexTag->displayText(), QStringLiteral("# FL: 7"));
    EXPECT_EQ(travelTag->displayText(), QStringLiteral(" Cur: 2.25mm"));
    EXPECT_EQ(angleTag->displayText(), QStringLiteral(" Ang: -45.00°"));
}

} // namespace
} // namespace frametest
