/*
 * Checks how ExtendedHeaderView paints and sizes a horizontal header, by capturing the draw
 * requests that reach the application style rather than comparing pixels. The fixture installs the
 * recording style, puts the header on a table and fills a model whose display role holds the
 * section labels and whose user role holds the group names. The tests shape the columns, render
 * the header into an image and then read the recorded cells, so a recording is meaningful only
 * after a paint.
 */
#include "echoplanR7/annotations/extendedheaderview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTableView>

namespace {

// The application style, recording every header cell it is asked to draw.
class RecordingStyle : public QProxyStyle
{
public:
    // One draw request, copied by value because the style option need not outlive the draw call. A
    // negative section marks a band cell; real sections count from 0.
    struct Cell
    {
        QRect rect;
        int section;
        QString text;
        QStyleOptionHeader::SectionPosition position;
    };

    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_Header) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option))
                mCells.push_back({ header->rect, header->section, header->text, header->position });
        } else if (element == CE_HeaderEmptyArea) {
            mEmptyAreas.push_back(option->rect);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const in QStyle, yet has to record.
    mutable std::vector<Cell> mCells;
    mutable std::vector<QRect> mEmptyAreas;
};

class ExtendedHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QApplication takes ownership of the style, so the fixture doesn't delete it. The pointer
        // is valid until TearDown sets another style, which destroys this one.
        mStyle = new RecordingStyle;
        QApplication::setStyle(mStyle);
        mTable.setHorizontalHeader(mHeader);
        mHeader->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        mTable.setModel(&mModel);
        mTable.resize(600, 200);
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion"))); }

    void setGroups(const QStringList& groups)
    {
        // The columns come first: QStandardItemModel refuses header data for a section it doesn't
        // have.
        mModel.setColumnCount(groups.size());
        for (int i = 0; i < groups.size(); ++i) {
            mModel.setHeaderData(i, Qt::Horizontal, QStringLiteral("C%1").arg(i), Qt::DisplayRole);
            mModel.setHeaderData(i, Qt::Horizontal, groups[i], Qt::UserRole);
        }
    }

    // Paints the header once into an image; the cells drawn.
    void paint()
    {
        mTable.show();
        mHeader->resize(mHeader->sizeHint().width() + 200, mHeader->sizeHint().height());
        // Drops whatever showing, resizing or an earlier paint recorded, so that the counts
        // checked by the tests belong to the one render below.
        mStyle->mCells.clear();
        mStyle->mEmptyAreas.clear();
        QImage image(mHeader->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        mHeader->render(&image);
    }

    // Keeps the drawing order, which the first test relies on when it compares band cells by index
    // from left to right.
    std::vector<RecordingStyle::Cell> cells(bool band) const
    {
        std::vector<RecordingStyle::Cell> found;
        for (const auto& cell : mStyle->mCells)
            if ((cell.section < 0) == band)
                found.push_back(cell);
        return found;
    }

    RecordingStyle* mStyle = nullptr;
    QStandardItemModel mModel;
    QTableView mTable;
    // Must stay declared after mTable, its parent, since members are initialised in declaration
    // order.
    ExtendedHeaderView* mHeader = new ExtendedHeaderView(&mTable);
};

TEST_F(ExtendedHeaderTest, RunsOfOneGroupShareABandCellOverTheHalvedSections)
{
    setGroups({ "A", "A", "B", "", "" });
    // The widths are 40, 50, 60, 70 and 80, so the sections start at 0, 40, 90, 150 and 220.
    // Distinct widths make a band that covers the wrong sections visible.
    for (int i = 0; i < 5; ++i)
        mHeader->resizeSection(i, 40 + 10 * i);
    paint();
    const int height = mHeader->viewport()->height();
    // Both halves include this row: with a height of 48 it is 23, the band covers rows 0 to 23 and
    // the sections 23 to 47.
    const int mid = (height - 1) / 2;

    const auto band = cells(true);
    ASSERT_EQ(band.size(), 3u);
    // QRect::right() is the last pixel inside, hence the -1. Run "A" covers sections 0 and 1 and
    // ends at 89; its first section alone would give Beginning. The two sections without a group
    // form a run too, with an empty text.
    const struct
    {
        const char* text;
        int left;
        int right;
        QStyleOptionHeader::SectionPosition position;
    } expected[] = {
        // The position is that of the run's last section.
        { "A", 0, 40 + 50 - 1, QStyleOptionHeader::Middle },
        { "B", 90, 90 + 60 - 1, QStyleOptionHeader::Middle },
        { "", 150, 150 + 70 + 80 - 1, QStyleOptionHeader::End },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(band[i].text, QString::fromLatin1(expected[i].text));
        EXPECT_EQ(band[i].rect.left(), expected[i].left);
        EXPECT_EQ(band[i].rect.right(), expected[i].right);
        EXPECT_EQ(band[i].position, expected[i].position);
        // The upper half, halved once.
        EXPECT_EQ(band[i].rect.top(), 0);
        EXPECT_EQ(band[i].rect.bottom(), mid);
    }
    const auto sections = cells(false);
    ASSERT_EQ(sections.size(), 5u);
    for (const auto& section : sections) {
        SCOPED_TRACE(section.section);
        EXPECT_EQ(section.rect.top(), mid);
        EXPECT_EQ(section.rect.bottom(), height - 1);
        EXPECT_EQ(section.text, QStringLiteral("C%1").arg(section.section));
    }
    // What is not a header cell keeps its whole rectangle.
    ASSERT_FALSE(mStyle->mEmptyAreas.empty());
    EXPECT_EQ(mStyle->mEmptyAreas.front().height(), height);
}

TEST_F(ExtendedHeaderTest, SizeHintIsTallerAndLongGroupsAreElided)
{
    // The reference is a stock header with the same font and a single unlabelled column, so the
    // only difference left is the 25 pixels of added height.
    QHeaderView plain(Qt::Horizontal);
    plain.setFont(mHeader->font());
    QStandardItemModel model(1, 1);
    plain.setModel(&model);
    mModel.setColumnCount(1);
    EXPECT_EQ(mHeader->sizeHint().height(), plain.sizeHint().height() + 25);
    EXPECT_EQ(mHeader->sizeHint().width(), plain.sizeHint().width());

    const QString longText = QStringLiteral("A group text far wider than its column");
    setGroups({ longText });
    mHeader->resizeSection(0, 60);
    mHeader->setTextElideMode(Qt::ElideRight);
    paint();
    auto band = cells(true);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].position, QStyleOptionHeader::OnlyOneSection);
    // The text gets the section width less 4 pixels, here 56.
    EXPECT_EQ(band[0].text, mHeader->fontMetrics().elidedText(longText, Qt::ElideRight, 60 - 4));
    EXPECT_NE(band[0].text, longText);

    mHeader->setTextElideMode(Qt::ElideNone);
    paint();
    band = cells(true);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].text, longText);
}

// Differs from sections without a group, which still get a band cell with an empty text.
TEST_F(ExtendedHeaderTest, AHeaderWithoutSectionsPaintsNoBand)
{
    mModel.setColumnCount(0);
    paint();
    EXPECT_TRUE(cells(true).empty());
}

} // namespace
