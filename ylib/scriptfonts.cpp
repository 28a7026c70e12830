/*
 * Maps a locale code to a writing system, picks one installed family that has it and registers
 * that family as a substitute behind the fonts the texts ask for. The substitutions are state of
 * QFont for the whole application, so one call reaches fonts created elsewhere.
 */
#include "ylib/scriptfonts.h"

#include "ylib/logger.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace zel {
namespace gui {

QString useScriptFonts(const QString& localeCode)
{
    // The font database needs a GUI application; the cast also gives null when there is no
    // application at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QString();
    QFontDatabase::WritingSystem script = QFontDatabase::Any;
    if (localeCode == QLatin1String("zh_CN"))
        script = QFontDatabase::SimplifiedChinese;
    else if (localeCode == QLatin1String("ru"))
        script = QFontDatabase::Cyrillic;
    // A code such as "de" leaves here, before a font is looked up or a substitution made.
    if (script == QFontDatabase::Any)
        return QString();
    const QStringList families = QFontDatabase().families(script);
    if (families.isEmpty()) {
        logger::warn(QStringLiteral("No installed font has the script of %1: its texts may show as boxes "
                                    "(install fonts-wqy-microhei)")
                         .arg(localeCode));
        return QString();
    }
    // The families the Debian packages bring, in order; else the first one.
    QString chosen = families.first();
    // The first match wins: with both DejaVu Sans and Liberation Sans offered for "ru", DejaVu
    // Sans is taken.
    for (const char* preferred : { "WenQuanYi Micro Hei", "Noto Sans CJK SC", "DejaVu Sans", "Liberation Sans" }) {
        if (families.contains(QLatin1String(preferred))) {
            chosen = QLatin1String(preferred);
            break;
        }
    }
    const QString applicationFamily = QGuiApplication::font().family();
    for (const QString& family : { applicationFamily, QStringLiteral("Arial"), QStringLiteral("Sans Serif"),
                                   QStringLiteral("Helvetica") }) {
        // Keeps a family from becoming its own substitute and a repeated call from adding the same
        // one twice.
        if (family != chosen && !QFont::substitutes(family).contains(chosen, Qt::CaseInsensitive))
            QFont::insertSubstitution(family, chosen);
    }
    return chosen;
}

} // namespace gui
} // namespace zel
