#pragma once

#include "ylib/yxmlparser.h"

#include <QString>

struct ColorPalette;
class QDomElement;

// Reads and writes one view colour palette file, and imports a folder of them
// into the palette registry (zel::gui::colorPalettes). Every failure throws
// zel::Exception of severity 4.
class Q_DECL_EXPORT YXmlColorPalette : public YXmlParser
{
public:
    YXmlColorPalette();
    ~YXmlColorPalette();

    void readFile(const QString& fileName, ColorPalette& palette);
    void writeFile(const ColorPalette& palette, const QString& fileName);
    // The names the palette editor uses for the same operations.
    void load(ColorPalette& palette, const QString& fileName) { readFile(fileName, palette); }
    void save(const ColorPalette& palette, const QString& fileName) { writeFile(palette, fileName); }

    // Resets the palette, then fills it from a palette element.
    static void fromElement(const QDomElement& element, ColorPalette& palette);
    QDomElement toElement(const ColorPalette& palette);

    // Every "-" and blank removed, then lower case ("Light-Gray" gives "lightgray").
    static QString normalizeColorName(const QString& text);

    // Imports every "*.xml" file of the folder, in case-blind name order. A
    // bad file is logged and skipped; with builtIn false a palette whose name
    // is taken already is skipped with a warning.
    static void loadPalettes(const QString& folder, bool builtIn);
};
