#pragma once

#include "datasource/readers/reader.h"
#include "datasource/steps/stepcreator.h"

namespace zel {
namespace datasource {

class Cumulator;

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

    // Lends each frame's bytes to the cumulator (the last step of the same
    // chain) for the frame's pass, so that a cumulator that keeps one slice
    // keeps the frame instead of copying the slice. Null lends to none.
    void lendFramesTo(Cumulator* cumulator) { mLendingTo = cumulator; }

    // How many frames the file readers of this process have taken from
    // their files (ids the file lacks are not counted), from any thread:
    // what opening a view costs in reading shows as the difference.
    static quint64 framesRead();

private:
    Cumulator* mLendingTo = nullptr;
};

} // namespace datasource
} // namespace zel
