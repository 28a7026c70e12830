#pragma once

#include "config/scans/probepairwatch.h"
#include "config/scans/scanmono.h"

#include "paramsys/leafinputadj.h"
#include "ylib/interpolation.h"

#include <QPointer>

// The time-of-flight-diffraction scan: a pitch-and-catch scan with two
// single-element probes, its window as times of flight, the probe pair's
// geometry (centre spacing, midpoint, the depth where the beams cross), the
// theoretical lateral-wave and back-wall times, and the lateral-wave
// straightening and removal used on recorded data. The TOFD depth axes of
// the views read their numbers from it.

namespace zel::config {

// Inside a TOFD leaf class: identity, texts and widget flags.
#define ZEL_TOFD_LEAF_COMMON                                                                                 \
    ZEL_PARAM_VOCABULARY                                                                                     \
    WidgetProps widgetProperties() const override;                                                           \
    ZEL_PARAM_CLASS_IDENTITY

class TOFD : public ScanMono
{
public:
    using Lapse = datatype::Lapse;
    using Length = datatype::Length;
    using Flag = BaseType<bool>;

    // A window time: twice a path of the scan over the velocity.
    class WindowTime : public param::LeafOutput<Lapse>
    {
    public:
        WindowTime(TOFD* scan, const QString& name, param::LeafT<datatype::TravelLength>* path);
        Lapse defaultValue() const override { return 0.0; }
        int precision() const override { return 2; }
        WidgetProps widgetProperties() const override;

    protected:
        bool recalculate() override;

    private:
        param::LeafT<datatype::TravelLength>* mPath;
    };
    class StartTime : public WindowTime
    {
    public:
        explicit StartTime(TOFD* scan);
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    };
    class StopTime : public WindowTime
    {
    public:
        explicit StopTime(TOFD* scan);
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    };
    class RangeTime : public WindowTime
    {
    public:
        explicit RangeTime(TOFD* scan);
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    };
    // The measured lateral wave, kept 0.01 µs after the start time and
    // 0.02 µs before the stop time.
    class LateralWavePosition : public param::LeafInputAdj<Lapse>
    {
    public:
        explicit LateralWavePosition(TOFD* scan);
        Lapse step() const override { return 0.05; }
        int precision() const override { return 3; }
        ZEL_TOFD_LEAF_COMMON
    protected:
        Lapse adjust(const Lapse& requested) const override;
    };
    // The distance between the two wedges' centres.
    class ProbeCenterSpacing : public param::LeafOutput<Length>
    {
    public:
        explicit ProbeCenterSpacing(TOFD* scan);
        ~ProbeCenterSpacing() override;
        ZEL_TOFD_LEAF_COMMON
    protected:
        bool recalculate() override;

    private:
        ProbePairWatch mWatch;
    };
    // The depth below the surface where the two beams cross: that of the
    // first law's receive focus.
    class BeamIntersectionDepth : public param::LeafOutput<Length>
    {
    public:
        explicit BeamIntersectionDepth(TOFD* scan);
        int precision() const override { return 2; }
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    protected:
        bool recalculate() override;
    };
    class BeamIntersectionDepthPct : public param::LeafOutput<datatype::Percent>
    {
    public:
        explicit BeamIntersectionDepthPct(TOFD* scan);
        int precision() const override { return 2; }
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    protected:
        bool recalculate() override;
    };
    // The midpoint of the two wedges' centres, in the scan's frame.
    class ProbeCenter3d : public param::LeafOutput<datatype::Point3d>
    {
    public:
        explicit ProbeCenter3d(TOFD* scan);
        ~ProbeCenter3d() override;
        ZEL_PARAM_VOCABULARY
        ZEL_PARAM_CLASS_IDENTITY
    protected:
        bool recalculate() override;

    private:
        ProbePairWatch mWatch;
    };
    class TheoreticalTimeLateralWave : public param::LeafOutput<Lapse>
    {
    public:
        explicit TheoreticalTimeLateralWave(TOFD* scan);
        Lapse defaultValue() const override { return 0.0; }
        int precision() const override { return 3; }
        ZEL_TOFD_LEAF_COMMON
    protected:
        bool recalculate() override;
    };
    class TheoreticalTimeBackwall : public param::LeafOutput<Lapse>
    {
    public:
        explicit TheoreticalTimeBackwall(TOFD* scan);
        Lapse defaultValue() const override { return 0.0; }
        int precision() const override { return 3; }
        ZEL_TOFD_LEAF_COMMON
    protected:
        bool recalculate() override;
    };
    class ActivateStraightening : public param::LeafInput<Flag>
    {
    public:
        explicit ActivateStraightening(TOFD* scan);
        bool isShown() const override;
        ZEL_TOFD_LEAF_COMMON
    };
    // The half-width of the straightening trigger window around the lateral
    // wave, kept inside the time window.
    class LateralWaveIFTTolerance : public param::LeafInputAdj<Lapse>
    {
    public:
        explicit LateralWaveIFTTolerance(TOFD* scan);
        bool isApplicable(const Param* child = nullptr) const override;
        bool isShown() const override;
        Lapse defaultValue() const override { return 0.05; }
        Lapse min() const override { return 0.01; }
        Lapse step() const override { return 0.01; }
        int precision() const override { return 3; }
        ZEL_TOFD_LEAF_COMMON
    protected:
        Lapse adjust(const Lapse& requested) const override;
    };
    class LateralWaveIFTPeakPolarity : public param::LeafInput<enums::LWPeakPolarity::Value>
    {
    public:
        explicit LateralWaveIFTPeakPolarity(TOFD* scan);
        bool isApplicable(const Param* child = nullptr) const override;
        bool isShown() const override;
        ZEL_TOFD_LEAF_COMMON
    };
    // Follows "activateStraightening".
    class ShowStraighteningIndicators : public param::LeafInput<Flag>
    {
    public:
        explicit ShowStraighteningIndicators(TOFD* scan);
        bool isApplicable(const Param* child = nullptr) const override;
        bool isShown() const override;
        void notifyDependencyAffected(const Param* dependency) override;
        ZEL_TOFD_LEAF_COMMON
    };
    // The removal settings apply to recorded data only: shown while
    // analysing, and reset instead of read when loaded for acquisition.
    class LwRemovalActive : public param::LeafInput<Flag>
    {
    public:
        explicit LwRemovalActive(TOFD* scan);
        void loadXml(const QDomElement& element) override;
        bool isShown() const override;
        ZEL_TOFD_LEAF_COMMON
    };
    // Follows "lwRemovalActive".
    class LWRemovalIndicators : public param::LeafInput<Flag>
    {
    public:
        explicit LWRemovalIndicators(TOFD* scan);
        void loadXml(const QDomElement& element) override;
        bool isShown() const override;
        void notifyDependencyAffected(const Param* dependency) override;
        ZEL_TOFD_LEAF_COMMON
    };
    class LWRemovalThreshold : public param::LeafInput<datatype::Percent>
    {
    public:
        explicit LWRemovalThreshold(TOFD* scan);
        void loadXml(const QDomElement& element) override;
        bool isShown() const override;
        datatype::Percent defaultValue() const override { return 90.0; }
        datatype::Percent min() const override { return 0.0; }
        datatype::Percent max() const override { return 100.0; }
        ZEL_TOFD_LEAF_COMMON
    };
    // Kept within the time window.
    class LwRemovalZoneStart : public param::LeafInput<Lapse>
    {
    public:
        explicit LwRemovalZoneStart(TOFD* scan);
        void loadXml(const QDomElement& element) override;
        bool isShown() const override;
        void notifyDependencyAffected(const Param* dependency) override;
        Lapse min() const override;
        Lapse max() const override;
        Lapse step() const override { return 0.05; }
        int precision() const override { return 3; }
        ZEL_TOFD_LEAF_COMMON
    };
    // Kept between the zone start and the stop time.
    class LwRemovalZoneRange : public param::LeafInput<Lapse>
    {
    public:
        explicit LwRemovalZoneRange(TOFD* scan);
        void loadXml(const QDomElement& element) override;
        bool isShown() const override;
        void notifyDependencyAffected(const Param* dependency) override;
        Lapse min() const override { return 0.0; }
        Lapse max() const override;
        Lapse step() const override { return 0.05; }
        int precision() const override { return 3; }
        ZEL_TOFD_LEAF_COMMON
    };

    TOFD(param::Param* parent, const QString& name);
    ~TOFD() override;
    enums::Scan::Type::Value classEnum() const override { return enums::Scan::Type::TOFD; }

    // The numbers of the time-to-depth law of this scan's data, as the depth
    // axes and cursor positions use them; inside a read transaction.
    interpolation::TofdParameters depthLaw() const;
    // Where straightening looks for the lateral wave: at its position, or,
    // until it is placed, at the time the depths take for it when that lies
    // inside the window (a position left just after the start sits in the
    // noise).
    double straighteningPosition() const;
    // The depth of a diffracting tip whose echo comes at `time` (µs in the
    // scan's window) and whether it lies inside the part.
    interpolation::TofdDepth depthFromTime(double time) const;
    // The same for the time at which the digitiser took a sample (an index,
    // fractional between two): the rule of every depth reading of a point.
    interpolation::TofdDepth depthOfSample(double sample) const;

    // Pitch-and-catch, travel mode, rectification, smoothing and contouring
    // are fixed for TOFD.
    bool isApplicable(const Param* child = nullptr) const override;
    // The crossing of the two beams: half the spacing beyond each wedge's
    // centre.
    bool fillFlcStructs(flc::ScanInput& scan, flc::ProbeWedgeInput& transmitting,
        flc::ProbeWedgeInput& receiving, bool applyCorrection) const override;
    // Two single-element probes, no dual-crystal transmitter, on wedges of
    // equal refracted angles. A failure replaces a non-null reason.
    bool checkProbeTx(QString& reason) const override;
    // The receiving probe's channel, and its wedge: the calculator places a
    // TOFD beam only from a wedge.
    bool checkProbeRx(QString& reason) const override;

    StartTime* startTime() const { return const_cast<StartTime*>(&mStartTime); }
    StopTime* stopTime() const { return const_cast<StopTime*>(&mStopTime); }
    RangeTime* rangeTime() const { return const_cast<RangeTime*>(&mRangeTime); }
    LateralWavePosition* lateralWavePosition() const
    {
        return const_cast<LateralWavePosition*>(&mLateralWavePosition);
    }
    ProbeCenterSpacing* probeCenterSpacing() const
    {
        return const_cast<ProbeCenterSpacing*>(&mProbeCenterSpacing);
    }
    BeamIntersectionDepth* beamIntersectionDepth() const
    {
        return const_cast<BeamIntersectionDepth*>(&mBeamIntersectionDepth);
    }
    BeamIntersectionDepthPct* beamIntersectionDepthPct() const
    {
        return const_cast<BeamIntersectionDepthPct*>(&mBeamIntersectionDepthPct);
    }
    ProbeCenter3d* probeCenter3d() const { return const_cast<ProbeCenter3d*>(&mProbeCenter3d); }
    TheoreticalTimeLateralWave* theoreticalTimeLateralWave() const
    {
        return const_cast<TheoreticalTimeLateralWave*>(&mTheoreticalTimeLateralWave);
    }
    TheoreticalTimeBackwall* theoreticalTimeBackwall() const
    {
        return const_cast<TheoreticalTimeBackwall*>(&mTheoreticalTimeBackwall);
    }
    ActivateStraightening* activateStraightening() const
    {
        return const_cast<ActivateStraightening*>(&mActivateStraightening);
    }
    LateralWaveIFTTolerance* lateralWaveIFTTolerance() const
    {
        return const_cast<LateralWaveIFTTolerance*>(&mLateralWaveIFTTolerance);
    }
    LateralWaveIFTPeakPolarity* lateralWaveIFTPeakPolarity() const
    {
        return const_cast<LateralWaveIFTPeakPolarity*>(&mLateralWaveIFTPeakPolarity);
    }
    ShowStraighteningIndicators* showStraighteningIndicators() const
    {
        return const_cast<ShowStraighteningIndicators*>(&mShowStraighteningIndicators);
    }
    LwRemovalActive* lwRemovalActive() const { return const_cast<LwRemovalActive*>(&mLwRemovalActive); }
    LWRemovalIndicators* lwRemovalIndicators() const
    {
        return const_cast<LWRemovalIndicators*>(&mLwRemovalIndicators);
    }
    LWRemovalThreshold* lwRemovalThreshold() const
    {
        return const_cast<LWRemovalThreshold*>(&mLwRemovalThreshold);
    }
    LwRemovalZoneStart* lwRemovalZoneStart() const
    {
        return const_cast<LwRemovalZoneStart*>(&mLwRemovalZoneStart);
    }
    LwRemovalZoneRange* lwRemovalZoneRange() const
    {
        return const_cast<LwRemovalZoneRange*>(&mLwRemovalZoneRange);
    }

    // Whether a TOFD scan of the configuration holding `probe`, not dying,
    // fires or receives with it: the answer the wedge's type check is given
    // (WedgeRequirement), since such a probe must stand on a wedge.
    static bool usesProbe(const Probe* probe);

    ZEL_PARAM_CLASS_IDENTITY

private:
    // Whether the probe stands on a wedge; the reason names what is missing.
    static bool onWedge(const Probe* probe, QString& reason);

    // Members, not heap children: built in this order and destroyed in the
    // reverse one, also when a later member's construction fails.
    StartTime mStartTime;
    StopTime mStopTime;
    RangeTime mRangeTime;
    LateralWavePosition mLateralWavePosition;
    ProbeCenterSpacing mProbeCenterSpacing;
    BeamIntersectionDepth mBeamIntersectionDepth;
    BeamIntersectionDepthPct mBeamIntersectionDepthPct;
    ProbeCenter3d mProbeCenter3d;
    TheoreticalTimeLateralWave mTheoreticalTimeLateralWave;
    TheoreticalTimeBackwall mTheoreticalTimeBackwall;
    ActivateStraightening mActivateStraightening;
    LateralWaveIFTTolerance mLateralWaveIFTTolerance;
    LateralWaveIFTPeakPolarity mLateralWaveIFTPeakPolarity;
    ShowStraighteningIndicators mShowStraighteningIndicators;
    LwRemovalActive mLwRemovalActive;
    LWRemovalIndicators mLwRemovalIndicators;
    LWRemovalThreshold mLwRemovalThreshold;
    LwRemovalZoneStart mLwRemovalZoneStart;
    LwRemovalZoneRange mLwRemovalZoneRange;
};

#undef ZEL_TOFD_LEAF_COMMON

} // namespace zel::config
