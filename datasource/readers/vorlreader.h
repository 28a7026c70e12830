#pragma once

#include "datasource/readers/reader.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// The reader class of live device frames; the view thread hands those
// frames to the extractor itself, so running it reads nothing.
class Q_DECL_EXPORT VORLReader : public Reader
{
    Q_OBJECT

public:
    explicit VORLReader(QObject* parent = nullptr);
    VORLReader(QObject* parent, const ReaderSettings& settings);
    ~VORLReader() override;

    static const ReaderStepCreator* creator();

    void run() override;
};

} // namespace datasource
} // namespace zel
