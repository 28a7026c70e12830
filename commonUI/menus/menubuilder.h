// Builds the panel lists of the parameter panels: ordered lists of parameter
// paths, with collapsible headings between them, that a parameter tree view
// hands to its path filter. An entry without ">" is a top-level row, one with
// ">" a row under the nearest preceding top-level entry. The headings are
// category leaves made on demand in the open file's "misc" list; their
// expanded state is stored per user, shared by all files and later runs.
//
// Stateless: every function is static and runs on the GUI thread, inside the
// parameter transaction.
#pragma once

#include <QString>
#include <QStringList>

namespace zel::config {
class Probe;
class Scan;
} // namespace zel::config

class MenuBuilder
{
public:
    MenuBuilder() = delete;

    // Makes the category leaf `key` in the file's "misc" list unless it
    // exists, starting from the stored state or else `defaultExpanded`.
    // `title` is untranslated; `argument` fills its "%1" once translated.
    // A file id that names no open file creates nothing. Returns the key.
    static QString addCategory(const QString& fileId, const QString& key, const QString& title,
                               bool defaultExpanded, const QString& argument = QString());

    // Rooted at the file.
    static QStringList menuEncoder(const QString& fileId);
    static QStringList menuPart(const QString& fileId);
    static QStringList menuGeometry(const QString& fileId);
    static QStringList menuAnnotation(const QString& fileId);

    // Rooted at the System root.
    static QStringList menuReport(const QString& fileId);
    static QStringList menuInspection(const QString& fileId);
    // The first open file's list; throws when no file is open.
    static QStringList menuPreferences();
    static QStringList menuCursor(const QString& fileId, const QString& cursorName);
    // The probe and the scan must lie under an open file (throws otherwise).
    static QStringList menuProbe(zel::config::Probe* probe);
    static QStringList menuWedge(zel::config::Probe* probe);
    static QStringList menuScan(zel::config::Scan* scan);
    static QStringList menuView(const QString& fileId, const QString& viewName);
};
