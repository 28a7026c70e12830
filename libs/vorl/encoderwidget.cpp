/*
 * Lets the user move up to two encoder positions that live as atomics in a device, reached through
 * shared pointers that are null for an unbound axis. Each axis has a slider and a spin box that
 * mirror each other, and the spin box alone passes changes on to the device. In the other
 * direction sync() loads the bound positions into the spin boxes, and the sliders follow through
 * their signals. The pointers are read under positionMutex() in both directions. The window's
 * place and minimised state are kept in QSettings between runs.
 */
#include "vorl/encoderwidget.h"

#include "vorl/encoderwidgetcontroller.h"

#include <QGridLayout>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QRecursiveMutex>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

namespace zel {
namespace vorl {
namespace emu {

namespace {
const char* const PosKey = "vorl/emu/encoderwidget/pos";
const char* const MinKey = "vorl/emu/encoderwidget/min";
// In micrometres, so an axis reaches just under 10 metres to either side of zero.
constexpr int PositionLimit = 9999999;

QSlider* makeSlider(QWidget* parent, const char* name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    // The spin box's range: a narrower slider would clamp a preset and
    // write the clamped value back into the device.
    slider->setRange(-PositionLimit, PositionLimit);
    slider->setSingleStep(100);
    slider->setPageStep(1000);
    return slider;
}

QSpinBox* makeSpin(QWidget* parent, const char* name)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setSuffix(QString::fromUtf8("\xC2\xB5m"));
    spin->setRange(-PositionLimit, PositionLimit);
    spin->setSingleStep(100);
    return spin;
}

// The caller must hold positionMutex(), or the device could unbind the position between the test
// and the load. An unbound axis is greyed out but keeps its last number.
void showAxis(std::atomic<qint32>* position, QSlider* slider, QSpinBox* spin)
{
    slider->setEnabled(position != nullptr);
    spin->setEnabled(position != nullptr);
    if (position)
        spin->setValue(position->load());
}
} // namespace

EncoderWidget::EncoderWidget(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("zel__vorl__emu__EncoderWidget"));
    resize(757, 159);
    setWindowTitle(QStringLiteral("VORL emu encoder positions"));
    setWindowFilePath(QString());
    setWindowFlags(windowFlags() | Qt::Tool);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* scanLabel = new QLabel(QStringLiteral("scan axis"), this);
    scanLabel->setObjectName(QStringLiteral("scanLabel"));
    auto* indexLabel = new QLabel(QStringLiteral("index axis"), this);
    indexLabel->setObjectName(QStringLiteral("indexLabel"));
    mScanSlider = makeSlider(this, "scanSlider");
    mScanSpin = makeSpin(this, "scanSpin");
    mIndexSlider = makeSlider(this, "indexSlider");
    mIndexSpin = makeSpin(this, "indexSpin");
    auto* trig = new QPushButton(QStringLiteral("trig"), this);
    trig->setObjectName(QStringLiteral("trigButton"));
    scanLabel->setBuddy(mScanSlider);
    indexLabel->setBuddy(mIndexSlider);
    grid->addWidget(scanLabel, 0, 0);
    grid->addWidget(mScanSlider, 0, 2);
    grid->addWidget(mScanSpin, 0, 3);
    grid->addWidget(indexLabel, 1, 0);
    grid->addWidget(mIndexSlider, 1, 2);
    grid->addWidget(mIndexSpin, 1, 3);
    grid->addWidget(trig, 2, 2);

    // The two-way links end by themselves, because setValue() signals only a real change: a slider
    // moved to 300 sets the spin box to 300, which finds the slider already there.
    connect(mScanSlider, &QSlider::valueChanged, mScanSpin, &QSpinBox::setValue);
    connect(mScanSpin, qOverload<int>(&QSpinBox::valueChanged), mScanSlider, &QSlider::setValue);
    connect(mIndexSlider, &QSlider::valueChanged, mIndexSpin, &QSpinBox::setValue);
    connect(mIndexSpin, qOverload<int>(&QSpinBox::valueChanged), mIndexSlider, &QSlider::setValue);
    connect(mScanSpin, qOverload<int>(&QSpinBox::valueChanged), this, &EncoderWidget::setScanAxis);
    connect(mIndexSpin, qOverload<int>(&QSpinBox::valueChanged), this, &EncoderWidget::setIndexAxis);

    QSettings settings;
    // Without a saved place the controller puts the window beside the
    // program's window rather than at (0, 0) over its menus.
    if (settings.contains(QLatin1String(PosKey)))
        move(settings.value(QLatin1String(PosKey)).toPoint());
    if (settings.value(QLatin1String(MinKey), false).toBool())
        showMinimized();
    // Comes after the connections: only the spin boxes are set, so the sliders need the links to
    // follow.
    sync();
}

void EncoderWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Kept as the user leaves it: the program may end with the window still
    // open, after the application that could destroy it is gone.
    if (isVisible())
        QSettings().setValue(QLatin1String(PosKey), pos());
}

// The minimised state is saved only here, while the position is also saved on moves.
EncoderWidget::~EncoderWidget()
{
    QSettings settings;
    settings.setValue(QLatin1String(PosKey), pos());
    settings.setValue(QLatin1String(MinKey), isMinimized());
}

void EncoderWidget::sync()
{
    // The mutex has to be recursive: a changed spin box calls setScanAxis() or setIndexAxis()
    // directly from within this call, and they lock it again.
    QMutexLocker lock(&positionMutex());
    showAxis(scanAxisPosition(), mScanSlider, mScanSpin);
    showAxis(indexAxisPosition(), mIndexSlider, mIndexSpin);
}

void EncoderWidget::setScanAxis(int value)
{
    // Held over both the test and the store, as a device clears the pointer under this mutex
    // before its position goes away.
    QMutexLocker lock(&positionMutex());
    if (scanAxisPosition())
        scanAxisPosition()->store(value);
}

void EncoderWidget::setIndexAxis(int value)
{
    QMutexLocker lock(&positionMutex());
    if (indexAxisPosition())
        indexAxisPosition()->store(value);
}

} // namespace emu
} // namespace vorl
} // namespace zel
