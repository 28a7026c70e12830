#pragma once

#include "config/prefs.h"

#include <QString>
#include <QVector>

#include <functional>

namespace zel::session {

class Box;

// One measurement column of the annotation table and of its CSV export: the
// preference that switches it on and the text of its cell for a box.
struct Q_DECL_EXPORT AnnotationMeasurementColumn
{
    const config::Prefs::AnnotationPrefsItem* pref = nullptr;
    std::function<QString(const Box&)> text;
    // The source text of a heading of its own where the preference's name
    // repeats another column's (the defect zone's extents and area).
    const char* distinctName = nullptr;

    // The column's heading in an export: its own name, or the preference's.
    QString heading() const;

    // The 28 measurement columns, in the table's order: cursor position,
    // cursor measurements, defect measurements.
    static QVector<AnnotationMeasurementColumn> all(const config::Prefs& prefs);
};

} // namespace zel::session
