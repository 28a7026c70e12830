/*
 * Builds the strip of grip, title and two flat buttons and turns clicks on it into two signals,
 * leaving it to the receiver to act on them. The maximise button and a double click both end in
 * signalMinMaxEvent; the bar keeps no maximised state, and only setMaximized changes the icon. A
 * close click disables its button before signalCloseEvent goes out, and enableCloseButton makes it
 * usable again.
 */
#include "echoplanR7/frames/layoutframemenubar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

LayoutFrameMenuBar::LayoutFrameMenuBar(QWidget* parent, const QString& objectName)
    : QWidget(parent)
{
    setObjectName(objectName);
    setFixedHeight(18);
    setFocusPolicy(Qt::ClickFocus);
    setPalette(QApplication::palette());
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grip = new QLabel(this);
    grip->setPixmap(QPixmap(QStringLiteral(":/images/undock.bmp")));
    layout->addWidget(grip, 0, Qt::AlignLeft);
    mTitle = new QLabel(this);
    mTitle->show();
    // The label passes the focus of a click on to the bar, so a click on the title and one on the
    // bare strip focus the same widget.
    mTitle->setFocusPolicy(Qt::ClickFocus);
    mTitle->setFocusProxy(this);
    layout->addWidget(mTitle, 0, Qt::AlignLeft);
    layout->addStretch();
    auto makeButton = [this, layout](const char* icon) {
        auto* button = new QPushButton(this);
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setFlat(true);
        button->setFocusPolicy(Qt::ClickFocus);
        button->setFixedSize(18, 18);
        layout->addWidget(button, 0, Qt::AlignRight);
        return button;
    };
    mMaximizeButton = makeButton(":/icons/maximizeItem.png");
    mCloseButton = makeButton(":/icons/closeItem.png");
    connect(mCloseButton, &QPushButton::clicked, this, &LayoutFrameMenuBar::closeButtonPressed);
    connect(mMaximizeButton, &QPushButton::clicked, this, &LayoutFrameMenuBar::minMaxButtonPressed);
    setLayout(layout);
    setAcceptDrops(false);
}

LayoutFrameMenuBar::~LayoutFrameMenuBar() = default;

void LayoutFrameMenuBar::setTitle(const QString& title)
{
    mTitle->setText(title);
}

QString LayoutFrameMenuBar::title() const
{
    return mTitle->text();
}

void LayoutFrameMenuBar::setHighlighted(bool highlighted)
{
    mHighlighted = highlighted;
    update();
}

void LayoutFrameMenuBar::enableCloseButton()
{
    mCloseButton->setDisabled(false);
}

void LayoutFrameMenuBar::setMaximized(bool maximized)
{
    mMaximizeButton->setIcon(
        QIcon(maximized ? QStringLiteral(":/icons/unmaximizeItem.png") : QStringLiteral(":/icons/maximizeItem.png")));
}

void LayoutFrameMenuBar::minMaxButtonPressed()
{
    // The click has just focused the button; the focus moves to the bar before the signal goes
    // out.
    setFocus(Qt::OtherFocusReason);
    emit signalMinMaxEvent();
}

void LayoutFrameMenuBar::closeButtonPressed()
{
    // Stays disabled while the close request is pending.
    mCloseButton->setDisabled(true);
    emit signalCloseEvent(false);
}

void LayoutFrameMenuBar::mouseDoubleClickEvent(QMouseEvent*)
{
    emit signalMinMaxEvent();
}

void LayoutFrameMenuBar::paintEvent(QPaintEvent*)
{
    // Runs from the bottom left corner to the top right: in a bar 300 wide, from (0, 18) to (300,
    // 0).
    QLinearGradient gradient(0, height(), width(), 0);
    gradient.setColorAt(0, QApplication::palette().brush(QPalette::Current, QPalette::Window).color());
    // setHighlighted only stores the flag and asks for a repaint, so the new colour shows at the
    // next paint event.
    gradient.setColorAt(1, mHighlighted ? Qt::blue : Qt::gray);
    QPainter painter(this);
    painter.setBrush(gradient);
    painter.drawRect(0, 0, width(), height());
}
