// Helpers of the layout widget tests: test items registered with the
// factories, log capture, and the delivery of deferred deletes.
#pragma once

#include "layout/items/layoutcontainer.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

#include "dorvutils/exception.h"
#include "ylib/logger.h"
#include "ylib/uipalettes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <functional>

namespace itemtest {

// Panes and contents leave the tree through deleteLater.
inline void deliverDeletes()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the error-level log received while action ran.
inline QString errorLog(const std::function<void()>& action)
{
    zel::logger::init();
    zel::logger::setLevel(zel::logger::LevelError);
    testing::internal::CaptureStderr();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStderr());
}

inline QString messageOf(const std::function<void()>& action, int* severity = nullptr)
{
    try {
        action();
    } catch (const zel::Exception& e) {
        if (severity)
            *severity = e.severity();
        return e.message();
    }
    return QString();
}

// An item that paints itself in one colour and keeps what it was loaded
// from; its scan id goes back into the record it saves.
class ColourItem : public LayoutItem
{
public:
    explicit ColourItem(QWidget* parent = nullptr, QColor colour = Qt::red)
        : LayoutItem(parent)
        , mColour(colour)
    {
        mClassName = QStringLiteral("ColourItem");
        ++sCreated;
    }
    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override
    {
        LayoutItem::loadViewInfo(viewInfo, context);
        mScanId = viewInfo->scanId;
        mLoadedFile = context.fileName;
    }
    void saveViewInfo(StViewInfo* viewInfo) override
    {
        LayoutItem::saveViewInfo(viewInfo);
        viewInfo->scanId = mScanId;
    }
    void setTitle(const QString& title) { mTitle = title; }

    int mScanId = -1;
    QString mLoadedFile;
    inline static int sCreated = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), mColour);
    }

private:
    QColor mColour;
};

// Paints blue but gives a red picture of its own, as the 3D item does.
class OwnPictureItem : public ColourItem
{
public:
    explicit OwnPictureItem(QWidget* parent = nullptr)
        : ColourItem(parent, Qt::blue)
    {
    }
    QPixmap getPicture() override
    {
        QPixmap picture(size());
        picture.fill(Qt::red);
        return picture;
    }
};

// Its save fails, and its load for a record of sub-type 99.
class FailingItem : public ColourItem
{
public:
    explicit FailingItem(QWidget* parent = nullptr)
        : ColourItem(parent)
    {
        mClassName = QStringLiteral("FailingItem");
    }
    void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context) override
    {
        if (viewInfo->subType == 99)
            throw zel::Exception(QStringLiteral("cannot load"), zel::Exception::SeverityMissing);
        ColourItem::loadViewInfo(viewInfo, context);
    }
    void saveViewInfo(StViewInfo*) override
    {
        throw zel::Exception(QStringLiteral("cannot save"), zel::Exception::SeverityMissing);
    }
};

// The factories with the test classes, for one test.
class RegisteredClasses
{
public:
    RegisteredClasses()
    {
        zel::gui::initUiPalettes();
        LayoutItemFactory::DeInit();
        LayoutContainerFactory::DeInit();
        LayoutItemFactory::Init();
        LayoutContainerFactory::Init();
        LayoutItemFactory::Register<ColourItem>(QStringLiteral("ColourItem"));
        LayoutItemFactory::Register<FailingItem>(QStringLiteral("FailingItem"));
        LayoutContainerFactory::Register<LayoutContainer>(QStringLiteral("LayoutContainer"));
        ColourItem::sCreated = 0;
    }
    ~RegisteredClasses()
    {
        LayoutItemFactory::DeInit();
        LayoutContainerFactory::DeInit();
    }
};

} // namespace itemtest
