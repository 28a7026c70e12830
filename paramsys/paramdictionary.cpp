/*
 * Serves display names and help texts by key from one process-wide hash, which is filled from a
 * constant table and guarded by a mutex. The three text getters go through one look-up helper that
 * copies the whole entry while the lock is held, so a caller keeps its texts whatever happens to
 * the table afterwards. The hash is built on first access, and a namespace-scope pointer forces
 * that access during static initialization. Insertions and removals act on the same hash and lock,
 * so the next look-up sees them.
 */
#include "paramsys/paramdictionary.h"

#include <QHash>

#include <mutex>

namespace zel {
namespace param {

namespace {

// One table line as plain C strings, so that the array needs no construction code of its own. A
// null pointer means the entry has no such text; the key must not be null.
struct Row
{
    const char* key;
    const char* name;
    const char* helpText;
    const char* helpFile;
};

// The texts are UTF-8 translation sources ("Δ" is two bytes); the spelling
// "Additionnal" is the translations' source text and stays.
const Row kEntries[] = {
    {"digitalFir", "Digital Filter", nullptr, nullptr},
    {"filter", "Filters", nullptr, nullptr},
    {"filterWidth", "Filter Width", nullptr, nullptr},
    {"digitalFirOverride", "Digital FIR", nullptr, nullptr},
    {"Narrow", "Narrow", nullptr, nullptr},
    {"Wide", "Wide", nullptr, nullptr},
    {"bw", "Wide-Band", nullptr, nullptr},
    {"auto", "Automatic", nullptr, nullptr},
    {"dampFilter", "Pulse Damping Filter", nullptr, nullptr},
    {"monoDamping", "Mono Pulse Damping", "Decreases the ultrasonic wave amplitude to help isolate peak amplitudes.", "help/en/inspection_mono_pulse_damping.html"},
    {"analogFilter", "Analog Filter", nullptr, nullptr},
    {"Low (0.24-7.3 MHz)", "Low (0.24-7.3 MHz)", nullptr, nullptr},
    {"Mid (2.1-9.1 MHz)", "Mid (2.1-9.1 MHz)", nullptr, nullptr},
    {"High (4.25-19.0 MHz)", "High (4.25-19.0 MHz)", nullptr, nullptr},
    {"Broad (0.2-20.0 MHz)", "Broad (0.2-20.0 MHz)", nullptr, nullptr},
    {"400 ohms", "400 ohms", nullptr, nullptr},
    {"50 ohms", "50 ohms", nullptr, nullptr},
    {"generalViewPref", "View", "Name of the view where the annotation was marked", nullptr},
    {"generalTypePref", "Type", "Type of annotation", nullptr},
    {"generalCommentPref1", "Comment", "User comment", nullptr},
    {"generalCommentPref2", "Comment2", "User comment 2", nullptr},
    {"generalCommentPref3", "Comment3", "User comment 3", nullptr},
    {"generalCommentPref4", "Comment4", "User comment 4", nullptr},
    {"generalCommentDefaultPref", "More Comment", "Additionnal User Comment", nullptr},
    {"cursorPosDeltaScanPref", "Δ Scan", "Length of the annotation in Scan axis", nullptr},
    {"cursorPosDeltaIndexPref", "Δ Index", "Length of the annotation in Index axis", nullptr},
    {"cursorPosDeltaDepthPref", "Δ Depth", "Length of the annotation in Depth axis", nullptr},
    {"cursorPosAreaPref", "Area", "Area occupied by the annotation", nullptr},
    {"cursorPosCenterScanPref", "Center Scan", "Center of the annotation in Scan axis", nullptr},
    {"cursorPosCenterIndexPref", "Center Index", "Center of the annotation in Index axis", nullptr},
    {"cursorPosCenterDepthPref", "Center Depth", "Center of the annotation in Depth axis, without taking into account the multiple half skips", nullptr},
    {"cursorPosCenterTrueDepthPref", "Center True Depth", "Center of the annotation in Depth axis, considering the number of half skips", nullptr},
    {"defectMaxPref", "Max", "Maximum amplitude in annotation area", nullptr},
    {"defectMaxRefDbPref", "Max dB REF", "Maximum amplitude in reference dB in annotation area", nullptr},
    {"defectMinPref", "Min", "Minimum amplitude in annotation area", nullptr},
    {"defectMeanPref", "Mean", "Mean amplitude in annotation area", nullptr},
    {"defectDepthPref", "Depth", "Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.", nullptr},
    {"defectTrueDepthPref", "True Depth", "Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips", nullptr},
    {"defectMaxDPref", "Max D", "Maximum depth in annotation area", nullptr},
    {"defectMinDPref", "Min D", "Minimum depth in annotation area", nullptr},
    {"defectStandardDevPref", "Standard Dev", "Standard deviation statistic of amplitudes in annotation area", nullptr},
    {"defectBondingPref", "Bonding", "Percentage of data under the bonding ratio reference specified in Measurements", nullptr},
    {"defectZoneScan1Pref", "Scan 1", "Start position of the defect zone in Scan axis", nullptr},
    {"defectZoneScan2Pref", "Scan 2", "End position of the defect zone in Scan axis", nullptr},
    {"defectZoneDeltaScanPref", "Δ Scan", "Length of the defect zone in Scan axis", nullptr},
    {"defectZoneIndex1Pref", "Index 1", "Start position of the defect zone in Index axis", nullptr},
    {"defectZoneIndex2Pref", "Index 2", "End position of the defect zone in Index axis", nullptr},
    {"defectZoneDeltaIndexPref", "Δ Index", "Length of the defect zone in Index axis", nullptr},
    {"defectZoneDepth1Pref", "Depth 1", "Start position of the defect zone in Depth axis", nullptr},
    {"defectZoneDepth2Pref", "Depth 2", "End position of the defect zone in Depth axis", nullptr},
    {"defectZoneDeltaDepthPref", "Δ Depth", "Length of the defect zone in Depth axis", nullptr},
    {"defectZoneAreaPref", "Area", "Area occupied by samples of the defect", nullptr},
};

// A missing text stays a null array, the same answer a getter gives for an absent key. Only
// contains() tells the two apart: "filter" has no help text but is contained.
QByteArray bytes(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

// The hash together with its lock. Code outside the constructor must hold the mutex while it
// touches the entries.
struct Dictionary
{
    Dictionary()
    {
        // The row count comes from the array size, so rows can be added without changing a number
        // here.
        entries.reserve(int(sizeof(kEntries) / sizeof(kEntries[0])));
        // Keys are decoded to QString, while the texts stay UTF-8 bytes: "Δ Scan" is 6 characters
        // but is stored as 7 bytes. Should a key appear twice, the later row replaces the earlier
        // one.
        for (const Row& row : kEntries)
            entries.insert(QString::fromUtf8(row.key),
                           ParamDictionary::Entry{bytes(row.name), bytes(row.helpText), bytes(row.helpFile)});
    }
    // Not recursive: a function holding it must not call another function here that locks it too,
    // such as lookup().
    std::mutex mutex;
    QHash<QString, ParamDictionary::Entry> entries;
};

// The first call builds the table, and later calls return the same object. Going through this
// function rather than a plain global also serves static initializers in other translation units
// that run before this one.
Dictionary& dictionary()
{
    static Dictionary d; // thread-safe one-time construction, destroyed at exit
    return d;
}

// Complete before main runs.
[[maybe_unused]] const Dictionary* const gBuilt = &dictionary();

// Returns a copy, not a reference, because a later insert or remove could invalidate a reference
// once the lock is released.
ParamDictionary::Entry lookup(const QString& key)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    // value() yields an entry of three null arrays for an absent key and leaves the hash as it
    // was, where operator[] would add an empty entry.
    return dict.entries.value(key);
}

} // namespace

// Each getter locks separately, so name and help text fetched in two calls may come from different
// versions of an entry if an insert happens in between.
QByteArray ParamDictionary::name(const QString& key)
{
    return lookup(key).name;
}

QByteArray ParamDictionary::helpText(const QString& key)
{
    return lookup(key).helpText;
}

QByteArray ParamDictionary::helpFile(const QString& key)
{
    return lookup(key).helpFile;
}

bool ParamDictionary::contains(const QString& key)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    return dict.entries.contains(key);
}

// An existing entry is replaced as a whole: passing a null help text drops the old one instead of
// keeping it.
void ParamDictionary::insert(const QString& key, const QByteArray& name, const QByteArray& helpText,
                             const QByteArray& helpFile)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    dict.entries.insert(key, Entry{name, helpText, helpFile});
}

// An absent key is ignored. A removed built-in row does not come back by itself, since the table
// is filled only once per process.
void ParamDictionary::remove(const QString& key)
{
    Dictionary& dict = dictionary();
    std::lock_guard<std::mutex> lock(dict.mutex);
    dict.entries.remove(key);
}

} // namespace param
} // namespace zel
