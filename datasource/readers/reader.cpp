#include "datasource/readers/reader.h"

namespace zel {
namespace datasource {

Reader::Reader(QObject* parent)
    : AbstractStep<ReaderSettings>(parent)
{
}

Reader::Reader(QObject* parent, const ReaderSettings& settings)
    : AbstractStep<ReaderSettings>(parent, settings)
{
}

Reader::~Reader() = default;

} // namespace datasource
} // namespace zel
