#include "enums/configenums.h"

// Registered before main runs, in this order.
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::Smoothing, "None", "Low", "Medium", "High")
ZEL_REGISTER_ENUMERATION(zel::enums::Scan::RejectMode, "Disabled", "Linear", "Suppressive")
ZEL_REGISTER_ENUMERATION(zel::enums::Encoder::Coverage, "Spots", "Span")
ZEL_REGISTER_ENUMERATION(zel::enums::PAUT, "PA/UT", "PA", "UT")
ZEL_REGISTER_ENUMERATION(zel::enums::Inspection::OperatorQualification, "", "Level I", "Level II",
    "Level III", "ACCP Level II", "ACCP Level III", "ASNT NDT Level III", "CGSB", "CNSC", "CSWIP", "EN-473",
    "JSNDI", "PCN")
ZEL_REGISTER_ENUMERATION(zel::enums::Inspection::AlarmDestination, "Off", "Visual", "Visual+remote", "Remote")
ZEL_REGISTER_ENUMERATION(zel::enums::Inspection::EncodedAxisReference, "Wedge Reference", "Part Reference")
ZEL_REGISTER_ENUMERATION(zel::enums::Inspection::AnnotationTableSize, "Large", "Medium", "Small", "Hidden")
ZEL_REGISTER_ENUMERATION(zel::enums::Inspection::AnnotationMeasureType, "Depth", "AWS", "DAC", "E-E", "F-F")
ZEL_REGISTER_ENUMERATION(
    zel::enums::Inspection::AnnotationColumnIncrement, "Numerical", "Alphabetical", "Custom")
ZEL_REGISTER_ENUMERATION(zel::enums::Inspection::AnnotationDefectDetectMode, "Percent", "db")
ZEL_REGISTER_ENUMERATION(zel::enums::Inspection::IOConfigPreset, "Trundler 2", "Custom...")
ZEL_REGISTER_ENUMERATION(zel::enums::UserSignal, "None", "Gate Alarm 1", "Gate Alarm 2", "Reject State",
    "Record State", "Pulse Trig", "Scan Trig")
