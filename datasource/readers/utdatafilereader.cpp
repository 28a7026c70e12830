#include "datasource/readers/utdatafilereader.h"

#include "dorvutils/exception.h"
#include "dorvutils/storage.h"
#include "ylib/logger.h"

namespace zel {
namespace datasource {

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

void UtDataFileReader::run()
{
    Storage* storage = mSettings.storage;
    if (mSettings.frameIds.isEmpty() || !storage || !storage->isOpen())
        return;
    const QList<quint32> ids = mSettings.frameIds;
    for (quint32 id : ids) {
        QByteArray bytes;
        try {
            bytes = storage->frame(quint64(id));
        } catch (const zel::Exception& e) {
            // Another thread closed the file since isOpen: the run ends.
            logger::debug(QStringLiteral("frame reading stopped: %1").arg(e.message()));
            return;
        }
        // The frame's real length goes with it, so that no step reads past it.
        const vorl::FrameData frame(bytes.isNull() ? nullptr : bytes.constData(), quint32(bytes.size()));
        QVector<vorl::FrameScan> scans;
        emit output(frame.scans(&scans) ? frame : vorl::FrameData());
    }
}

} // namespace datasource
} // namespace zel
