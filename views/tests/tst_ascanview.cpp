// The A-scan's own algorithms: skip lines, interface search, the reference
// A-scan's walk over stored frames, its slots and its registration.
#include "views/class/measureviewkinds.h"
#include "views/class/yascan.h"
#include "views/class/yviewcreators.h"

#include "vorl/framedata.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMetaMethod>
#include <QtEndian>

#include <cstring>
#include <functional>

namespace {

// One scan of a frame to be built. Three values in braces leave the marker at 1; a fourth value of
// 0 makes the part invalid, as one of the damaged frames needs.
struct Part
{
    quint32 beams;
    quint32 samples;
    quint32 scanIndex;
    quint8 marker = 1;
};

// A frame as the devices write it; sample k of beam b of part p is
// 1000 * p + 100 * b + k.
QByteArray frameOf(const QVector<Part>& parts)
{
    quint64 size = 0;
    for (const Part& p : parts)
        size += zel::vorl::ScanHeader::partSize(p.beams, p.samples, 0);
    // The full size is summed first so that the parts can be written in place. The zero fill also
    // gives the beam headers, which are not written below, a defined content.
    QByteArray bytes(int(size), '\0');
    char* at = bytes.data();
    for (int i = 0; i < parts.size(); ++i) {
        const Part& p = parts.at(i);
        zel::vorl::ScanHeader h;
        h.scanQty = quint32(parts.size());
        h.beamQty = p.beams;
        h.scanIndex = p.scanIndex;
        h.samplesPerBeam = p.samples;
        h.headerMarker = p.marker;
        h.write(at);
        // The samples follow the part's header and one header for each beam. They lie beam after
        // beam, so sample k of beam b is b * samples + k values in, at two bytes each.
        char* samples = at + zel::vorl::ScanHeader::Size + zel::vorl::ScanHeader::BeamHeaderSize * p.beams;
        for (quint32 b = 0; b < p.beams; ++b)
            for (quint32 k = 0; k < p.samples; ++k)
                qToLittleEndian<qint16>(qint16(1000 * i + 100 * b + k), samples + 2 * (b * p.samples + k));
        at += h.partSize();
    }
    return bytes;
}

QVector<short> walk(const QByteArray& bytes, int scanIndex, int focalLaw, bool* ok = nullptr)
{
    QVector<short> out;
    // A null QByteArray still hands out a valid pointer from constData(), so the null frame has to
    // be passed as nullptr explicitly.
    const bool appended = YAScan::appendBeamSamples(
        zel::vorl::FrameData(bytes.isNull() ? nullptr : bytes.constData(), quint32(bytes.size())), scanIndex,
        focalLaw, &out);
    if (ok)
        *ok = appended;
    return out;
}

// A stored frame of tests/data; ECHOPLAN_WRITE_GOLDEN writes `made` there
// first.
QByteArray storedFrame(const char* name, const QByteArray& made)
{
    const QString path = QStringLiteral(ECHOPLAN_TEST_DATA "/") + QLatin1String(name);
    // The file is written and then read back by the same call, so a run that writes also tests the
    // bytes it has just stored.
    if (!qEnvironmentVariableIsEmpty("ECHOPLAN_WRITE_GOLDEN")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(made);
    }
    // A file that cannot be opened gives a null array, which callers must tell apart from a frame
    // that is merely damaged.
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

TEST(AScanReference, TwoScanFrameGivesTheSecondScansBeam)
{
    // The parts differ in beams and samples, so reaching scan 1 depends on the first part's own
    // size: 256 bytes of header, 2 * 16 of beam headers and 2 * 2 * 4 of samples put the second at
    // byte 304.
    const QByteArray frame = storedFrame("frame-two-scans.bin", frameOf({{2, 4, 0}, {3, 5, 1}}));
    ASSERT_FALSE(frame.isEmpty());
    bool ok = false;
    EXPECT_EQ(walk(frame, 1, 2, &ok), QVector<short>({1200, 1201, 1202, 1203, 1204}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(walk(frame, 0, 1), QVector<short>({100, 101, 102, 103}));
}

TEST(AScanReference, DamagedFramesAppendNothing)
{
    const QByteArray good = frameOf({{2, 4, 0}, {3, 5, 1}});
    QByteArray zeroCount = good;
    {
        // Reading the header, changing one field and writing it back leaves the rest of the frame
        // as it was, so only the count can be the cause of the refusal.
        zel::vorl::ScanHeader h = zel::vorl::ScanHeader::read(zeroCount.constData());
        h.scanQty = 0;
        h.write(zeroCount.data());
    }
    QByteArray nineCount = good;
    {
        zel::vorl::ScanHeader h = zel::vorl::ScanHeader::read(nineCount.constData());
        h.scanQty = 9;
        h.write(nineCount.data());
    }
    QByteArray beamsBeyond = good;
    {
        zel::vorl::ScanHeader h = zel::vorl::ScanHeader::read(beamsBeyond.constData() + 256 + 2 * 16 + 2 * 2 * 4);
        // The second part has 334 bytes. The headers of 400 beams alone would take 6400, so a walk
        // that trusted this count would read past the end.
        h.beamQty = 400;
        h.write(beamsBeyond.data() + 256 + 2 * 16 + 2 * 2 * 4);
    }
    // Each case names the scan and focal law asked for. Focal law 3 is one past the last of the
    // second scan's beams 0 to 2, and scan 1 is asked of a frame whose only part has index 3.
    const struct
    {
        const char* name;
        QByteArray bytes;
        int scan;
        int focalLaw;
    } cases[] = {
        {"null frame", QByteArray(), 0, 0},
        {"truncated", storedFrame("frame-truncated.bin", good.left(good.size() - 3)), 1, 0},
        {"header only", good.left(100), 0, 0},
        {"scan count 0", storedFrame("frame-scan-count-0.bin", zeroCount), 0, 0},
        {"scan count 9", storedFrame("frame-scan-count-9.bin", nineCount), 0, 0},
        {"beams beyond the bytes", storedFrame("frame-beams-beyond-bytes.bin", beamsBeyond), 1, 0},
        {"focal law out of range", good, 1, 3},
        {"negative focal law", good, 1, -1},
        {"later scan only", frameOf({{2, 4, 3}}), 1, 0},
        {"invalid part", frameOf({{2, 4, 0, 0}}), 0, 0},
    };
    for (const auto& c : cases) {
        // A missing file would give an empty walk and so look like a correct refusal. Only the
        // case that means to pass a null frame may have null bytes.
        if (c.bytes.isNull() && std::strcmp(c.name, "null frame") != 0)
            ADD_FAILURE() << c.name << ": no stored frame";
        bool ok = true;
        EXPECT_TRUE(walk(c.bytes, c.scan, c.focalLaw, &ok).isEmpty()) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

TEST(AScanSkipLines, PlacesLegsInsideTheRange)
{
    // A line at depth d falls on pixel (d - first) * extent / (last - first). For the range 10 to
    // 110 on 1000 pixels, depths 0, 20 and 40 give -100, 100 and 300, and the first is left out.
    // Mirroring turns pixel 200 of 1000 into 999 - 200 = 799; a line at 0.5 must still give 999.
    const struct
    {
        const char* name;
        double first, last;
        int extent;
        bool mirrored;
        double leg;
        // The number of lines after the one at 0, so 2 asks for three lines at most.
        int skips;
        QVector<int> expected;
    } cases[] = {
        {"0, L and 2L", 0.0, 100.0, 1000, false, 20.0, 2, {0, 200, 400}},
        // Mirrored like the picture: the surface line stays on the view.
        {"mirrored", 0.0, 100.0, 1000, true, 20.0, 2, {999, 799, 599}},
        {"mirrored between pixels", -0.05, 99.95, 1000, true, 20.0, 2, {999, 799, 599}},
        {"negative line skipped but counted", 10.0, 110.0, 1000, false, 20.0, 2, {100, 300}},
        {"lines past the end stop", 0.0, 50.0, 500, false, 20.0, 5, {0, 200, 400}},
        {"empty range", 10.0, 10.0, 500, false, 20.0, 2, {}},
        {"no width", 0.0, 10.0, 0, false, 20.0, 2, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YAScan::skipLinePixels(c.first, c.last, c.extent, c.mirrored, c.leg, c.skips), c.expected) << c.name;
}

TEST(AScanInterface, SearchFindsTheFirstCrossingOrTheGateEnd)
{
    // The values change sign and end in 32767, which the saturation check below has to drop.
    // Sample 2 is the first to reach a threshold of 150, and sample 5 the first to go below -300.
    const qint16 samples[] = {0, 10, 200, 50, 300, -400, 0, 32767};
    const int n = int(sizeof samples / sizeof *samples);
    // When the search finds nothing the result is the gate's end. A gate that ends beyond the
    // eight samples also gives its end, 12, although sample 2 would cross.
    const struct
    {
        const char* name;
        int start, end;
        qint16 threshold;
        int expected;
    } cases[] = {
        {"crossing", 0, 6, 150, 2},
        {"crossing inside the gate", 3, 6, 150, 4},
        {"negative threshold", 0, 6, -300, 5},
        {"none gives the gate end", 0, 3, 1000, 3},
        {"gate beyond the slice", 0, 12, 150, 12},
        {"reversed gate", 5, 2, 150, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YAScan::interfaceSample(samples, n, c.start, c.end, c.threshold), c.expected) << c.name;
    EXPECT_EQ(YAScan::interfaceSample(nullptr, 0, 0, 4, 150), 4) << "no samples";

    EXPECT_EQ(YAScan::lastUnsaturatedSample(samples, n), 6) << "culling drops the marker";
    // With no samples there is no last index, and -1 says so; a caller has to check for it before
    // indexing.
    EXPECT_EQ(YAScan::lastUnsaturatedSample(nullptr, 0), -1) << "culling an empty slice";
}

TEST(AScanSlots, SignaturesAreThoseTheContainersCall)
{
    qRegisterMetaType<QVector<short>>();
    qRegisterMetaType<QVector<short>*>();
    QStringList names;
    const QMetaObject& mo = YAScan::staticMetaObject;
    // Starting at methodOffset() leaves out the slots of the base classes. Qt lists a slot with
    // default arguments once for each way it can be called, which is why exportToCSV appears with
    // and without its QString.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(mo.method(i).methodSignature());
    // Qt 5 records "short" as "signed short".
    const QStringList expected({"updateParamSysCritical()", "updateParamSysMeasure()", "exportToCSV(QString)",
        "exportToCSV()", "saveRefAScanToCSV(QString,QVector<signed short>*)", "saveRefAScanToCSV(QString)",
        "saveRefAScanToCSV()", "getRefAScanData(QVector<signed short>*)", "loadRefAScan(QVector<signed short>)",
        "saveEnvelopeToRefAScan(QVector<signed short>&,bool)", "saveEnvelopeToRefAScan(QVector<signed short>&)"});
    // The joined lists are compared, so the order of declaration counts as well as the signatures.
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    EXPECT_TRUE(QMetaType::isRegistered(qMetaTypeId<QVector<short>*>()));
}

TEST(AScanRegistration, TheProgramsFunctionRegistersEveryMeasurementClass)
{
    // Clears what an earlier registration in the same process may have left, so that the names
    // found at the end come from the calls below.
    for (const QString& name : measureViewKindNames())
        YViewCreators::remove(name);
    registerMeasureViewKinds();
    // The second call checks that registering again is tolerated and leaves the names in place.
    registerMeasureViewKinds();
    EXPECT_EQ(measureViewKindNames().size(), 7);
    for (const QString& name : measureViewKindNames())
        EXPECT_TRUE(YViewCreators::contains(name)) << name.toStdString();
}
