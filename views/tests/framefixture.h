// A parameter tree with one open file for the frame-widget tests, helpers
// that shape its scans and view entries, and the captured log lines.
#pragma once

#include "testsupport/capturedstderr.h"
#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/registerclasses.h"
#include "config/scans/lscan.h"
#include "config/scans/scan.h"
#include "config/scans/scanpathsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/interpolation.h"
#include "ylib/logger.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace frametest {

using namespace zel;
using param::Transaction;

// A straight scale over the fractions 0 to 1.
inline interpolation::PiecewiseInterpolant linear(double from, double to)
{
    interpolation::PiecewiseInterpolant scale;
    scale.addLinearSegment(interpolation::Domain{0.0, 1.0}, interpolation::Point{0.0, from},
        interpolation::Point{1.0, to});
    return scale;
}

inline bool contains(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
    return false;
}

class FrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("myfiles")));
        QSettings().clear();
        logger::init(); // the log writes nothing before
        param::System::init();
        session::registerViewClasses();
        Transaction guard;
        mFile = static_cast<config::File*>(files()->addNamedChild(QStringLiteral("weld")));
        mRoot = std::make_unique<param::Param>(nullptr, QStringLiteral("root"));
    }
    void TearDown() override
    {
        {
            Transaction guard;
            mRoot.reset();
        }
        if (param::System::exists()) {
            config::deInit();
            param::System::deInit();
        }
        QSettings().clear();
        qApp->setProperty("MyFilesPath", QVariant());
    }

    static config::FileList* files()
    {
        return static_cast<config::FileList*>(param::System::instance()->files());
    }
    config::Config* config() const { return mFile->config(); }
    config::Scan* firstScan() const { return static_cast<config::Scan*>(config()->scans()->children().first()); }

    // A scan of the file's configuration of that class ("config::LScan",
    // "config::Conventional", "config::TOFD"...).
    config::Scan* addScan(const QString& name, const QString& className) const
    {
        Transaction guard;
        return static_cast<config::Scan*>(config()->scans()->addNamedChild(name, className));
    }
    // A 2D view entry of the file's session showing `scan`.
    session::View2dData* addView(const config::Scan* scan) const
    {
        Transaction guard;
        auto* session = static_cast<session::Session*>(mFile->session());
        auto* view = static_cast<session::View2dData*>(
            session->views()->addChild(QStringLiteral("session::View2dData")));
        view->scanRefId()->setValue(BaseType<QString>(scan->objectName()));
        return view;
    }

    // The standard-error text that `action` writes, and counts in it.
    template <class F> static std::string stderrOf(F&& action)
    {
        return testsupport::stderrOf(std::forward<F>(action));
    }
    static int occurrences(const std::string& text, const std::string& part)
    {
        return testsupport::occurrences(text, part);
    }

    // A leaf of its own under the free root (no configuration above it).
    template <class L, class... A> L* make(const char* name, A... args)
    {
        Transaction guard;
        return new L(mRoot.get(), QString::fromLatin1(name), args...);
    }

    QTemporaryDir mDir;
    config::File* mFile = nullptr;
    std::unique_ptr<param::Param> mRoot;
};

} // namespace frametest
