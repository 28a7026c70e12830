/*
 * Builds a transparent column of dots and texts, keeping each source text beside its label so that
 * the language can change later. Entry k has the same index in both lists and in the grid rows, so
 * entries must be added and cleared together.
 */
#include "i3d/legendbox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace zel::i3d {

LegendBox::LegendBox(QWidget* parent) : QWidget(parent), mGrid(new QGridLayout)
{
    setLayout(mGrid);
    QPalette p = palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(Qt::transparent), Qt::SolidPattern));
    setPalette(p);
    mGrid->setSpacing(1);
    mGrid->setContentsMargins(2, 2, 2, 2);
}

LegendBox::~LegendBox() = default;

QString LegendBox::translated(const QString& text)
{
    return QCoreApplication::translate("InspectionBox", text.toUtf8().constData());
}

void LegendBox::addEntry(const QString& text, const QString& colour)
{
    mSourceTexts.append(text);
    const int row = mSourceTexts.size() - 1;
    auto* dot = new QLabel;
    dot->setPixmap(QPixmap(QStringLiteral(":/images/circle_") + colour + QStringLiteral(".png")));
    auto* label = new QLabel;
    label->setText(translated(mSourceTexts.at(row)));
    mTextLabels.append(label);
    mGrid->addWidget(dot, row, 0);
    mGrid->addWidget(label, row, 1);
}

void LegendBox::clear()
{
    const QList<QWidget*> children = findChildren<QWidget*>();
    // The grid is a layout, not a widget, so it survives and takes new entries.
    for (QWidget* child : children)
        delete child;
    mTextLabels.clear();
    mSourceTexts.clear();
}

void LegendBox::setTextDark(bool dark)
{
    const QString sheet = dark ? QStringLiteral("QLabel { color : black; }") : QStringLiteral("QLabel { color : white; }");
    // Reaches just the labels present now; entries added later need another call.
    for (QLabel* label : qAsConst(mTextLabels))
        label->setStyleSheet(sheet);
}

void LegendBox::retranslate()
{
    // Starts from the source text, since a translated one would no longer match its key.
    for (int k = 0; k < mSourceTexts.size(); ++k)
        mTextLabels.at(k)->setText(translated(mSourceTexts.at(k)));
}

void LegendBox::paintEvent(QPaintEvent*) {}

} // namespace zel::i3d
