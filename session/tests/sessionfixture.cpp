/*
 * Brings up the device library and the parameter system for each test, opens files on an emulated
 * device and takes both down again in reverse order. A fake view stands in for a frame receiver:
 * it lives in its own thread, takes frames there and records what arrived under a mutex, so the
 * test thread can read copies at any time. Files are shaped so that a test can ask for a number of
 * beams and samples instead of angles and path lengths.
 */
#include "sessionfixture.h"

#include "testsupport/waituntil.h"

#include <cstdio>

namespace sessiontest {

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::runEventsUntil(done, timeoutMs);
}

FakeView::FakeView(int delayMs)
    : mDelayMs(delayMs)
{
    mThread.start();
    moveToThread(&mThread);
}

FakeView::~FakeView()
{
    // Back to the main thread before it goes. Waited for on a condition
    // rather than a blocking queued call: Qt's semaphore behind that is
    // invisible to ThreadSanitizer, which then reports the call's
    // arguments on this stack.
    std::mutex movedMutex;
    std::condition_variable movedCondition;
    bool moved = false;
    // Runs in the view's own thread, since Qt lets an object be moved only from the thread it
    // lives in. Frames queued to the view before this call are still delivered first.
    QMetaObject::invokeMethod(
        this,
        [&] {
            moveToThread(QCoreApplication::instance()->thread());
            // Held while notifying, so the destructor cannot go on and destroy the condition
            // variable during the call.
            std::lock_guard<std::mutex> lock(movedMutex);
            moved = true;
            movedCondition.notify_one();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(movedMutex);
    movedCondition.wait(lock, [&] { return moved; });
    lock.unlock();
    mThread.quit();
    mThread.wait();
}

std::vector<quint64> FakeView::ids() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mIds;
}

void FakeView::setHolding(bool hold)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mHold = hold;
    // Ending the hold also drops the frames kept so far; until then they count in the session's
    // liveFrames.
    if (!hold)
        mHeld.clear();
}

void FakeView::releaseHeld()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mHeld.clear();
}

std::vector<quint32> FakeView::counters() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mCounters;
}

std::vector<QByteArray> FakeView::echoes() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mEchoes;
}

void FakeView::executePipelineLive(zel::session::Frame frame)
{
    // Sleeps before taking the mutex, so a slow view never blocks a test that reads its lists.
    if (mDelayMs > 0)
        QThread::msleep(mDelayMs);
    std::lock_guard<std::mutex> lock(mMutex);
    // An empty frame is only counted; it adds no id and is never held.
    if (frame.isEmpty()) {
        ++mEmpty;
        return;
    }
    mIds.push_back(frame.id());
    // A frame shorter than the scan header leaves an id but no counter or echo, so the lists match
    // index by index only when every frame carries a header.
    if (frame.data().size() >= vorl::ScanHeader::Size) {
        mCounters.push_back(vorl::ScanHeader::read(frame.data().data()).frameCounter);
        mEchoes.push_back(QByteArray(frame.data().data() + vorl::ScanHeader::Size,
                                     int(frame.data().size() - vorl::ScanHeader::Size)));
    }
    if (mHold)
        mHeld.push_back(frame);
}

void SessionFixture::SetUp()
{
    ASSERT_TRUE(mDir.isValid());
    qputenv("DORV_DATADIR", SESSION_SAMPLE_DIR);
    qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("myfiles")));
    QSettings().clear();
    vorl::init();
    param::System::init();
    // The emulated unit may enter the list only after events have run, and openFile names it as
    // the file's device, so no test starts before it is there.
    ASSERT_TRUE(waitUntil([this] {
        Transaction guard(true);
        return units()->hasChild(QLatin1String(kDevice));
    }));
}

void SessionFixture::TearDown()
{
    // A test may have shut the parameter system down itself.
    if (param::System::exists()) {
        {
            Transaction guard;
            for (param::Param* f : files()->children()) {
                if (auto* s = sessionOf(static_cast<config::File*>(f)))
                    s->stopAcquisition(true);
            }
        }
        param::System::deInit();
    }
    vorl::deInit();
    QSettings().clear();
    qApp->setProperty("MyFilesPath", QVariant());
}

config::FileList* SessionFixture::files() const
{
    return static_cast<config::FileList*>(param::System::instance()->files());
}

device::UtList* SessionFixture::units() const
{
    return device::List::local()->ut();
}

vorl::Device* SessionFixture::emulator()
{
    return vorl::Device::list().value(QLatin1String(kDevice));
}

// Gives null when the device is not an emulator, so callers must check the result.
vorl::Emu* SessionFixture::limitedEmulator(quint64 allowed)
{
    auto* emu = qobject_cast<vorl::Emu*>(emulator());
    if (emu)
        emu->limitFrames(allowed);
    return emu;
}

config::File* SessionFixture::openFile(const QString& name, int beams, unsigned samples, double rate)
{
    Transaction guard;
    auto* file = static_cast<config::File*>(files()->addNamedChild(name));
    file->startAsNewFile(mDir.filePath(name + QStringLiteral(".utcfg")));
    config::Config* cfg = file->config();
    cfg->inspection()->device()->setValue(BaseType<QString>(QString::fromLatin1(kDevice)));
    cfg->inspection()->maxFrameRate()->setValue(datatype::Frequency(rate));
    auto* scan = static_cast<config::Scan*>(cfg->scans()->children().first());
    // Needs the new file's first scan to be sectorial, as shapeScan casts it unchecked.
    shapeScan(scan, beams, samples);
    QObject::connect(sessionOf(file), &session::Session::error, [name](const QString& msg, const QString& details) {
        std::printf("[ session %s ] %s: %s\n", qPrintable(name), qPrintable(msg), qPrintable(details));
    });
    return file;
}

void SessionFixture::describeUnit(device::UT* unit, vorl::Device* device)
{
    Transaction guard;
    param::ParamDoc doc;
    doc.parse(device->hwProfile());
    doc.restore(unit);
    // Set after the restore, so these two values stand whatever the profile holds.
    unit->bucketSize()->setValue(2.0);
    unit->bufferSize()->setValue(double(device->bufferSize()));
}

void SessionFixture::shapeScan(config::Scan* scan, int beams, unsigned samples)
{
    Transaction guard;
    auto* sectorial = static_cast<config::SScan*>(scan);
    sectorial->angularResolution()->setValue(datatype::Angle(1.0));
    sectorial->startAngle()->setValue(datatype::Angle(35.0));
    // Both ends count: 31 beams at 1 degree run from 35 to 65 degrees.
    sectorial->stopAngleUser()->setValue(datatype::Angle(35.0 + beams - 1));
    config::Config::configOf(scan)->part()->longWaveVelocity()->setValue(datatype::Velocity(5.9));
    scan->sampling().subSamplingSelector()->setValue(enums::Scan::SubSampling::Ratio1_1);
    // The samples of the two-way path, one more, to a multiple of 4.
    const double clock = scan->sampling().acquisitionFreq()->value().value();
    // With 256 samples and a 100 MHz clock the range is 252 * 5.9 * 1000000 / 200000000 = 7.434
    // mm. That gives 252 samples, 253 with the extra one, rounded up to 256. The 5.9 must match
    // the velocity set above.
    scan->paths().rangePath()->setValue(datatype::TravelLength((samples - 4) * 5.9 * 1000000.0 / (2.0 * clock)));
}

bool SessionFixture::setUserState(config::File* file, enums::UserState::E state)
{
    Transaction guard;
    file->config()->userState()->setValue(enums::UserState::Value(state));
    QString reason = QStringLiteral("");
    // A refusal is only printed here; the caller learns the outcome from what finish returns.
    if (!Transaction::Validate(reason))
        std::printf("[ refused ] %s\n", qPrintable(reason));
    return Transaction::finish();
}

} // namespace sessiontest
