#pragma once

#include "config/inspection/encoderscontextmatrix.h"
#include "enums/datatype.h"
#include "paramsys/classidentity.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leafref.h"

#include <QPointer>

#include <atomic>
#include <initializer_list>

// One point of a session cursor, gate or box. The point exists at once in
// ultrasonic coordinates (focal law, sample, metal path, angle, amplitude,
// encoder positions and frames) and in physical ones (scan, world, wedge and
// user frames, true depth); every coordinate is a child leaf, and setting any
// of them recomputes the others through the two conversions. Views, the
// instrument panel, the annotation table and reports read and edit them.

namespace zel::config {
class Config;
class Scan;
} // namespace zel::config

namespace zel::session {

class Cursor;

struct CursorLink;

class CursorPos : public param::Param
{
public:
    template <class T>
    class LeafLinkableAxis;

    class FocalLaw;
    class Sample;
    class Amplitude;
    class IndexEncoder;
    class ScanEncoder;
    class IndexFrame;
    class ScanFrame;
    class XScan;
    class YScan;
    class ZScan;
    class MetalPath;
    class Angle;
    class IsInScanArea;
    class Matrix;
    class FrameCoordinate;
    class WorldCoordinate;
    class XWorld;
    class YWorld;
    class ZWorld;
    class WedgeCoordinate;
    class XWedgeRef;
    class YWedgeRef;
    class ZWedgeRef;
    class EncoderUser;
    class IndexEncoderUser;
    class ScanEncoderUser;
    class TrueDepthValue;
    class TrueDepthString;
    class ScanSampleIndex;
    class UserCoordinate;
    class XUser;
    class YUser;
    class ZUser;

    // The parent must lie below a cursor.
    CursorPos(param::Param* parent, const QString& name);
    ~CursorPos() override;

    // --- Param ---
    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    bool isStorable() const override { return true; }
    void notifyDependencyAffected(const Param* dependency) override;
    int checkValue(QString& reason) const override;
    void rollback() override;
    void commit() override;

    // --- the owning cursor ---
    // Severity 1 when no ancestor is a cursor.
    Cursor* myCursor() const;
    Cursor* cursorOrNull() const;
    // The cursor's scan: severity 1 "Scan used by this Position was not found".
    config::Scan* scan() const;
    // The place in the cursor's "point" list; -1 outside it.
    int index() const;
    // The point's sample counted over all the laws' samples, -1 outside the
    // scan area: what "scanSampleIndex" shows, worked out without making the
    // frame coordinates, as a view's peak search asks for it every frame.
    int absoluteSampleIndex() const;
    int cursorType() const;
    int cursorLayoutId() const;
    bool cursorWasPositioned() const;
    void setCursorWasPositioned(bool value);
    // False for a point of a locked cursor.
    bool isMovable() const;
    bool isLockedInScanArea() const;
    bool isCircumferentialPipe() const;
    // False, with the reason "Outside the part" unless the reason is null,
    // when the point lies on a TOFD scan at a time no tip of the part can
    // answer: the rule of the depth leaves and of the views' depth labels.
    bool isDepthInPart(QString& reason) const;
    // Whether both points measure on scans of one name; false (with a log
    // line) when a scan cannot be found.
    static bool checkIfSameScan(const CursorPos* first, const CursorPos* second);
    QString coordinateHelpText(const QString& axis) const;

    // Reports itself invalid until the next calculation.
    void invalidate();
    bool isComputed() const;
    // Clamped into the encoder leaves' limits.
    void setEncoderPosition(double index, double scan);
    // Takes the owner view's encoder position while locked on the encoder.
    void refreshEncoderPosition();
    // Takes nine of the linkable leaves out of their chains ("scanFrame" keeps
    // its links).
    void unlinkAll();
    // The layout records of the links from this point's linkable leaves to
    // points of other cursors; the caller owns the records.
    void appendCursorLinks(QList<CursorLink*>& links) const;
    void declareScanDependencies();

    // --- the conversions ---
    void calculateFromUTPos(int sample, int focalLaw);
    // A point where every law of a fan meets (its apex) takes apexLaw, or
    // keeps its own law at -1.
    void calculateFromPhysPos(double x, double y, double z, int apexLaw = -1);
    void recalculateSecondaryMeasures();

    // --- the cached state, as the leaves show it ---
    int cachedFocalLaw() const;
    int cachedSample() const;
    double cachedAmplitude() const;
    double cachedIndexEncoder() const;
    double cachedScanEncoder() const;
    double cachedX() const;
    double cachedY() const;
    double cachedZ() const;
    double cachedMetalPath() const;
    double cachedAngle() const;
    bool cachedInScanArea() const;

    // Whether the leaf (one of this point's, or its interface companion)
    // reads a value: a point outside the scan area lies on no beam, and its
    // law, sample, sound path, angle and amplitude say nothing, whatever
    // number they hold. Readouts show "no value" for them. A peak's
    // readings stand while it is found, a gate's points are settings.
    bool hasReading(const param::Param* leaf) const;
    // The same for a leaf of any parameter: true unless it is such a
    // coordinate of a point.
    static bool readsValue(const param::Param* leaf);

    FocalLaw* focalLaw() const { return mFocalLaw; }
    Sample* sample() const { return mSample; }
    Amplitude* amplitude() const { return mAmplitude; }
    IndexEncoder* indexEncoder() const { return mIndexEncoder; }
    ScanEncoder* scanEncoder() const { return mScanEncoder; }
    IndexFrame* indexFrame() const { return mIndexFrame; }
    ScanFrame* scanFrame() const { return mScanFrame; }
    XScan* xScan() const { return mXScan; }
    YScan* yScan() const { return mYScan; }
    ZScan* zScan() const { return mZScan; }
    MetalPath* metalPath() const { return mMetalPath; }
    Angle* angle() const { return mAngle; }
    IsInScanArea* isInScanArea() const { return mIsInScanArea; }
    // The frames' coordinates (world, wedge, the user's frame, true depth)
    // and the sample index follow the point and are made when first asked
    // for, here or through the children: a point is placed and searched far
    // more often than they are read, and a sheet of views makes many points.
    Matrix* encoderContextMatrix() const { return made(mMatrix); }
    XWorld* xWorld() const { return made(mXWorld); }
    YWorld* yWorld() const { return made(mYWorld); }
    ZWorld* zWorld() const { return made(mZWorld); }
    XWedgeRef* xWedgeRef() const { return made(mXWedgeRef); }
    YWedgeRef* yWedgeRef() const { return made(mYWedgeRef); }
    ZWedgeRef* zWedgeRef() const { return made(mZWedgeRef); }
    IndexEncoderUser* indexEncoderUser() const { return made(mIndexEncoderUser); }
    ScanEncoderUser* scanEncoderUser() const { return made(mScanEncoderUser); }
    TrueDepthValue* trueDepthValue() const { return made(mTrueDepthValue); }
    TrueDepthString* trueDepthString() const { return made(mTrueDepthString); }
    ScanSampleIndex* scanSampleIndex() const { return made(mScanSampleIndex); }
    XUser* xUser() const { return made(mXUser); }
    YUser* yUser() const { return made(mYUser); }
    ZUser* zUser() const { return made(mZUser); }

    ZEL_PARAM_CLASS_IDENTITY

protected:
    void makeDeferredChildren() override;
    // Makes the leaves that mirror the cached state read it again.
    void markMirrorsStale();
    // The name of a coordinate leaf by the cursor's kind and this point's
    // place: "N A"/"N B" on a freehand cursor, start and stop texts on gates
    // and boxes in the layout `boxLayout` gives ("depth": start, stop, start,
    // stop; "side": start, start, stop, stop).
    enum class NameRule { AB, Depth, Side };
    QString pointName(const QString& plain, const QString& start, const QString& stop, NameRule boxRule,
        bool gateUsesStartStop) const;
    // The dependencies of each of `dependents` on the receiving wedge's
    // contact surface and the part's geometry, both looked up once.
    void addCircumferentialDependencies(std::initializer_list<param::Param*> dependents) const;

    friend class FocalLaw;
    friend class Sample;
    friend class Amplitude;
    friend class MetalPath;
    friend class Angle;

private:
    // What of its scan a point on a law was placed on: the law's beam and
    // zone, the law and sample counts and the sample axis. A scan that
    // tells its dependents of a change and still gives the same moves no
    // such point.
    struct LawGeometry
    {
        bool valid = false;
        int focalLaw = -1;
        int laws = 0;
        int buckets = 0;
        double axisStart = 0.0;
        double axisSpacing = 0.0;
        double beam[12] = {};
        bool operator==(const LawGeometry& o) const;
    };
    struct State
    {
        int focalLaw = -1;
        int sample = -1;
        double amplitude = 0.0;
        double indexEncoder = 0.0;
        double scanEncoder = 0.0;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        double metalPath = 0.0;
        double angle = 0.0;
        bool inScanArea = false;
        // The angle leaf shows the angle typed, not the law's: the next
        // move shows the law's again, a change its readers must hear of.
        bool angleTyped = false;
        // A physical place that could not be converted yet (its scan had
        // no laws): the place holds, and is converted once the laws exist.
        bool physicalPending = false;
        LawGeometry geometry;
    };
    // The fields a conversion compares before and after.
    struct Snapshot
    {
        int focalLaw, sample;
        double amplitude, indexEncoder, scanEncoder, x, y, z;
    };
    Snapshot snapshot() const;
    bool same(const Snapshot& a, const Snapshot& b) const;
    // The end of a conversion: mirrors and secondary measures follow; a
    // point that moved is restamped and each coordinate that changed tells
    // its dependents (y only after a physical conversion, which sets it).
    void publishConversion(const Snapshot& before, bool withY);
    // The sector search and the TOFD path of calculateFromPhysPos.
    void searchSector(config::Scan* scan, int apexLaw);
    // The geometry of the scan under the point's law now; invalid off a law,
    // on a TOFD scan or without laws.
    LawGeometry lawGeometry(const config::Scan* scan, int focalLaw) const;
    void searchTofd(config::Scan* scan);
    template <class T> T* made(T* const& leaf) const
    {
        ensureChildrenMade();
        return leaf;
    }
    // What the followers depend on in the scan and the part; declared when
    // they are made, and again with the scan's dependencies.
    void declareFollowerScanDependencies(config::Scan* scan);
    // Logs an exception of a recalculation with its prefix by severity, once
    // per scan state: a recalculation runs on every move and every frame.
    void logFailure(const char* operation, const Exception& e) const;

    State mState;
    State mCommitted;
    bool mIsComputed = true;

    FocalLaw* mFocalLaw;
    Sample* mSample;
    Amplitude* mAmplitude;
    IndexEncoder* mIndexEncoder;
    ScanEncoder* mScanEncoder;
    IndexFrame* mIndexFrame;
    ScanFrame* mScanFrame;
    XScan* mXScan;
    YScan* mYScan;
    ZScan* mZScan;
    MetalPath* mMetalPath;
    Angle* mAngle;
    IsInScanArea* mIsInScanArea;
    // The followers, null until made.
    Matrix* mMatrix = nullptr;
    XWorld* mXWorld = nullptr;
    YWorld* mYWorld = nullptr;
    ZWorld* mZWorld = nullptr;
    XWedgeRef* mXWedgeRef = nullptr;
    YWedgeRef* mYWedgeRef = nullptr;
    ZWedgeRef* mZWedgeRef = nullptr;
    IndexEncoderUser* mIndexEncoderUser = nullptr;
    ScanEncoderUser* mScanEncoderUser = nullptr;
    TrueDepthValue* mTrueDepthValue = nullptr;
    TrueDepthString* mTrueDepthString = nullptr;
    ScanSampleIndex* mScanSampleIndex = nullptr;
    XUser* mXUser = nullptr;
    YUser* mYUser = nullptr;
    ZUser* mZUser = nullptr;
    // The cursor ancestor once found: a parameter never changes parent
    // while it has one, and ancestors outlive their descendants.
    mutable std::atomic<Cursor*> mCursor{nullptr};
};

} // namespace zel::session

#include "session/cursors/cursorposleaves.h"
