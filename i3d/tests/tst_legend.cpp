// The legend of the 3D boxes: rows, text colours, translation, and the dot
// images it shows.
#include "i3d/legendbox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QTranslator>

using zel::i3d::LegendBox;

namespace {

// A translator of the legend's context that answers from a table.
class TableTranslator : public QTranslator
{
public:
    // Takes the table by value and moves it, so the translator owns its texts.
    explicit TableTranslator(QHash<QString, QString> table) : mTable(std::move(table)) {}
    // A QTranslator that has loaded no file counts as empty; this one answers from its table and
    // says so.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means no translation here, so Qt goes on to the next translator and in the
        // end to the source text. A text missing from the table gives the same result.
        if (qstrcmp(context, "InspectionBox") != 0)
            return QString();
        return mTable.value(QString::fromLatin1(source));
    }

private:
    QHash<QString, QString> mTable;
};

// Returns null for an empty cell and for a widget that is not a QLabel, so a test can assert on
// the label itself.
QLabel* labelAt(LegendBox& legend, int row, int column)
{
    QLayoutItem* item = legend.grid()->itemAtPosition(row, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

} // namespace

TEST(Legend, RowsHoldTheDotThenTheText)
{
    LegendBox legend;
    legend.addEntry(QStringLiteral("Part Datum"), QStringLiteral("yellow"));
    legend.addEntry(QStringLiteral("Units:mm"), QString());
    ASSERT_EQ(legend.entryCount(), 2);
    ASSERT_TRUE(labelAt(legend, 0, 0));
    // The default pixmap() returns a pointer in Qt 5; ReturnByValue gives an object that can be
    // tested with isNull().
    EXPECT_FALSE(labelAt(legend, 0, 0)->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(labelAt(legend, 0, 1)->text(), QStringLiteral("Part Datum"));
    EXPECT_TRUE(labelAt(legend, 1, 0)->pixmap(Qt::ReturnByValue).isNull()); // no dot, the text still stands
    EXPECT_EQ(labelAt(legend, 1, 1)->text(), QStringLiteral("Units:mm"));

    legend.clear();
    // No event loop runs in between, so the labels must be gone when clear() returns. Labels only
    // marked by deleteLater() would still be found.
    EXPECT_TRUE(legend.findChildren<QLabel*>().isEmpty());
    legend.addEntry(QStringLiteral("Probe"), QStringLiteral("green"));
    EXPECT_EQ(labelAt(legend, 0, 1)->text(), QStringLiteral("Probe"));
    // One dot label and one text label: the new entry starts again at row 0 and nothing of the old
    // rows is left.
    EXPECT_EQ(legend.findChildren<QLabel*>().size(), 2);
}

TEST(Legend, TextColoursAreStyleSheetsOfTheTextLabelsOnly)
{
    LegendBox legend;
    for (const char* text : {"a", "b", "c"})
        legend.addEntry(QString::fromLatin1(text), QStringLiteral("red"));
    const struct {
        bool dark;
        const char* sheet;
    } cases[] = {{true, "QLabel { color : black; }"}, {false, "QLabel { color : white; }"}};
    // The second pass runs on the same legend, so the exact match also shows that the new sheet
    // replaces the old one and is not appended to it.
    for (const auto& c : cases) {
        legend.setTextDark(c.dark);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(labelAt(legend, row, 1)->styleSheet(), QString::fromLatin1(c.sheet));
            EXPECT_TRUE(labelAt(legend, row, 0)->styleSheet().isEmpty());
        }
    }
}

TEST(Legend, RetranslatesFromTheSourceTexts)
{
    TableTranslator french({{"Part Datum", "Origine"}});
    // The second pair is a trap: translating the text on show, Origine, would give "wrong", while
    // translating the source text gives Bezug.
    TableTranslator german({{"Part Datum", "Bezug"}, {"Origine", "wrong"}});
    QCoreApplication::installTranslator(&french);
    LegendBox legend;
    legend.addEntry(QStringLiteral("Part Datum"), QStringLiteral("yellow"));
    EXPECT_EQ(labelAt(legend, 0, 1)->text(), QStringLiteral("Origine"));
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::installTranslator(&german);
    legend.retranslate();
    EXPECT_EQ(labelAt(legend, 0, 1)->text(), QStringLiteral("Bezug"));
    QCoreApplication::removeTranslator(&german);
    // With no translator installed the lookup falls back to the source text, which the legend must
    // therefore have kept.
    legend.retranslate();
    EXPECT_EQ(labelAt(legend, 0, 1)->text(), QStringLiteral("Part Datum"));
}

TEST(Legend, DotImagesAreTwelvePixelDiscsOnTransparent)
{
    const struct {
        const char* name;
        QRgb colour;
    } dots[] = {{"green", qRgb(0, 255, 0)}, {"yellow", qRgb(255, 255, 0)}, {"red", qRgb(255, 0, 0)}};
    for (const auto& dot : dots) {
        SCOPED_TRACE(dot.name);
        const QImage image(QStringLiteral(":/images/circle_") + QLatin1String(dot.name) + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(12, 12));
        // A disc does not reach the corners of its square, so they must be fully transparent.
        for (const QPoint& corner : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        // Twelve is even, so there is no exact middle; (6, 6) is one of the four pixels around it.
        const QRgb centre = image.pixel(6, 6);
        EXPECT_EQ(qAlpha(centre), 255);
        EXPECT_EQ(centre & 0xffffff, dot.colour & 0xffffff);
    }
}
