/*
 * Holds the palette registry and turns a stored palette name into the one to display. The marked
 * names only give the translation tools texts to extract; the lookup takes the built-in flag from
 * the registry entry and asks the application's translators under the same context.
 */
#include "ylib/colorpalette.h"

#include <QCoreApplication>

namespace zel {
namespace gui {

QMap<QString, ColorPalette> colorPalettes;

namespace {

// The names of the palettes in resources/palettes, for the catalogues.
[[maybe_unused]] const char* const kBuiltInNames[] = {
    QT_TRANSLATE_NOOP("ColorPalette", "3-level Threshold"), QT_TRANSLATE_NOOP("ColorPalette", "3-level Threshold Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "ABF Amplitude"), QT_TRANSLATE_NOOP("ColorPalette", "ABF Amplitude Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "Aeronautic"), QT_TRANSLATE_NOOP("ColorPalette", "Aeronautic Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "Cubic Law"), QT_TRANSLATE_NOOP("ColorPalette", "Cubic Law Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "Fire Ice"), QT_TRANSLATE_NOOP("ColorPalette", "Fire Ice Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "Grayscale"), QT_TRANSLATE_NOOP("ColorPalette", "Grayscale Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "Rainbow"), QT_TRANSLATE_NOOP("ColorPalette", "Rainbow Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "Spectrum"), QT_TRANSLATE_NOOP("ColorPalette", "Spectrum Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "TOFD"), QT_TRANSLATE_NOOP("ColorPalette", "TOFD Inverted"),
    QT_TRANSLATE_NOOP("ColorPalette", "Thermal"), QT_TRANSLATE_NOOP("ColorPalette", "Thermal Inverted"),
};

} // namespace

QString shownPaletteName(const QString& name)
{
    // constFind adds no entry for an unknown name, which operator[] on this map would do.
    const auto found = colorPalettes.constFind(name);
    if (found == colorPalettes.constEnd() || !found->builtIn)
        return name;
    const QString shown = QCoreApplication::translate("ColorPalette", name.toUtf8().constData());
    // Without a translation, translate() gives back the source text, so Grayscale stays Grayscale;
    // the fallback covers an empty result.
    return shown.isEmpty() ? name : shown;
}

} // namespace gui
} // namespace zel
