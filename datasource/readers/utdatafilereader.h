#pragma once

#include "datasource/readers/reader.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

// Reads the frames of a recorded data file: one emission per listed id, a
// null frame for an id the file lacks or a frame that cannot be walked.
class Q_DECL_EXPORT UtDataFileReader : public Reader
{
    Q_OBJECT

public:
    explicit UtDataFileReader(QObject* parent = nullptr);
    UtDataFileReader(QObject* parent, const ReaderSettings& settings);
    ~UtDataFileReader() override;

    static const ReaderStepCreator* creator();

    void run() override;

    // How many frames the file readers of this process have taken from
    // their files (ids the file lacks are not counted), from any thread:
    // what opening a view costs in reading shows as the difference.
    static quint64 framesRead();
};

} // namespace datasource
} // namespace zel
