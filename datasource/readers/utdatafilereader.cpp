#include "datasource/readers/utdatafilereader.h"

#include "datasource/cumulators/lendingscope.h"

#include "dorvutils/exception.h"
#include "dorvutils/storage.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QCoreApplication>
#include <QSet>

#include <atomic>
#include <mutex>

namespace zel {
namespace datasource {

namespace {
std::atomic<quint64> gFramesRead {0};

// Whether every scan block the first header announces (1 to 8) lies
// inside the frame's bytes; walks with the device library's header codec
// and allocates nothing.
bool isUsable(const vorl::FrameData& frame)
{
    if (frame.isNull())
        return false;
    const quint64 size = frame.size();
    quint64 offset = 0;
    quint32 scanQty = 0;
    for (quint32 i = 0; i == 0 || i < scanQty; ++i) {
        if (size - offset < vorl::ScanHeader::Size)
            return false;
        const vorl::ScanHeader header = vorl::ScanHeader::read(frame.data() + offset);
        if (i == 0)
            scanQty = header.scanQty;
        if (scanQty < 1 || scanQty > 8)
            return false;
        const quint64 part = header.partSize();
        if (part > size - offset)
            return false;
        offset += part;
    }
    return true;
}
// Once per cause: every view of the file meets it, at each frame it asks for
// (the container says one text per cause).
void reportReadFailure(const QString& message)
{
    static std::mutex mutex;
    static QSet<QString> reported;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (reported.contains(message))
            return;
        reported.insert(message);
    }
    logger::error(QStringLiteral("frame reading failed: %1").arg(message));
    gui::MessageBox::postMessage(QMessageBox::Warning,
        QCoreApplication::translate("UtDataFileReader", "A frame of the file cannot be read.\n%1").arg(message),
        QCoreApplication::translate("UtDataFileReader", "Read Error"));
}
} // namespace

UtDataFileReader::UtDataFileReader(QObject* parent)
    : Reader(parent)
{
}

UtDataFileReader::UtDataFileReader(QObject* parent, const ReaderSettings& settings)
    : Reader(parent, settings)
{
}

UtDataFileReader::~UtDataFileReader() = default;

const ReaderStepCreator* UtDataFileReader::creator()
{
    static const ReaderStepCreatorT<UtDataFileReader> instance;
    return &instance;
}

quint64 UtDataFileReader::framesRead()
{
    return gFramesRead.load(std::memory_order_relaxed);
}

void UtDataFileReader::run()
{
    Storage* storage = mSettings.storage;
    if (mSettings.frameIds.isEmpty() || !storage || !storage->isOpen())
        return;
    const QList<quint32> ids = mSettings.frameIds;
    for (quint32 id : ids) {
        if (isCancelRequested())
            return;
        // The container's own bytes where it can lend them: the view keeps
        // them alive until the whole chain has returned, even when another
        // thread closes the file meanwhile.
        Storage::FrameView bytes;
        try {
            bytes = storage->frameView(quint64(id));
        } catch (const zel::Exception& e) {
            // Another thread closed the file since isOpen: the run ends
            // quietly. A file still open failed to give the frame (another
            // process cut it short): the user is told, and the run ends.
            if (!storage->isOpen()) {
                logger::debug(QStringLiteral("frame reading stopped: %1").arg(e.message()));
                return;
            }
            reportReadFailure(e.message());
            return;
        }
        if (bytes.size() > 0)
            gFramesRead.fetch_add(1, std::memory_order_relaxed);
        // The frame's real length goes with it, so that no step reads past it.
        const vorl::FrameData frame(bytes.data(), quint32(bytes.size()));
        const bool usable = isUsable(frame);
        // The bytes are lent as kept valid by whatever keeps them: the
        // mapping, or the copy the container made.
        const LendingScope lending(
            usable ? mLendingTo : nullptr, FrameLender {bytes.owner(), bytes.data(), quint64(bytes.size())});
        emit output(usable ? frame : vorl::FrameData());
    }
}

} // namespace datasource
} // namespace zel
