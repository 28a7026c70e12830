#pragma once

#include "config/curves/curve.h"
#include "config/curves/curveobj.h"

#include "paramsys/classidentity.h"
#include "paramsys/leaft.h"
#include "paramsys/param.h"
#include "paramsys/paramdoc.h"

#include <QCoreApplication>
#include <QHash>

#include <array>
#include <functional>
#include <memory>

// The sizing curves of one kind that a scan keeps, one curve per focal law,
// governed by a calibration status and driven by an interpolation and a
// split setting. Focal laws without an edited curve get the blend of their
// nearest edited neighbours; the list follows its scan's range, beams and
// angles, keeps its XML as of the last commit for a rollback, and builds the
// device's gain table of split curves.
//
// The members are defined in curvelist_impl.h and instantiated once per
// curve kind, beside each list class.

namespace zel::config {

class CalibrationStatus;
class CurveHost;

template <class CurveT> class CurveList : public param::Param
{
    Q_DECLARE_TR_FUNCTIONS(Parameter::CurveList<CurveT>)

public:
    using Point = Curve::Point;
    using Points = Curve::Points;
    using Entry = CurveObj<CurveT>;
    using BoolLeaf = param::LeafT<BaseType<bool>>;

    // The device's gain table: one block of 16 records of 13 bytes per focal law.
    static constexpr int tableFocalLaws = 1024;
    static constexpr int tableRecords = 16;
    static constexpr int recordSize = 13;
    static constexpr int blockSize = tableRecords * recordSize;
    static constexpr int tableSize = tableFocalLaws * blockSize;
    static_assert(recordSize == 13 && blockSize == 208 && tableSize == 212992, "device table layout");

    struct Settings
    {
        double startPath = 0.0;
        double stopPath = 0.0;
        double startAngle = 0.0;
        double stopAngle = 0.0;
        quint32 focalLawQty = 0;
        quint32 sampleQty = 0;
        bool interpolation = false;
        bool split = false;
        param::ParamDoc snapshot;
        std::array<quint8, tableSize> gainTable {};
    };

    CurveList(param::Param* parent, const QString& name, CalibrationStatus* status, BoolLeaf* interpolation,
        BoolLeaf* split);
    ~CurveList() override;

    CalibrationStatus* calStatus() const { return mCalStatus; }
    BoolLeaf* interpolateLeaf() const { return mInterpolateLeaf; }
    BoolLeaf* splitLeaf() const { return mSplitLeaf; }
    // The scan the list belongs to, as the curves read it; null outside one.
    const CurveHost* host() const;

    // --- Param ---
    void loadXml(const QDomElement& element) override;
    QDomElement saveXml(param::ParamDoc& doc) const override;
    QVariant variantValue() const override;
    void notifyDependencyAffected(const Param* dependency) override;
    void rollback() override;
    void commit() override;
    // The points are stored with the configuration: a point measured again
    // changes nothing else (the status stays), and still is a change the
    // undo stack, and so the unsaved-work question, must see.
    bool isStorable() const override { return true; }
    QString className() const override { return staticClassName(); }
    QString classTag() const override { return staticClassTag(); }
    unsigned xmlVersion() const override { return 2; }

    // --- hooks of the curve kinds ---
    // Rebuilds and answers the device's table of the list's curves.
    virtual const quint8* gainTable();
    virtual quint8 subCurveQty() const { return 1; }
    virtual double subCurveOffset(int) const { return 0.0; }
    virtual bool isLinear() const { return true; }
    virtual void readXml(const QDomElement& element);
    virtual void refactorizeAngles();
    virtual void updateSampling();

    // "config::CurveList<" + the curve class + ">", one per curve kind.
    static const QString& staticClassName();
    static const QString& staticClassTag();

    // --- entries (the caller holds the parameter lock) ---
    Entry* curveObj(int focalLaw) const { return mEntries.value(focalLaw, nullptr); }
    CurveT* curveForFocalLaw(int focalLaw) const
    {
        Entry* entry = curveObj(focalLaw);
        return entry ? &entry->curve : nullptr;
    }
    int entryCount() const { return mEntries.size(); }
    QList<int> focalLaws() const;
    bool isEmpty() const;
    QHash<int, Points> realCurvePoints() const;
    double startPath() const { return mSettings->startPath; }
    double stopPath() const { return mSettings->stopPath; }
    double startAngle() const { return mSettings->startAngle; }
    double stopAngle() const { return mSettings->stopAngle; }
    quint32 focalLawQty() const { return mSettings->focalLawQty; }
    quint32 sampleQty() const { return mSettings->sampleQty; }
    bool isSplit() const { return mSettings->split; }
    // Sample of a path and path of a sample under the list's settings; a
    // range that converts nothing gives sample 0.
    int sampleOfPath(double path) const;
    double pathOfSample(int sample) const;

    // --- editing ---
    void realizeCurve(int focalLaw);
    void removeCurve(int focalLaw);
    void curveChanged(int focalLaw, int pointIndex);
    void refreshInterpolated(int focalLaw);
    void refreshInterpolatedPoint(int focalLaw, int pointIndex);
    void clearCurves();
    void deleteAllCurves();
    // Every entry replaced by an edited curve holding the given points.
    void setRealCurvePoints(const QHash<int, Points>& points);
    void setCurveObj(int focalLaw, Entry* entry);
    void setInterpolation(bool on);
    void setSplit(bool on);
    void refreshOffsetCurves();
    // Brings the calibration status in line with the points after the user
    // added or removed some: measured points make a calibration that was
    // "None" or "Failure" "Partial"; a list left without points is "None"
    // again. Without it a curve under "None" is dropped by the next
    // reconciliation, at the latest when the file is opened again.
    void statusFollowsPoints();

    // The gain offsets in dB available to the curves of a focal law,
    // relative to the scan's gain.
    void gainRange(int focalLaw, double& low, double& high) const;
    // The table without rebuilding it.
    quint8* gainTableData() { return mSettings->gainTable.data(); }

    // The list's element with doubles at a given precision: 6 digits in
    // documents, 17 in the private snapshot, so that a rollback restores
    // paths exactly.
    QDomElement writeXml(param::ParamDoc& doc, int precision) const;

protected:
    // On its way out with its file or scan: a list told then rebuilds
    // nothing, since what it would rebuild from is going too.
    bool isLeaving() const;
    void reconcile(const Param* dependency, bool changed);
    void announceChange();
    // Whether the settings convert paths and samples.
    bool hasUsableSettings() const;
    Settings& settings() { return *mSettings; }

private:
    bool readCurve(const QDomElement& element, Entry* entry);
    bool readPoint(const QDomElement& element, Point& point);
    void walkInterpolated(int focalLaw, const std::function<void(Entry*)>& action);
    void writeSnapshot();

    QHash<int, Entry*> mEntries;
    std::unique_ptr<Settings> mSettings;
    CalibrationStatus* mCalStatus;
    BoolLeaf* mInterpolateLeaf;
    BoolLeaf* mSplitLeaf;
};

// One record of a device gain table, written little-endian at `record`.
void writeGainRecord(quint8* record, quint32 rawSample, qint32 gainTenths, double slope);

} // namespace zel::config
