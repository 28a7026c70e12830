#pragma once

// The inspection box's measured set-up, shared by its render tests and its
// benchmark: a 64-element probe on an angular wedge cut at 36 degrees, 60 mm
// long and high enough for the probe on its face up to `heightAngle`
// degrees, and a sectorial scan of 128 laws (35 to 66.75 degrees, 0.25
// apart) on elements 0 to 31, fired by a unit of 32 channels. Call inside a
// transaction.

#include "config/config.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "config/scans/sscan.h"
#include "device/ut.h"
#include "device/utsubcircuit.h"

#include <QtMath>

#include <cmath>

inline void setUpWedgedProbe(zel::config::Config* config, zel::device::UT* unit, double heightAngle = 36.0)
{
    using namespace zel;
    unit->pa()->activeChannelQty()->setValue(32u);
    unit->pa()->muxPosQty()->setValue(4u);
    config::Probe* probe = config->probes()->at(0);
    probe->nbElementsDim1()->setValue(64u);
    probe->wedge()->wedgeType()->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::Angular));
    probe->wedge()->cutAngle()->setValue(datatype::Angle(36.0));
    probe->wedge()->length()->setValue(datatype::Length(60.0));
    probe->wedge()->height()->setValue(datatype::Length(
        probe->wedge()->backHeight()->value().value() + 60.0 * std::tan(qDegreesToRadians(heightAngle))));
    auto* scan = static_cast<config::SScan*>(config->scans()->at(0));
    scan->startAngle()->setValue(datatype::Angle(35.0));
    scan->stopAngleUser()->setValue(datatype::Angle(66.75));
    scan->angularResolution()->setValue(datatype::Angle(0.25));
    scan->elements().firstActiveElementTx()->setValue(datatype::Index(0));
    scan->elements().lastActiveElementTx()->setValue(datatype::Index(31));
}
