/*
 * Wraps each configuration enumeration in a struct that holds its values, declares its display
 * texts and gives it stream operators. The registrations in configenums.cpp fill the texts in
 * value order, so enumerators and texts have to change together. Streams carry the integer, while
 * a Value type converts it to text and back, which makes both numbering and wording part of stored
 * data. Structs without a Value are registered too, so EnumValue can still give the text of a
 * variant holding one.
 */
#pragma once

#include "enums/enum.h"
#include "enums/enumregistry.h"

// Enumerations of the configuration side registered apart from the
// catalogue: scan filtering, encoder coverage, the phased-array/conventional
// choice, inspection settings and user signals.

namespace zel::enums {

namespace Scan {

struct Smoothing
{
    // The E(4) below is the number of values: 0 to 3 have texts, while 4 reads
    // "enums::Scan::Smoothing::E::4(BAD)". It must grow with the list.
    enum E : qint32 { None, Low, Medium, High };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct RejectMode
{
    enum E : qint32 { Disabled, Linear, Suppressive };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

} // namespace Scan

namespace Encoder {

struct Coverage
{
    enum E : qint32 { Spots, Span };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

} // namespace Encoder

struct PAUT
{
    // A default-constructed Value is PAandUT, because Enum starts at 0.
    enum E : qint32 { PAandUT, PA, UT };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(3), &strings>;
};

struct UserSignal
{
    enum E : qint32 { None, GateAlarm1, GateAlarm2, RejectState, RecordState, PulseTrig, ScanTrig };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(7), &strings>;
};

namespace Inspection {

struct OperatorQualification
{
    enum E : qint32 {
        NoQualification,
        LevelI,
        LevelII,
        LevelIII,
        ACCPLevelII,
        ACCPLevelIII,
        ASNTNDTLevelIII,
        CGSB,
        CNSC,
        CSWIP,
        EN473,
        JSNDI,
        PCN,
    };
    ZEL_ENUMERATION
};

struct AlarmDestination
{
    enum E : qint32 { Off, Visual, VisualRemote, Remote };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(4), &strings>;
};

struct EncodedAxisReference
{
    enum E : qint32 { WedgeReference, PartReference };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct AnnotationTableSize
{
    enum E : qint32 { Large, Medium, Small, Hidden };
    ZEL_ENUMERATION
};

struct AnnotationMeasureType
{
    enum E : qint32 { Depth, AWS, DAC, EE, FF };
    ZEL_ENUMERATION
};

struct AnnotationColumnIncrement
{
    enum E : qint32 { Numerical, Alphabetical, Custom };
    ZEL_ENUMERATION
};

struct AnnotationDefectDetectMode
{
    // Db has the text "db", and the look-up is case-sensitive, so "dB" is not found.
    enum E : qint32 { Percent, Db };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

struct IOConfigPreset
{
    enum E : qint32 { Trundler2, Custom };
    ZEL_ENUMERATION
    using Value = ::zel::Enum<E, E(2), &strings>;
};

} // namespace Inspection

} // namespace zel::enums

// These stay at global scope and fully qualified: the spelling becomes the type name written into
// variant streams, so renaming a struct or namespace stops stored variants from being read back.
Q_DECLARE_METATYPE(zel::enums::Scan::Smoothing::E)
Q_DECLARE_METATYPE(zel::enums::Scan::RejectMode::E)
Q_DECLARE_METATYPE(zel::enums::Encoder::Coverage::E)
Q_DECLARE_METATYPE(zel::enums::PAUT::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::OperatorQualification::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::AlarmDestination::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::EncodedAxisReference::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::AnnotationTableSize::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::AnnotationMeasureType::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::AnnotationColumnIncrement::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::AnnotationDefectDetectMode::E)
Q_DECLARE_METATYPE(zel::enums::Inspection::IOConfigPreset::E)
Q_DECLARE_METATYPE(zel::enums::UserSignal::E)
