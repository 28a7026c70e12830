#pragma once

#include <QColor>
#include <QGradient>
#include <QMap>
#include <QString>
#include <QtGlobal>

// One view colour palette: the ramp that maps a signed amplitude (-100 % to
// 100 % of full screen height, positions 0 to 1) to a colour, and the special
// colours for samples without data, without interface trigger and filtered
// out. A plain value record, copied by value.
struct ColorPalette
{
    QString name;
    QGradientStops stops;
    QColor noDataColor = QColor(Qt::red);
    QColor noIftColor = QColor(Qt::yellow);
    QColor filteredColor = QColor(Qt::black);
    // The palette file's "version" attribute.
    QString version;
    // Shipped with the program; the palette editor never writes it.
    bool builtIn = false;
    // The file the palette was imported from.
    QString fileName;
};

namespace zel {
namespace gui {

// The process-wide palette registry, by name (case-sensitive order); empty at
// start, filled from the built-in and the user's palette files. GUI thread only.
extern Q_DECL_EXPORT QMap<QString, ColorPalette> colorPalettes;
// The name the shell and the palette files' reader use for the same registry.
inline QMap<QString, ColorPalette>& sColorPalettes = colorPalettes;

// The name a palette shows: a built-in palette's in the interface language,
// a palette of the user's as the user named it. Views, the preferences and
// the palette files keep the stored name.
Q_DECL_EXPORT QString shownPaletteName(const QString& name);

} // namespace gui
} // namespace zel
