// The dictionary of parameter display names, help texts and help pages.
//
// Parameters name their entry with setTrIndex(); the texts are stored
// untranslated and translated where they are shown. Entries are added by the
// vocabulary of the subsystems that define the parameters.
#pragma once

#include <QByteArray>
#include <QString>

namespace zel {
namespace param {

class ParamDictionary
{
public:
    // The entry's texts; null byte arrays when the key is absent.
    static QByteArray name(const QString& key);
    static QByteArray helpText(const QString& key);
    static QByteArray helpFile(const QString& key);
    static bool contains(const QString& key);

    // Adds or replaces an entry.
    static void insert(const QString& key, const QByteArray& name, const QByteArray& helpText,
                       const QByteArray& helpFile);
    static void remove(const QString& key);
};

} // namespace param
} // namespace zel
