/*
 * Builds a pane placeholder with a logo above a hint in small italics, both centred, and records
 * the class names of the item and its container.
 */
#include "echoplanR7/items/layoutitemdefault.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

LayoutItemDefault::LayoutItemDefault(QWidget* parent)
    : LayoutItem(parent)
{
    auto* layout = new QVBoxLayout(this);
    mHint = new QLabel(tr("Drag-and-drop view here ..."), this);
    mHint->setAlignment(Qt::AlignCenter);
    mHint->setWordWrap(true);
    mHint->setPalette(QApplication::palette());
    QFont font = mHint->font();
    font.setItalic(true);
    // A font sized in pixels reports -1 points and keeps its size; a 9 point font becomes 8. The
    // test also keeps the new size above zero.
    if (font.pointSizeF() > 1)
        font.setPointSizeF(font.pointSizeF() - 1);
    mHint->setFont(font);
    mLogo = new QLabel(this);
    mLogo->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
    mLogo->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(mLogo);
    layout->addWidget(mHint);
    layout->addStretch();
    mClassName = QStringLiteral("LayoutItemDefault");
    mContainerClassName = QStringLiteral("LayoutFrame");
}

LayoutItemDefault::~LayoutItemDefault() = default;
