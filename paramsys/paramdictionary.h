// The dictionary of parameter display names, help texts and help pages.
//
// Parameters that come from documents or generic item classes (the device
// profiles' filter and damping settings, the annotation column preferences)
// name their entry with setTrIndex() and copy its texts. The texts are stored
// untranslated (UTF-8 translation sources) and translated where they are
// shown. The table is complete before main runs and the system only reads it.
#pragma once

#include <QByteArray>
#include <QString>

namespace zel {
namespace param {

class ParamDictionary
{
public:
    // One entry's texts; each may be null.
    struct Entry
    {
        QByteArray name;
        QByteArray helpText;
        QByteArray helpFile; // below the help resources: "help/en/....html"
    };

    // The entry's texts; null byte arrays when the key is absent (keys are
    // compared exactly, case and spaces included).
    static QByteArray name(const QString& key);
    static QByteArray helpText(const QString& key);
    static QByteArray helpFile(const QString& key);
    static bool contains(const QString& key);

    // For tests only: the system never changes the table after start-up.
    static void insert(const QString& key, const QByteArray& name, const QByteArray& helpText,
                       const QByteArray& helpFile);
    static void remove(const QString& key);
};

} // namespace param
} // namespace zel
