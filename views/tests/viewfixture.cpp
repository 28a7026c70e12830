/*
 * Builds recorded data files from frames made in memory and looks after the views opened on them.
 * A fill function supplies the samples for frameOf(), rasterFile() stores those frames in a live
 * file's recording, and reopenedAs() saves it and loads the copy for analysis. mViews and mWidgets
 * hold a view and its widget at the same index, which destroy() keeps in step. grabbed() depends
 * on settle(), which lets the GUI thread and the view thread take turns until neither brings
 * anything new.
 */
#include "viewfixture.h"

#include "dorvutils/storage.h"

namespace viewtest {

QByteArray frameOf(quint32 beams, quint32 samples, const SampleFill& fill)
{
    // Filled with zeros, so the beam headers, which are not written below, stay zero.
    QByteArray bytes(int(vorl::ScanHeader::partSize(beams, samples, 0)), '\0');
    vorl::ScanHeader h;
    h.scanQty = 1;
    h.beamQty = beams;
    h.scanIndex = 0;
    h.samplesPerBeam = samples;
    h.headerMarker = 1;
    h.write(bytes.data());
    char* out = bytes.data() + vorl::ScanHeader::Size + vorl::ScanHeader::BeamHeaderSize * beams;
    for (quint32 beam = 0; beam < beams; ++beam) {
        // Samples lie beam after beam, two bytes each: with 256 samples a beam, sample 5 of beam 2
        // is at 2 * (2 * 256 + 5) = 1034. An empty fill gives zeros.
        for (quint32 k = 0; k < samples; ++k)
            qToLittleEndian<qint16>(fill ? fill(beam, k) : 0, out + 2 * (beam * samples + k));
    }
    return bytes;
}

QStringList csvBodyOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A file without this line gives an empty list, the same as one that cannot be opened.
    while (!lines.isEmpty() && !lines.first().startsWith(QLatin1String("#Data Type")))
        lines.removeFirst();
    return lines;
}

qint16 rampWithCodes(quint32 beam, quint32 sample)
{
    // Beams 13, 14 and 15 give 0x7FF1, 0x7FF2 and 0x7FF3.
    if (beam >= 13)
        return qint16(0x7FF1 + int(beam) - 13);
    // Sample 255 gives 32640, still below the codes; sample 256 would give 32768, which a qint16
    // cannot hold.
    return qint16(sample * 128);
}

void ViewFixture::SetUp()
{
    SessionFixture::SetUp();
    session::registerViewClasses();
    zel::logger::init();
    // A static initialiser, so the palettes are loaded once per process and not for each test.
    static const bool palettes = [] {
        YXmlColorPalette::loadPalettes(QStringLiteral(":/palettes"), true);
        return true;
    }();
    (void)palettes;
    mPrevious = session::DatafeedMutexLocker::setViolationHandler(
        [] { ADD_FAILURE() << "data-feed lock taken inside a transaction"; });
}

void ViewFixture::TearDown()
{
    // Each call removes the entry it is given, which ends the loop. The handler is put back
    // afterwards, so a lock violation while a view closes still fails the test.
    while (!mViews.empty())
        destroy(mViews.back().get());
    session::DatafeedMutexLocker::setViolationHandler(mPrevious);
    SessionFixture::TearDown();
}

config::File* ViewFixture::dataFile(const QString& name, int frames, quint32 beams, quint32 samples,
    const SampleFill& fill)
{
    // Capturing fill by reference is enough, as rasterFile() has called it for all frames before
    // it returns.
    return rasterFile(name, frames, beams, samples,
        [&fill](int, quint32 beam, quint32 sample) { return fill ? fill(beam, sample) : qint16(0); });
}

config::File* ViewFixture::rasterFile(const QString& name, int frames, quint32 beams, quint32 samples,
    const std::function<qint16(int, quint32, quint32)>& fill)
{
    config::File* live = openFile(QStringLiteral("live_") + name, int(beams), samples);
    const QString path = mDir.filePath(name + QStringLiteral(".utdata"));
    {
        Transaction guard;
        Storage& recording = live->beginTempRecording();
        for (int i = 0; i < frames; ++i)
            recording.setFrame(quint64(i),
                frameOf(beams, samples, [&](quint32 beam, quint32 sample) { return fill(i, beam, sample); }));
        live->concludeTmpRecording();
        recording.close(true);
    }
    return reopenedAs(live, path, name);
}

config::File* ViewFixture::reopenedAs(config::File* live, const QString& path, const QString& name)
{
    {
        Transaction guard;
        sessionOf(live)->stopAcquisition(true);
        live->saveAs(path, false);
        // The live file leaves the tree here; callers go on with the returned file.
        files()->removeChild(live);
    }
    Transaction guard;
    auto* file = static_cast<config::File*>(files()->addNamedChild(name));
    file->load(path);
    return file;
}

session::Gate* ViewFixture::addGate(YView* view, const QString& name, int first, int last, double percent)
{
    Transaction guard;
    session::CursorList* list = view->session()->cursors();
    // The gate is built directly on the list, so the change is announced by hand around it, and
    // closed before the points are added.
    list->beginChildrenChange();
    auto* gate = new session::Gate(
        list, name, -1, enums::CursorType::Gate, view->cursorManager().axisPair(), view->viewName());
    list->endChildrenChange();
    for (int i = 0; i < 2; ++i)
        gate->points()->addChild();
    const int samples[] = {first, last};
    // The end first: a start beyond the end is held back to it. Each
    // point is placed on a beam as the view layer places a flank (a
    // point of a gate free of the scan area has no focal law before).
    for (int i = 1; i >= 0; --i) {
        auto* point = static_cast<session::CursorPos*>(gate->points()->children().at(i));
        point->calculateFromUTPos(samples[i], 0);
        (*point)[QStringLiteral("sample")]->setVariantValue(samples[i]);
        (*point)[QStringLiteral("amplitude")]->setVariantValue(percent);
    }
    return gate;
}

QString ViewFixture::scanOf(config::File* file)
{
    Transaction guard(true);
    return file->config()->scans()->children().first()->objectName();
}

session::View2dData* ViewFixture::entryOf(YView* view)
{
    Transaction guard(true);
    return view->viewEntry();
}

YViewWidget* ViewFixture::widgetOf(YView* view) const
{
    return static_cast<YViewWidget*>(view->widget());
}

bool ViewFixture::waitForRenders(YView* view, int total, int timeoutMs)
{
    return waitUntil([&] { return view->viewThread()->renderCount() >= total; }, timeoutMs);
}

ViewFixture::SettleMarks& ViewFixture::settleMarks()
{
    // One instance for the process: the marker in settle() captures nothing and has to find the
    // counts by itself.
    static SettleMarks marks;
    return marks;
}

bool ViewFixture::settle(YView* view, int timeoutMs)
{
    ViewThread* thread = view->viewThread();
    QElapsedTimer timer;
    timer.start();
    for (int calm = 0; calm < 2;) {
        const int passes = thread->passCount();
        const int renders = thread->renderCount();
        QCoreApplication::processEvents();
        // A thread that is not running would not reach the marker, and the wait would use up the
        // whole timeout.
        if (thread->isRunning()) {
            // The marker captures nothing: what a posted call carries is
            // handed over by Qt's event queue, whose lock the thread
            // sanitizer cannot see. It counts its run under a lock of
            // ours, per thread, and this one has run once as many
            // markers ran there as were posted.
            const quint64 mine = settleMarks().post(thread);
            QMetaObject::invokeMethod(
                thread, [] { settleMarks().reach(QThread::currentThread()); }, Qt::QueuedConnection);
            if (!waitUntil([&] { return settleMarks().reached(thread) >= mine; },
                    int(qMax<qint64>(0, timeoutMs - timer.elapsed()))))
                return false;
        }
        // Handles what the view thread sent to the GUI before it reached the marker.
        QCoreApplication::processEvents();
        // One change sets the count back to 0, so the two quiet rounds must follow each other.
        calm = passes == thread->passCount() && renders == thread->renderCount() ? calm + 1 : 0;
        if (calm < 2 && timer.elapsed() > timeoutMs)
            return false;
    }
    return true;
}

QImage ViewFixture::grabbed(YView* view)
{
    // A failed expectation does not stop here: the picture is still taken, and the test is marked
    // as failed.
    EXPECT_TRUE(settle(view)) << "the view did not come to rest";
    return widgetOf(view)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void ViewFixture::destroy(YView* view)
{
    for (size_t i = 0; i < mViews.size(); ++i) {
        if (mViews[i].get() == view) {
            // The widget lets go of the view first, as it outlives it by a few lines.
            mWidgets[i]->setView(nullptr);
            // The feed first, as the program's own kinds stop it in their
            // destructors: the tests' subclasses override what the view
            // thread calls, and go before the base would stop it.
            view->disconnectDataFeed();
            mViews.erase(mViews.begin() + long(i));
            mWidgets.erase(mWidgets.begin() + long(i));
            // The erasures have shifted the later entries, so the search ends here.
            return;
        }
    }
}

} // namespace viewtest
