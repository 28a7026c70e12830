/*
 * Turns one parameter leaf into a painted label, with the size settled at set-up and the
 * appearance worked out again at each paint. The constructors and follow() build the adapter first
 * and then run init(), which connects the leaf's notifications and has setupTag() cache the value
 * and fix the size. After that a change notice only refreshes the cache or asks for a repaint.
 * Painting and displayText() both go through look(), so the reported text is the text drawn.
 */
#include "views/class/frame/yviewtag.h"

#include "enums/enumregistry.h"
#include "ylib/logexceptions.h"
#include "ylib/numbertext.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

bool isFlag(int type)
{
    return type == QMetaType::Bool;
}

// Both setupTag() and look() choose by this test, so the font and width set up for a tag match the
// way it is painted.
bool isIndicator(int type)
{
    return isFlag(type) || zel::enums::isRegistered(type);
}

} // namespace

// The adapter must exist before init() runs, because setupTag() reads the value, type and unit
// through it. There is no current flag here, so the pen keeps the palette's text colour.
YViewTag::YViewTag(QWidget* parent, const QString& label, TextLeaf* leaf)
    : QLabel(parent)
    , mValueParam(new YParamLeaf<zel::BaseType<QString>>(leaf))
{
    init(label, leaf, nullptr);
}

YViewTag::YViewTag(QWidget* parent, const QString& label, StatusLeaf* leaf)
    : QLabel(parent)
    , mValueParam(new YParamLeaf<zel::enums::CalibrationStatus::Value>(leaf))
{
    init(label, leaf, nullptr);
}

YViewTag::~YViewTag() = default;

void YViewTag::follow(const QString& label, StatusLeaf* leaf)
{
    // Must come before init() overwrites mValueLeaf, or the old leaf would go on triggering the
    // slot. The pointer is a QPointer, so it is null if the old leaf has already been destroyed.
    if (mValueLeaf)
        QObject::disconnect(mValueLeaf, nullptr, this, SLOT(slotValueHasChanged()));
    mValueParam.reset(new YParamLeaf<zel::enums::CalibrationStatus::Value>(leaf));
    init(label, leaf, nullptr);
    update();
}

void YViewTag::init(const QString& label, zel::param::Param* valueLeaf, zel::param::Param* currentLeaf)
{
    mLabel = label;
    mValue = QVariant();
    mValueLeaf = valueLeaf;
    mSize = QSize(-1, -1);
    if (valueLeaf)
        valueLeaf->connectAffectedTo(this, SLOT(slotValueHasChanged()));
    if (currentLeaf)
        currentLeaf->connectAffectedTo(this, SLOT(slotCurrentHasChanged()));
    setupTag();
}

const QFont& YViewTag::indicatorFont()
{
    static const QFont* font = new QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold, false);
    return *font;
}

const QFont& YViewTag::valueFont()
{
    static const QFont* font = new QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold, false);
    return *font;
}

// Font metrics need a running QGuiApplication, so the first call must come after the application
// object is created.
const QFontMetrics& YViewTag::indicatorMetrics()
{
    static const QFontMetrics* metrics = new QFontMetrics(indicatorFont());
    return *metrics;
}

const QFontMetrics& YViewTag::valueMetrics()
{
    static const QFontMetrics* metrics = new QFontMetrics(valueFont());
    return *metrics;
}

int YViewTag::tagHeight()
{
    static const int height = valueMetrics().height();
    return height;
}

QString YViewTag::labelPrefix() const
{
    return mLabel.isEmpty() ? QString() : QStringLiteral("%1: ").arg(mLabel);
}

void YViewTag::setupTag()
{
    // Indicators take the height of the value font too, although their own font is smaller, so
    // both kinds of tag line up in a row.
    mSize.setHeight(tagHeight());
    mValue = mValueParam->value();
    const int type = mValueParam->variantType();
    if (isIndicator(type)) {
        setFont(indicatorFont());
        setText(mLabel);
        mSize.setWidth(indicatorMetrics().horizontalAdvance(mLabel) + 3);
    } else {
        setFont(valueFont());
        // The width comes from a sample text, not from the present value, so the tag keeps its
        // size while the value changes. A double with label "A" and unit "mm" is measured as "A:
        // 000.00mm".
        QString sample;
        if (type == QMetaType::Double)
            sample = QStringLiteral("000.00%1").arg(mValueParam->unitString());
        else if (type == QMetaType::QString)
            sample = QStringLiteral("0000000000");
        else
            sample = QStringLiteral("000%1").arg(mValueParam->unitString());
        sample.prepend(labelPrefix());
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        mSize.setWidth(valueMetrics().horizontalAdvance(sample));
    }
    setFixedSize(mSize);
}

QSize YViewTag::sizeHint() const
{
    return mSize;
}

void YViewTag::slotValueHasChanged()
{
    zel::logger::logExceptions(QStringLiteral("YViewTag::slotValueHasChanged"), [this] {
        mValue = mValueParam->value();
        update();
    });
}

// Nothing is cached for the current flag: look() reads it afresh, so a repaint is enough.
void YViewTag::slotCurrentHasChanged()
{
    update();
}

void YViewTag::paintEvent(QPaintEvent*)
{
    zel::logger::logExceptions(QStringLiteral("YViewTag::paintEvent"), [this] { paintTag(); });
}

YViewTag::Look YViewTag::look()
{
    // Everything is read from the adapters here (each read holds the
    // parameter transaction briefly), so that painting holds nothing.
    Look look;
    const int type = mValueParam->variantType();
    look.pen = palette().color(QPalette::Active, QPalette::Text);
    if (isIndicator(type)) {
        look.indicator = true;
        look.text = mLabel;
        if (isFlag(type)) {
            look.fill = mValue.toBool() ? greenColor() : QColor(Qt::black);
        } else {
            using E = zel::enums::CalibrationStatus::E;
            // A value that does not hold the CalibrationStatus enum, such as another registered
            // enum, counts as 0 instead of being converted.
            const int status = mValue.userType() == qMetaTypeId<E>() ? int(mValue.value<E>()) : 0;
            if (status == zel::enums::CalibrationStatus::Partial || status == zel::enums::CalibrationStatus::Failure) {
                look.pen = Qt::white;
                look.fill = Qt::darkRed;
            } else if (status == zel::enums::CalibrationStatus::Accepted) {
                look.pen = Qt::white;
                look.fill = greenColor();
            } else {
                look.fill = palette().color(QPalette::Active, QPalette::Window);
            }
        }
        return look;
    }

    if (mCurrentParam && mCurrentParam->value().toBool())
        look.pen = highlightColor();
    const QString unit = mValueParam->unitString();
    if (mValueParam->isValid()) {
        // A negative precision is treated as no decimals.
        const int precision = qMax(0, mValueParam->precision());
        if (type == QMetaType::Double)
            look.text = zel::datatype::fixedText(mValue.toDouble(), precision) + unit;
        else if (type == QMetaType::Int)
            look.text = zel::datatype::fixedText(double(mValue.toInt()), precision) + unit;
        else if (type == QMetaType::QString)
            look.text = mValueParam->value().toString();
        else
            look.text = QLabel::text();
    } else {
        look.text = QStringLiteral("--") + unit;
    }
    look.text.prepend(labelPrefix());
    return look;
}

QString YViewTag::displayText()
{
    return look().text;
}

void YViewTag::paintTag()
{
    const Look shown = look();
    const QRect whole(0, 0, width(), height());
    QPainter painter(this);
    painter.setPen(shown.pen);
    if (!shown.indicator) {
        painter.drawText(whole, Qt::AlignLeft | Qt::AlignVCenter, shown.text);
        return;
    }
    const QBrush brush(shown.fill, Qt::SolidPattern);
    painter.fillRect(QRect(1, 1, whole.width() - 2, whole.height() - 2), brush);
    painter.setBrush(brush);
    // The outline is one pixel smaller than the tag because its pen also covers the end
    // coordinate: at width 40 it runs from 0 to 39, the last visible column.
    painter.drawRoundedRect(QRectF(0.0, 0.0, whole.width() - 1, whole.height() - 1), 2.0, 4.0, Qt::AbsoluteSize);
    painter.drawText(whole, Qt::AlignCenter, shown.text);
}

void YViewTag::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, even when the pointer has left it, so
    // the position test drops a click dragged off the tag. An empty handler is skipped, since
    // calling it would throw.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && mClickHandler)
        zel::logger::logExceptions(QStringLiteral("YViewTag::mouseReleaseEvent"), mClickHandler);
}
