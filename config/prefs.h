/*
 * Declares the preferences branch as one class whose leaves and groups are members of nested
 * classes. Macros declare the shared part of a nested class, and the class then overrides what
 * differs from its parameter base, such as limits, defaults, choices or validity. The source file
 * must define what the macros declare, so a new leaf needs a class here, a vocabulary line, a
 * constructor, a member and an entry in the branch's initializer list. Code that holds the branch
 * can use the public members directly, while scans go through the PrefsContext overrides. Members
 * are constructed in declaration order, which matters where one leaf reads another.
 */
#pragma once

#include "config/geometry/prefscontext.h"
#include "paramsys/leafinput.h"
#include "paramsys/leafrtinput.h"
#include "paramsys/prefs.h"

#include <QList>

// The program's preferences, the root's branch "prefs": the system
// preferences, then the user's choices for views, palettes, 3D overlays,
// reports, file handling and annotations. All of them are stored with the
// branch (only the A-scan range is a run-time value).

namespace zel::config {

// param::Prefs supplies the branch and the unit system, PrefsContext the narrow interface through
// which scans read it. The leaves are held by value, apart from the calibration distance, so
// pointers to them stay valid for the life of the branch.
class Prefs : public param::Prefs, public PrefsContext
{
    Q_OBJECT
public:
    using Length = datatype::Length;
    using Text = BaseType<QString>;
    using Flag = BaseType<bool>;
    using Count = BaseType<unsigned int>;

// One nested preference leaf: its constructor, the class identity and the
// vocabulary of the interface.
#define ZEL_CONFIG_PREFS_LEAF_COMMON(Class, BaseLeaf)                                                    \
public:                                                                                                  \
    using Base = BaseLeaf;                                                                               \
    Class(param::Param* parent, const QString& name);                                                    \
    QString uiNameShort() const override;                                                                \
    QString uiNameLong() const override;                                                                 \
    QString helpString() const override;                                                                 \
    QString helpFile() const override;                                                                   \
    WidgetProps widgetProperties() const override;                                                       \
    QString className() const override { return staticClassName(); }                                     \
    QString classTag() const override { return staticClassTag(); }                                       \
    static const QString& staticClassName();                                                             \
    static const QString& staticClassTag();

    // At least 150 mm; its default stays the type's 0 mm. Rounded to whole
    // inches or ten millimetres when the unit system changes.
    class EncoderCalibDistance : public param::LeafInput<Length>
    {
        // The macro begins with a public label, which also covers the overrides after it. It
        // defines Base as well, which the generated definitions use to reach the base's tag and
        // help.
        ZEL_CONFIG_PREFS_LEAF_COMMON(EncoderCalibDistance, param::LeafInput<Length>)
        Length min() const override;
        void notifyDependencyAffected(const param::Param* dependency) override;
    };

    // The palette names of the registry, in name order.
    class DefaultPalette : public param::LeafInput<Text>
    {
        // A text leaf that presents itself as a list: isEnumerable announces it and choices
        // supplies the entries, so the two overrides belong together.
        ZEL_CONFIG_PREFS_LEAF_COMMON(DefaultPalette, param::LeafInput<Text>)
        bool isEnumerable() const override { return true; }
        ChoiceList choices(bool validOnly) const override;
        Text defaultValue() const override;
    };
    class DefaultDepthPalette : public param::LeafInput<Text>
    {
        // Separate from DefaultPalette in spite of the equal choices, so that it has a class name,
        // tag and help text of its own.
        ZEL_CONFIG_PREFS_LEAF_COMMON(DefaultDepthPalette, param::LeafInput<Text>)
        bool isEnumerable() const override { return true; }
        ChoiceList choices(bool validOnly) const override;
        Text defaultValue() const override;
    };
    class LastCalibration : public param::LeafInput<Text>
    {
        // Disabled in the interface but otherwise an ordinary text leaf.
        ZEL_CONFIG_PREFS_LEAF_COMMON(LastCalibration, param::LeafInput<Text>)
        bool isUiEnabled() const override { return false; }
    };

#define ZEL_CONFIG_PREFS_FLAG(Class)                                                                     \
    class Class : public param::LeafInput<Flag>                                                          \
    {                                                                                                    \
        ZEL_CONFIG_PREFS_LEAF_COMMON(Class, param::LeafInput<Flag>)                                      \
        Flag defaultValue() const override;                                                              \
    };
    // A class in this list also needs a line in the macro of the same name in the source file,
    // where its initial value is given. Without it the constructor and defaultValue stay undefined
    // and the program does not link.
    ZEL_CONFIG_PREFS_FLAG(KeepMeasurementBar)
    ZEL_CONFIG_PREFS_FLAG(AutoHideMenus)
    ZEL_CONFIG_PREFS_FLAG(CursorsInfo)
    ZEL_CONFIG_PREFS_FLAG(InspectionInfo)
    ZEL_CONFIG_PREFS_FLAG(ProbeInfo)
    ZEL_CONFIG_PREFS_FLAG(WedgeInfo)
    ZEL_CONFIG_PREFS_FLAG(ScanInfo)
    ZEL_CONFIG_PREFS_FLAG(EncoderInfo)
    ZEL_CONFIG_PREFS_FLAG(DACInfo)
    ZEL_CONFIG_PREFS_FLAG(DGSInfo)
    ZEL_CONFIG_PREFS_FLAG(View3DInfo)
    ZEL_CONFIG_PREFS_FLAG(WarningInfo)
#undef ZEL_CONFIG_PREFS_FLAG

    class AnnotationsInfo : public param::LeafInput<Flag>
    {
        // Not part of the list above because it overrides isApplicable as well. The answer is true
        // for any parameter, null included, since the argument is not looked at.
        ZEL_CONFIG_PREFS_LEAF_COMMON(AnnotationsInfo, param::LeafInput<Flag>)
        Flag defaultValue() const override;
        bool isApplicable(const param::Param*) const override { return true; }
    };

    class BrowserFilter : public param::LeafInput<enums::Prefs::BrowserFilter::Value>
    {
        // BrowserOrder reads this leaf to decide whether sorting by file type is valid.
        ZEL_CONFIG_PREFS_LEAF_COMMON(BrowserFilter, param::LeafInput<enums::Prefs::BrowserFilter::Value>)
        bool isEnumerable() const override { return true; }
        enums::Prefs::BrowserFilter::Value defaultValue() const override;
    };
    // "File Type" only with "All files"; another filter moves it to "Date
    // modified".
    class BrowserOrder : public param::LeafInput<enums::Prefs::BrowserOrder::Value>
    {
        ZEL_CONFIG_PREFS_LEAF_COMMON(BrowserOrder, param::LeafInput<enums::Prefs::BrowserOrder::Value>)
        bool isEnumerable() const override { return true; }
        enums::Prefs::BrowserOrder::Value defaultValue() const override;
        // Judges a value without changing anything; the correction of an order that has become
        // invalid happens in notifyDependencyAffected.
        bool isValidValue(const enums::Prefs::BrowserOrder::Value& value) const override;
        void notifyDependencyAffected(const param::Param* dependency) override;
    };
    class NameGeneration : public param::LeafInput<enums::Prefs::NameGeneration::Value>
    {
        ZEL_CONFIG_PREFS_LEAF_COMMON(NameGeneration, param::LeafInput<enums::Prefs::NameGeneration::Value>)
        enums::Prefs::NameGeneration::Value defaultValue() const override;
    };
    class ReportType : public param::LeafInput<enums::Prefs::ReportType::Value>
    {
        ZEL_CONFIG_PREFS_LEAF_COMMON(ReportType, param::LeafInput<enums::Prefs::ReportType::Value>)
    };
    class CsvExportMode : public param::LeafInput<enums::Prefs::CsvExportMode::Value>
    {
        ZEL_CONFIG_PREFS_LEAF_COMMON(CsvExportMode, param::LeafInput<enums::Prefs::CsvExportMode::Value>)
    };

    // The report logo: a file name in the logo folder. The value comes from
    // the stored document and is kept as given; filePathIn is the only way to
    // form the path, and it refuses anything but a bare file name and any
    // entry that resolves outside the folder or is no regular file, so that
    // neither a stored "../x" nor a link in the folder reaches outside it.
    class ReportLogoFile : public param::LeafInput<Text>
    {
        ZEL_CONFIG_PREFS_LEAF_COMMON(ReportLogoFile, param::LeafInput<Text>)
        bool isUiEnabled() const override { return false; }
        Text defaultValue() const override;
        // The logo's path in `folder`, or empty when there is no usable logo.
        QString filePathIn(const QString& folder) const;
        // Static, so a name can be checked before it becomes the leaf's value, with neither a leaf
        // nor a transaction.
        static QString filePathIn(const QString& folder, const QString& fileName);
    };

    class OverlayNbSkips : public param::LeafInput<Count>
    {
        ZEL_CONFIG_PREFS_LEAF_COMMON(OverlayNbSkips, param::LeafInput<Count>)
        Count defaultValue() const override;
        Count max() const override;
        // Count is unsigned, so negative numbers are excluded by the type and this limit of 1
        // excludes zero.
        Count min() const override;
    };
    class BounceNbSkips : public param::LeafInput<Count>
    {
        ZEL_CONFIG_PREFS_LEAF_COMMON(BounceNbSkips, param::LeafInput<Count>)
        Count defaultValue() const override;
        // The limit is 100, against 50 for the half skips. The two leaves limit themselves
        // separately, and neither looks at the other.
        Count max() const override;
        Count min() const override;
    };
    class AnalysisReplayFrameRate : public param::LeafInput<datatype::Frequency>
    {
        // With a precision of 0 the rate has no decimals, which suits limits of 1 and 30.
        ZEL_CONFIG_PREFS_LEAF_COMMON(AnalysisReplayFrameRate, param::LeafInput<datatype::Frequency>)
        int precision() const override { return 0; }
        datatype::Frequency defaultValue() const override;
        datatype::Frequency max() const override;
        datatype::Frequency min() const override;
    };
    // A run-time value: starts at "100%" at every start of the program.
    class AScanDisplayRange : public param::LeafRTInput<enums::Prefs::AScanDisplayRange::Value>
    {
        // The empty loadXml ignores a range found in a document; removing that override would let
        // the base's loading code run for this leaf.
        ZEL_CONFIG_PREFS_LEAF_COMMON(AScanDisplayRange, param::LeafRTInput<enums::Prefs::AScanDisplayRange::Value>)
        void loadXml(const QDomElement&) override {}
        enums::Prefs::AScanDisplayRange::Value defaultValue() const override;
        // The A-scan's full-screen height in percent.
        virtual double percentFsh() const;
    };

    // One annotation column switch, named by its dictionary key.
    class AnnotationPrefsItem : public param::LeafInput<Flag>
    {
    public:
        AnnotationPrefsItem(param::Param* parent, const QString& name, bool initial = true);
        Flag defaultValue() const override;
        // The argument is not looked at, so an item applies to any parameter, null included.
        bool isApplicable(const param::Param*) const override { return true; }
        WidgetProps widgetProperties() const override;
        QString className() const override { return staticClassName(); }
        QString classTag() const override { return staticClassTag(); }
        static const QString& staticClassName();
        static const QString& staticClassTag();
    };

// One annotation preference group: GROUP, its translated long name.
#define ZEL_CONFIG_PREFS_GROUP_COMMON(Class)                                                             \
public:                                                                                                  \
    Class(param::Param* parent, const QString& name);                                                    \
    ~Class() override;                                                                                   \
    QString uiNameLong() const override;                                                                 \
    TypeE type() const override { return GROUP; }                                                        \
    QString className() const override { return staticClassName(); }                                     \
    QString classTag() const override { return staticClassTag(); }                                       \
    static const QString& staticClassName();                                                             \
    static const QString& staticClassTag();

    // Holds two fixed switches and a list of comment switches that can grow. The fixed ones are
    // members and die with the group, while the listed ones are heap objects that the destructor
    // deletes.
    class AnnotationGeneralPrefs : public param::Param
    {
        ZEL_CONFIG_PREFS_GROUP_COMMON(AnnotationGeneralPrefs)
        void addComments(int n);
        // Counts the comment switches without the two fixed ones. The indexes that select a
        // comment directly run from 0 to commentCount() - 1.
        int commentCount() const { return mComments.size(); }
        // The first comment for an index out of range.
        AnnotationPrefsItem* comment(int index) const;

        // The identifiers of these switches are also their parameter names and translation keys,
        // so renaming one affects more than the code.
        AnnotationPrefsItem generalViewPref;
        AnnotationPrefsItem generalTypePref;

    private:
        // Owned by this group, in order of creation: position i holds the item numbered i + 1, so
        // the first entry is generalCommentPref1.
        QList<AnnotationPrefsItem*> mComments;
    };
    class AnnotationCursorPosPrefs : public param::Param
    {
        // The switches start on, because the constructor passes no third argument and the initial
        // value of AnnotationPrefsItem defaults to true.
        ZEL_CONFIG_PREFS_GROUP_COMMON(AnnotationCursorPosPrefs)
        AnnotationPrefsItem cursorPosDeltaScanPref;
        AnnotationPrefsItem cursorPosDeltaIndexPref;
        AnnotationPrefsItem cursorPosDeltaDepthPref;
        AnnotationPrefsItem cursorPosAreaPref;
        AnnotationPrefsItem cursorPosCenterScanPref;
        AnnotationPrefsItem cursorPosCenterIndexPref;
        AnnotationPrefsItem cursorPosCenterDepthPref;
        AnnotationPrefsItem cursorPosCenterTrueDepthPref;
    };
    class AnnotationDefectPrefs : public param::Param
    {
        // Nothing links one switch to another, so each can be turned on or off by itself.
        ZEL_CONFIG_PREFS_GROUP_COMMON(AnnotationDefectPrefs)
        AnnotationPrefsItem defectMaxPref;
        AnnotationPrefsItem defectMaxRefDbPref;
        AnnotationPrefsItem defectMinPref;
        AnnotationPrefsItem defectMeanPref;
        AnnotationPrefsItem defectDepthPref;
        AnnotationPrefsItem defectTrueDepthPref;
        AnnotationPrefsItem defectMaxDPref;
        AnnotationPrefsItem defectMinDPref;
        AnnotationPrefsItem defectStandardDevPref;
        AnnotationPrefsItem defectBondingPref;
    };
    class AnnotationdefectZonePrefs : public param::Param
    {
        // Three switches each for scan, index and depth, and one for the area, make ten.
        ZEL_CONFIG_PREFS_GROUP_COMMON(AnnotationdefectZonePrefs)
        AnnotationPrefsItem defectZoneScan1Pref;
        AnnotationPrefsItem defectZoneScan2Pref;
        AnnotationPrefsItem defectZoneDeltaScanPref;
        AnnotationPrefsItem defectZoneIndex1Pref;
        AnnotationPrefsItem defectZoneIndex2Pref;
        AnnotationPrefsItem defectZoneDeltaIndexPref;
        AnnotationPrefsItem defectZoneDepth1Pref;
        AnnotationPrefsItem defectZoneDepth2Pref;
        AnnotationPrefsItem defectZoneDeltaDepthPref;
        AnnotationPrefsItem defectZoneAreaPref;
    };
    // Parent of the four annotation groups. It does not use the group macro and so has no
    // uiNameLong of its own; the base's answer holds.
    class AnnotationPrefs : public param::Param
    {
    public:
        AnnotationPrefs(param::Param* parent, const QString& name);
        ~AnnotationPrefs() override;
        TypeE type() const override { return GROUP; }
        QString className() const override { return staticClassName(); }
        QString classTag() const override { return staticClassTag(); }
        static const QString& staticClassName();
        static const QString& staticClassTag();

        AnnotationGeneralPrefs generalPrefs;
        AnnotationCursorPosPrefs cursorPosPrefs;
        // The member's name, not the class's, goes into the tree, so the switches of
        // AnnotationDefectPrefs are found under "cursorMeasPrefs".
        AnnotationDefectPrefs cursorMeasPrefs;
        AnnotationdefectZonePrefs defectZonePrefs;
    };
#undef ZEL_CONFIG_PREFS_GROUP_COMMON
#undef ZEL_CONFIG_PREFS_LEAF_COMMON

    // May also add a Brightness child, for which there is no member here. Code that wants it has
    // to look in the tree and be ready for its absence.
    Prefs(param::Param* parent, const QString& name);
    ~Prefs() override;

    // The pointer is set in the constructor's initializer list, so the reference needs no null
    // test while the branch lives.
    EncoderCalibDistance& encoderCalibDistance() { return *mEncoderCalibDistance; }
    const EncoderCalibDistance& encoderCalibDistance() const { return *mEncoderCalibDistance; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

    // What the scans read of the preferences.
    param::LeafT<Count>* halfSkipLeaf() override;
    param::LeafT<Count>* bounceMaxLeaf() override;
    param::Param* aScanDisplayRangeLeaf() override;
    // Computed from the current range at each call. A caller that keeps the number must ask again
    // after a change, and can watch the leaf from aScanDisplayRangeLeaf to learn of one.
    double aScanPercentFsh() const override;

private:
    // Owned by the tree (the branch is its parent); built first.
    EncoderCalibDistance* mEncoderCalibDistance;

public:
    // The identifiers from here on serve as parameter names too, through ZEL_ITEM in the
    // constructor.
    DefaultPalette defaultPalette;
    DefaultDepthPalette defaultDepthPalette;
    LastCalibration lastCalibration;
    KeepMeasurementBar keepMeasBar;
    BrowserFilter browserFilter;
    // Has to stay after browserFilter, because its validity check reads the filter. The order also
    // means that this leaf is destroyed first.
    BrowserOrder browserOrder;
    AutoHideMenus autoHideMenus;
    NameGeneration nameGeneration;
    ReportType reportType;
    CursorsInfo cursorsInfo;
    AnnotationsInfo annotationsInfo;
    InspectionInfo inspectionInfo;
    ProbeInfo probeInfo;
    WedgeInfo wedgeInfo;
    ScanInfo scanInfo;
    EncoderInfo encoderInfo;
    DACInfo dacInfo;
    DGSInfo dgsInfo;
    View3DInfo view3DInfo;
    // Holds a file name, not a path; combine it with the logo folder through filePathIn before
    // opening anything.
    ReportLogoFile logo;
    WarningInfo warningInfo;
    CsvExportMode csvMode;
    OverlayNbSkips halfSkip;
    BounceNbSkips nbBounceMax;
    AnalysisReplayFrameRate analysisReplayFrameRate;
    AScanDisplayRange aScanDisplayRange;
    AnnotationPrefs annotationPrefs;
};

} // namespace zel::config
