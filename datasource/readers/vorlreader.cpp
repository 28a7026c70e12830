#include "datasource/readers/vorlreader.h"

namespace zel {
namespace datasource {

VORLReader::VORLReader(QObject* parent)
    : Reader(parent)
{
}

VORLReader::VORLReader(QObject* parent, const ReaderSettings& settings)
    : Reader(parent, settings)
{
}

VORLReader::~VORLReader() = default;

const ReaderStepCreator* VORLReader::creator()
{
    static const ReaderStepCreatorT<VORLReader> instance;
    return &instance;
}

void VORLReader::run() {}

} // namespace datasource
} // namespace zel
