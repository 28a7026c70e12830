#pragma once

// The live set-up of the view benchmarks: the parameter system, the
// emulated device, a file of one sectorial scan of beams x samples at full
// sampling, TestNcView views of it in shown widgets, and the session's
// frame once every view has drawn a few; from then on only the benchmark
// feeds the views, one frame at a time through each view's thread.

#include "bench/benchsystem.h"
#include "bench/waituntil.h"

#include "views/class/viewthread.h"
#include "views/class/yview.h"
#include "views/class/yviewwidget.h"
#include "views/tests/testncview.h"

#include "config/config.h"
#include "config/configuserstate.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectiondevice.h"
#include "config/inspection/inspectionmaxframerate.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "vorl/framedata.h"

#include <QApplication>
#include <QSize>

#include <cstdio>
#include <memory>
#include <vector>

class LiveViews
{
public:
    // The system, the device and the file; false when the device does not
    // appear.
    bool start(const QString& folder, int beams, unsigned samples)
    {
        using namespace zel;
        startBenchSystem(folder);
        if (!benchDeviceAppears(kDevice))
            return false;
        param::Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        file = static_cast<config::File*>(files->addNamedChild(QStringLiteral("bench")));
        file->startAsNewFile(folder + QStringLiteral("/bench.utcfg"));
        config::Config* cfg = file->config();
        cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
        cfg->inspection()->maxFrameRate()->setValue(datatype::Frequency(100.0));
        shapeBenchScan(cfg, beams, samples);
        auto* scan = cfg->scans()->children().first();
        session = static_cast<session::Session*>(file->session());
        scanName = scan->objectName();
        return true;
    }

    // A view drawn in the Rainbow palette in a shown widget of the size.
    TestNcView* addView(const QSize& size)
    {
        using namespace zel;
        auto view = std::make_unique<TestNcView>(file->objectName(), scanName);
        {
            param::Transaction guard;
            view->viewEntry()->options()->palette()->setValue(BaseType<QString>(QStringLiteral("Rainbow")));
        }
        auto widget = std::make_unique<YViewWidget>();
        widget->setView(view.get());
        view->setInitialising(true);
        view->initialize();
        view->setWidget(widget.get());
        view->setInitialising(false);
        widget->resize(size);
        widget->show();
        views.push_back(std::move(view));
        widgets.push_back(std::move(widget));
        return views.back().get();
    }

    // Plays until every view drew a few frames, then takes the views off the
    // session and keeps its current frame; false when one drew nothing.
    bool play()
    {
        using namespace zel;
        {
            param::Transaction guard;
            file->config()->userState()->setValue(enums::UserState::Value(enums::UserState::Play));
            QString reason = QStringLiteral("");
            if (!param::Transaction::Validate(reason))
                std::printf("refused: %s\n", qPrintable(reason));
            param::Transaction::finish();
        }
        const bool drawn = waitUntil([this] {
            for (const auto& view : views)
                if (view->viewThread()->renderCount() <= 3)
                    return false;
            return true;
        });
        if (!drawn)
            return false;
        for (const auto& view : views) {
            ViewThread* thread = view->viewThread();
            QMetaObject::invokeMethod(
                thread,
                [this, thread] {
                    param::Transaction guard;
                    session->disconnectFrameReceiver(thread, SLOT(executePipelineLive(zel::session::Frame)));
                },
                Qt::BlockingQueuedConnection);
        }
        frame = session->currentFrame();
        return !frame.isEmpty();
    }

    // The frame through the view's thread, then the repaint it asked for.
    static void feed(TestNcView* view, const zel::session::Frame& frame)
    {
        ViewThread* thread = view->viewThread();
        QMetaObject::invokeMethod(
            thread, [thread, frame] { thread->executePipelineLive(frame); }, Qt::BlockingQueuedConnection);
        QCoreApplication::sendPostedEvents();
    }

    // The frame's samples: the first block's header gives its beams.
    static const qint16* samplesOf(const zel::session::Frame& frame)
    {
        const zel::vorl::FrameData& data = frame.data();
        const zel::vorl::ScanHeader header = zel::vorl::ScanHeader::read(data.data());
        return reinterpret_cast<const qint16*>(data.data() + zel::vorl::ScanHeader::Size
            + zel::vorl::ScanHeader::BeamHeaderSize * header.beamQty);
    }

    void stop()
    {
        frame = zel::session::Frame();
        next = zel::session::Frame();
        {
            zel::param::Transaction guard;
            session->stopAcquisition(true);
        }
        for (auto& widget : widgets)
            widget->setView(nullptr);
        views.clear();
        widgets.clear();
        zel::param::System::deInit();
        zel::vorl::deInit();
    }

    static constexpr const char* kDevice = "emu-mirel1664";
    zel::config::File* file = nullptr;
    zel::session::Session* session = nullptr;
    QString scanName;
    std::vector<std::unique_ptr<TestNcView>> views;
    std::vector<std::unique_ptr<YViewWidget>> widgets;
    zel::session::Frame frame;
    // A later frame of the session, for benchmarks that change the picture.
    zel::session::Frame next;
};
