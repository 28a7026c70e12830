/*
 * Turns palette XML into a ColorPalette and back, and fills the registry zel::gui::colorPalettes
 * from a folder. Reading goes from readFile through the base class's load to fromElement, which
 * checks the tree and fills the palette; writing goes from writeFile through toElement to the base
 * class's save. Positions are -100 to 100 in the XML and 0 to 1 in the palette's gradient stops,
 * so the two directions must stay exact inverses. Content errors leave through fail(), and
 * loadPalettes catches them per file.
 */
#include "ylib/yxmlcolorpalette.h"

#include "ylib/colorpalette.h"
#include "ylib/logger.h"

#include "dorvutils/exception.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QLocale>

namespace {

// Shared by fail() and by the rethrows in readFile and writeFile, so callers see one severity
// whichever step failed.
constexpr zel::Exception::Severity severity = zel::Exception::SeverityMissing;

// The context string is the lookup key for translations; a text with no translation comes back
// unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("YXmlColorPalette", text);
}

// Being noreturn, it lets the checks below carry on without an else: code after a failed check is
// never reached.
[[noreturn]] void fail(const char* text)
{
    throw zel::Exception(tr(text), severity);
}

// HexRgb has no alpha part, so a half-transparent red is written as plain "#ff0000".
QString colorText(const QColor& color)
{
    return color.name(QColor::HexRgb);
}

} // namespace

YXmlColorPalette::YXmlColorPalette() = default;

YXmlColorPalette::~YXmlColorPalette() = default;

// A hex value goes through the same filter as a name: " #FF 80 00" becomes "#ff8000".
QString YXmlColorPalette::normalizeColorName(const QString& text)
{
    QString normalized;
    // The filter can just drop characters, so the input length is enough room.
    normalized.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char('-') && !c.isSpace())
            normalized.append(c);
    }
    return normalized.toLower();
}

// The root tag is compared without regard to case, but the child tags "color" and "specialcolor"
// must be in lower case; children with other tags are passed over silently.
void YXmlColorPalette::fromElement(const QDomElement& element, ColorPalette& palette)
{
    // The reset comes before the first check, so a caller that reuses one record never keeps stops
    // of the previous palette. The three colours set here stay in force for each specialcolor the
    // XML leaves out.
    palette.name = QString();
    palette.stops.clear();
    palette.noDataColor = QColor(Qt::red);
    palette.noIftColor = QColor(Qt::yellow);
    palette.filteredColor = QColor(Qt::black);

    // A null element has an empty tag name and is refused here too.
    if (element.tagName().toLower() != QLatin1String("colorpalette"))
        fail("The View Color Palette XML must have the <ColorPalette> tag at top-level.");
    if (!element.hasAttribute(QStringLiteral("name")))
        fail("The View Color Palette XML must have a \"name\" attribute.");
    palette.name = element.attribute(QStringLiteral("name"));

    // A half-read palette must not pass for a palette.
    auto refuse = [&](const char* text) {
        // The name was stored already and some stops may be in, so both are taken back before the
        // throw.
        palette.name = QString();
        palette.stops.clear();
        fail(text);
    };

    // The C locale reads "12.5" with a dot whatever the user's language, matching what
    // QString::number writes in toElement.
    const QLocale c = QLocale::c();
    for (QDomElement color = element.firstChildElement(QStringLiteral("color")); !color.isNull();
         color = color.nextSiblingElement(QStringLiteral("color"))) {
        if (!color.hasAttribute(QStringLiteral("pos")) || !color.hasAttribute(QStringLiteral("value")))
            refuse("Each <color> tag must have a \"pos\" and a \"value\" in the View Color Palette XML.");
        bool ok = false;
        const double pos = c.toDouble(color.attribute(QStringLiteral("pos")), &ok);
        if (!ok)
            refuse("In the View Color Palette XML, the \"pos\" attribute of <color> tags is mandatory and must be "
                   "numerical.");
        // Both ends are allowed; they become the gradient positions 0 and 1.
        if (pos < -100.0 || pos > 100.0)
            refuse("In the View Color Palette XML, the \"pos\" attribute of <color> tags be a value between -100 and "
                   "100 %FSH.");
        QColor value;
        value.setNamedColor(normalizeColorName(color.attribute(QStringLiteral("value"))));
        if (!value.isValid())
            refuse("In the View Color Palette XML, the \"value\" attribute of <color> tags be a valid color name or "
                   "must follow the #RRGGBB standard.");
        // Maps -100..100 onto 0..1: pos 50 gives (50 + 100) / 200 = 0.75. Stops keep the order of
        // the file; nothing sorts them here.
        palette.stops.append(QGradientStop((pos + 100.0) / 200.0, value));
    }

    // A second pass, so special colours may stand before, between or after the stops. When an id
    // occurs twice, the later element wins.
    for (QDomElement special = element.firstChildElement(QStringLiteral("specialcolor")); !special.isNull();
         special = special.nextSiblingElement(QStringLiteral("specialcolor"))) {
        if (!special.hasAttribute(QStringLiteral("id")) || !special.hasAttribute(QStringLiteral("value")))
            refuse("Each <specialcolor> tag must have a \"id\" and a \"value\" in the View Color Palette XML.");
        QColor value;
        value.setNamedColor(normalizeColorName(special.attribute(QStringLiteral("value"))));
        if (!value.isValid())
            refuse("In the View Color Palette XML, the \"value\" attribute of <specialcolor> tags be a valid color "
                   "name or must follow the #RRGGBB standard.");
        const QString id = special.attribute(QStringLiteral("id"));
        if (id == QLatin1String("nodata"))
            palette.noDataColor = value;
        else if (id == QLatin1String("noift"))
            palette.noIftColor = value;
        else if (id == QLatin1String("filtered"))
            palette.filteredColor = value;
        else
            refuse("In the View Color Palette XML, the \"id\" attribute of <specialcolor> tags is mandatory and must "
                   "be nodata, noift or filtered.");
    }
}

// The element is created by the current document but not attached to it; the caller has to append
// it.
QDomElement YXmlColorPalette::toElement(const ColorPalette& palette)
{
    QDomElement element = document().createElement(QStringLiteral("ColorPalette"));
    element.setAttribute(QStringLiteral("name"), palette.name);
    // fromElement does not look at this attribute.
    element.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
    for (const QGradientStop& stop : palette.stops) {
        QDomElement color = document().createElement(QStringLiteral("color"));
        // The inverse of the mapping in fromElement: 0.75 * 200 - 100 = 50. Six significant digits
        // are kept, so a finer position comes back rounded.
        color.setAttribute(QStringLiteral("pos"), QString::number(stop.first * 200.0 - 100.0, 'g', 6));
        color.setAttribute(QStringLiteral("value"), colorText(stop.second));
        element.appendChild(color);
    }
    // The ids must match those fromElement accepts, or a written file could not be read again. The
    // colours are references into the palette, which outlives this table.
    const struct {
        const char* id;
        const QColor& color;
    } specials[] = { { "nodata", palette.noDataColor },
                     { "noift", palette.noIftColor },
                     { "filtered", palette.filteredColor } };
    for (const auto& special : specials) {
        QDomElement e = document().createElement(QStringLiteral("specialcolor"));
        e.setAttribute(QStringLiteral("id"), QLatin1String(special.id));
        e.setAttribute(QStringLiteral("value"), colorText(special.color));
        element.appendChild(e);
    }
    return element;
}

// When the file cannot be opened or parsed, the palette is left untouched; when its content is
// refused, fromElement has already reset it.
void YXmlColorPalette::readFile(const QString& fileName, ColorPalette& palette)
{
    QFile file(fileName);
    try {
        // The qualified name is needed: this class's own load hides the base class's overload for
        // a QFile.
        YXmlParser::load(file);
    } catch (const zel::Exception& e) {
        // Adds the class prefix to file and parse errors. The content errors of fromElement are
        // thrown outside this try and keep their bare text.
        throw zel::Exception(tr("YXmlColorPalette error: %1").arg(e.message()), severity);
    }
    // The palette element must be the very first node: a file that starts
    // with a declaration or a comment is refused with the top-level text.
    fromElement(document().firstChild().toElement(), palette);
}

void YXmlColorPalette::writeFile(const ColorPalette& palette, const QString& fileName)
{
    // The new document must be in place before toElement runs, since toElement creates its nodes
    // through document(). Whatever was read earlier is dropped, even if the save then fails.
    document() = QDomDocument(QStringLiteral("ColorPalette"));
    document().appendChild(toElement(palette));
    QFile file(fileName);
    try {
        // Qualified for the same reason as the load in readFile.
        YXmlParser::save(file);
    } catch (const zel::Exception& e) {
        throw zel::Exception(tr("YXmlColorPalette error: %1").arg(e.message()), severity);
    }
}

void YXmlColorPalette::loadPalettes(const QString& folder, bool builtIn)
{
    // One reader and one record serve all files. That works because fromElement resets the
    // record's name, stops and colours, and the two fields it does not touch are set after each
    // successful read.
    YXmlColorPalette reader;
    ColorPalette record;
    // entryList gives bare file names, so the folder is put in front again below. A folder that
    // does not exist gives an empty list.
    const QStringList files = QDir(folder).entryList(QStringList(QStringLiteral("*.xml")), QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString path = folder + QDir::separator() + file;
        try {
            reader.readFile(path, record);
            record.builtIn = builtIn;
            record.fileName = path;
            // The check also covers files of the same run: if "a.xml" and "B.xml" hold the same
            // palette name, "a.xml" comes first in the order and is kept.
            if (!builtIn && zel::gui::colorPalettes.contains(record.name)) {
                zel::logger::warn(
                    QStringLiteral("An existing palette has the same name of \"%1\": %2").arg(path, record.name));
                continue;
            }
            zel::gui::colorPalettes.insert(record.name, record);
        } catch (const zel::Exception& e) {
            // Caught inside the loop, so the files after a bad one are still imported.
            zel::logger::error(QStringLiteral("Unreadable palette \"%1\": %2").arg(path, e.message()));
        }
    }
}
