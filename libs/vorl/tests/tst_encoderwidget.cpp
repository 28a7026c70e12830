#include "vorl/emu.h"
#include "vorl/encoderwidget.h"
#include "vorl/encoderwidgetcontroller.h"
#include "vorltest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRecursiveMutex>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

using zel::vorl::Emu;
using zel::vorl::emu::EncoderWidget;
using zel::vorl::emu::EncoderWidgetController;

namespace {
int windowCount()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == QLatin1String("zel__vorl__emu__EncoderWidget") ? 1 : 0;
    return n;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

TEST(EncoderWidget, FollowsTheDeviceThatTriggersWithItsEnabledAxes)
{
    QSettings().clear();
    vorltest::DataDir data;
    data.writeRamp(8, 32, 3);
    {
        Emu device(QStringLiteral("emu-window"), QStringLiteral("mirel1664"));
        device.addScan(vorltest::scan(1, 16));
        device.setTrigMode(3);
        zel::vorl::EncoderConfig encoders;
        encoders.scanAxis.enabled = 1;
        encoders.scanAxis.trigEnabled = 1;
        encoders.scanAxis.resetPosition = 5000000; // beyond the old slider range
        encoders.indexAxis.resetPosition = 77;
        device.setEncoderConfig(encoders);

        for (int i = 0; i < 3; ++i) {
            device.beginTrig();
            settle();
            EncoderWidgetController::instance()->showWidget();
            EXPECT_EQ(windowCount(), 1);
            vorltest::stopAndRelease(device);
        }
        EncoderWidget* window = EncoderWidgetController::instance()->widget();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->windowFlags() & Qt::Tool);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("VORL emu encoder positions"));

        auto* scanSpin = window->findChild<QSpinBox*>(QStringLiteral("scanSpin"));
        auto* scanSlider = window->findChild<QSlider*>(QStringLiteral("scanSlider"));
        auto* indexSpin = window->findChild<QSpinBox*>(QStringLiteral("indexSpin"));
        auto* indexSlider = window->findChild<QSlider*>(QStringLiteral("indexSlider"));
        ASSERT_TRUE(scanSpin && scanSlider && indexSpin && indexSlider);

        // The preset survives a refresh: the slider does not clamp it.
        window->sync();
        int scan = 0, index = 0;
        device.encoderPositions(&scan, &index);
        EXPECT_EQ(scan, 5000000);
        EXPECT_EQ(scanSpin->value(), 5000000);
        EXPECT_EQ(scanSlider->value(), 5000000);

        // Only the enabled axis moves.
        EXPECT_TRUE(scanSpin->isEnabled());
        EXPECT_FALSE(indexSpin->isEnabled());
        EXPECT_FALSE(indexSlider->isEnabled());
        scanSlider->setValue(-2500);
        indexSpin->setValue(999);
        device.encoderPositions(&scan, &index);
        EXPECT_EQ(scan, -2500);
        EXPECT_EQ(index, 77);

        window->move(40, 30);
    }
    // The device's end unbinds and disposes of the window, which saves its place.
    settle();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_FALSE(EncoderWidgetController::instance()->widget());
    QSettings settings;
    EXPECT_TRUE(settings.contains(QStringLiteral("vorl/emu/encoderwidget/pos")));
    EXPECT_TRUE(settings.contains(QStringLiteral("vorl/emu/encoderwidget/min")));
    EXPECT_EQ(settings.value(QStringLiteral("vorl/emu/encoderwidget/min")).toBool(), false);

    // hideWidget without a window does nothing; a new window starts at the saved place.
    EncoderWidgetController::instance()->hideWidget();
    EncoderWidgetController::instance()->showWidget();
    ASSERT_TRUE(EncoderWidgetController::instance()->widget());
    EXPECT_EQ(EncoderWidgetController::instance()->widget()->pos(),
        settings.value(QStringLiteral("vorl/emu/encoderwidget/pos")).toPoint());
    EncoderWidgetController::instance()->hideWidget();
    settle();
    EXPECT_EQ(windowCount(), 0);
}

TEST(EncoderWidget, WithoutASavedPlaceItOpensBesideTheProgramsWindow)
{
    QSettings().clear();
    QWidget main;
    main.setGeometry(0, 40, 20, 100);
    main.show();
    QApplication::setActiveWindow(&main);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &main);
    EncoderWidgetController::instance()->showWidget();
    EncoderWidget* window = EncoderWidgetController::instance()->widget();
    ASSERT_TRUE(window);
    // Not over the menus at the screen's corner: beside, at the same height,
    // on the screen.
    const QRect room = main.screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width();
    if (main.frameGeometry().right() + 8 + frame.width() <= room.right() + 1) {
        EXPECT_EQ(frame.left(), main.frameGeometry().right() + 8);
    }
    EXPECT_FALSE(frame.intersects(main.frameGeometry())) << frame.x() << "," << frame.y();
    EXPECT_EQ(frame.top(), main.frameGeometry().top());
    EncoderWidgetController::instance()->hideWidget();
    settle();
    EXPECT_EQ(windowCount(), 0);
}

// A program window as wide as the screen leaves no room beside it: the
// window goes below it, or, when it fills the screen, to its bottom-right
// corner, off the menus, the toolbar and the head of the docks. A move is
// kept at once, not only when the window is destroyed.
TEST(EncoderWidget, BesideAWindowAsWideAsTheScreenItGoesBelowOrToTheBottomRightCorner)
{
    for (const bool fills : {false, true}) {
        SCOPED_TRACE(fills ? "fills the screen" : "upper half");
        QSettings().clear();
        QWidget main;
        main.show();
        QRect wanted = main.screen()->availableGeometry();
        if (!fills)
            wanted.setHeight(wanted.height() / 2);
        main.setGeometry(wanted);
        QApplication::setActiveWindow(&main);
        settle();
        ASSERT_EQ(QApplication::activeWindow(), &main);
        EncoderWidgetController::instance()->showWidget();
        EncoderWidget* window = EncoderWidgetController::instance()->widget();
        ASSERT_TRUE(window);
        const QRect room = main.screen()->availableGeometry();
        const QRect outer = main.frameGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(room.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width();
        if (fills) {
            EXPECT_EQ(frame.right(), room.right());
            EXPECT_EQ(frame.bottom(), qMin(outer.bottom(), room.bottom()));
            EXPECT_GT(frame.top(), outer.top() + outer.height() / 3);
        } else {
            EXPECT_EQ(frame.top(), outer.bottom() + 8);
            EXPECT_FALSE(frame.intersects(outer));
        }

        window->move(60, 70);
        EXPECT_EQ(QSettings().value(QStringLiteral("vorl/emu/encoderwidget/pos")).toPoint(), window->pos());
        EncoderWidgetController::instance()->hideWidget();
        settle();
        EXPECT_EQ(windowCount(), 0);
    }
}

TEST(EncoderWidget, ClosesWhenTheFileLetsItsDeviceGo)
{
    QSettings().clear();
    vorltest::DataDir data;
    data.writeRamp(8, 32, 3);
    Emu bound(QStringLiteral("emu-bound"), QStringLiteral("mirel1664"));
    Emu other(QStringLiteral("emu-other"), QStringLiteral("mirel1664"));
    bound.addScan(vorltest::scan(1, 16));
    bound.setTrigMode(3);
    zel::vorl::EncoderConfig encoders;
    encoders.scanAxis.enabled = 1;
    encoders.scanAxis.trigEnabled = 1;
    bound.setEncoderConfig(encoders);
    bound.beginTrig();
    settle();
    vorltest::stopAndRelease(bound);
    settle();
    ASSERT_EQ(windowCount(), 1); // stopping keeps it

    // A device the window does not follow leaves it alone.
    other.release();
    settle();
    EXPECT_EQ(windowCount(), 1);

    bound.release();
    settle();
    EXPECT_EQ(windowCount(), 0);
    EXPECT_FALSE(EncoderWidgetController::instance()->widget());
    QMutexLocker lock(&zel::vorl::emu::positionMutex());
    EXPECT_FALSE(zel::vorl::emu::scanAxisPosition());
}
