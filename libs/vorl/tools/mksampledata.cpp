// Writes the emulator's sample file: deterministic A-scans of a steel plate
// seen through a wedge, one line per beam angle (the middle line is 0
// degrees), with reflectors that move from record to record.
#include "vorl/rawdatafile.h"
#include "vorl/sampledata.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    QString error;
    if (!zel::vorl::RawDataFile::write(
            QString::fromLocal8Bit(argv[1]), zel::vorl::SampleData::LineQty, zel::vorl::SampleData::LineLength,
            zel::vorl::SampleData::RecordQty, &zel::vorl::SampleData::fillLine, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
