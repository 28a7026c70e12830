#pragma once

// A view's records filled by hand around a drawer of a given size, with a
// colour table whose entry i is the colour 0xFF000000 | i, so that a pixel
// tells which entry coloured it.

#include "views/draw/colorstages.h"
#include "views/draw/gridflags.h"
#include "views/draw/renderstage.h"
#include "views/draw/sliceinfo.h"
#include "views/draw/viewproperties.h"
#include "views/draw/viewrenderdata.h"
#include "views/draw/viewscandata.h"
#include "views/draw/ydraw2d.h"

#include "ylib/appsetupvalues.h"
#include "ylib/logger.h"
#include "ylib/yxmlappsetup.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cmath>
#include <memory>
#include <string>

inline QRgb entry(int index) { return 0xFF000000u | QRgb(index); }

// The positions along a stage record's scan axis, the rest of the axis kept.
inline void setScanPositions(ViewScanData& layout, int count)
{
    EncoderAxisRange axis = layout.scanAxis();
    axis.count = count;
    layout.setScanAxis(axis);
}

// The pens of the built-in application setup.
inline void loadAppSetup()
{
    static const bool loaded = [] {
        YXmlAppSetup().load(AppSetupValues::instance(), QStringLiteral(":appsetup.xml"));
        return true;
    }();
    (void)loaded;
}

struct StageOutput
{
    const void* samples = nullptr;
    quint32 count = 0;
};

class StageFixture
{
public:
    explicit StageFixture(int width = 8, int height = 4)
    {
        loadAppSetup();
        drawer.reset(new Y2dDrawer(&widget, width, height));
        state.setDrawer(drawer.get());
        state.setPictureSize(width, height);
        state.setKindProperties(&properties);
        QVector<QRgb> table(kColorTableSize);
        for (int i = 0; i < kColorTableSize; ++i)
            table[i] = entry(i);
        state.setColorTable(table);
        clear(0xFF123456u);
    }

    void clear(QRgb background)
    {
        y2dSetBackgroundColor(drawer.get(), background);
        y2dClearBuffer(drawer.get());
    }

    StageOutput run(RenderStage stage, const void* samples, quint32 count, const SliceInfo* info = nullptr)
    {
        StageOutput out {samples, count};
        stage(layout, state, samples, count, &out.samples, &out.count, info);
        return out;
    }

    QRgb pixel(int x, int y) const { return drawer->image->pixel(x, y); }
    QImage image() const { return drawer->image->copy(); }

    // The error lines the logger writes while f runs.
    template <class F>
    static std::string capturedErrors(F f)
    {
        zel::logger::init();
        testing::internal::CaptureStderr();
        f();
        return testing::internal::GetCapturedStderr();
    }

    // Compares the image with tests/data/<name>.png, pixel for pixel;
    // ECHOPLAN_WRITE_GOLDEN=1 writes the file instead.
    void expectGolden(const QString& name) const
    {
        const QString path = QStringLiteral(ECHOPLAN_TEST_DATA "/") + name + QStringLiteral(".png");
        if (qEnvironmentVariableIsSet("ECHOPLAN_WRITE_GOLDEN"))
            drawer->image->save(path, "PNG");
        const QImage golden(path);
        ASSERT_FALSE(golden.isNull()) << path.toStdString();
        EXPECT_EQ(image(), golden.convertToFormat(QImage::Format_RGB32)) << name.toStdString();
    }

    QWidget widget;
    std::unique_ptr<Y2dDrawer> drawer;
    ViewScanData layout;
    ViewRenderData state;
    ViewProperties properties;
    GridFlags grid;
};
