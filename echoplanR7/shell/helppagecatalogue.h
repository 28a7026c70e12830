#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace zel {
namespace config {
class File;
}
namespace param {
class Param;
}
} // namespace zel

// The help pages that parameters name ("help/en/<page>.html"), with what the
// parameters that name each one say of themselves: display names,
// description, unit and limits. The build writes one HTML page per entry into
// the help resource file, once per product family ("<family>/help/en/...",
// the pages the configuration's item model asks for) and once without a
// family ("help/en/...", for parameters outside a file).
class HelpPageCatalogue
{
public:
    struct Topic
    {
        QString name;
        QString shortName;
        QString help;
        QString unit;
        // The limits text and the products that give it; one entry without
        // products when every product agrees.
        QList<QPair<QString, QStringList>> limits;
        bool sameParameter(const Topic& other) const
        {
            return name == other.name && shortName == other.shortName && help == other.help
                && unit == other.unit;
        }
    };
    using Pages = QMap<QString, QList<Topic>>;

    // Walks the tree below `root` (the caller holds a transaction) in its
    // present classes only and adds every page named there to the pages of
    // `family` ("" for the pages without a family).
    void collect(
        const zel::param::Param* root, const QString& family = QString(), const QString& product = QString());
    // Starts a parameter system, and for each product adds a new file of that
    // product walked through every class of its probes, wedges, scans, parts
    // and welds, to its family's pages and to the pages without a family;
    // then the rest of the tree (preferences, devices), with the interface in
    // `language` (a Prefs::Language value). Stops the system again; the
    // language's catalogues stay loaded.
    void collectFromEveryProduct(const QString& scratchFolder, int language = 0);

    // A new file of product `id` in the system's file list, committed, with
    // a 2D and a 3D view, a cursor, a gate and an output signal, so that
    // their parameters are there to be seen.
    static zel::config::File* addProductFile(const QString& id, const QString& scratchFolder);
    // Visits every parameter of such a file in every class (walkEveryClass)
    // and in the states that name other pages (custom output signals).
    static void visitProductFile(
        zel::config::File* file, const std::function<void(const zel::param::Param*)>& visit);

    // Families with pages, "" (no family) included once anything was collected.
    QStringList families() const { return mFamilies.keys(); }
    const Pages& pages(const QString& family = QString()) const;
    // Every resource path: the pages without a family, then with each family.
    QMap<QString, QList<Topic>> resourcePages() const;

    // The HTML of one page: its topics with their texts escaped.
    static QString pageHtml(const QList<Topic>& topics);
    // Whether a parameter's help page is a path inside the help resource
    // ("help/" and a relative path without "..").
    static bool isHelpPath(const QString& page);
    // The unit and limits of a leaf as the page states them; empty texts for
    // a parameter that is no leaf or has none.
    static QString unitOf(const zel::param::Param* param);
    static QString limitsOf(const zel::param::Param* param);

private:
    void add(const QString& family, const QString& page, const Topic& topic, const QString& limits,
        const QString& product);

    QMap<QString, Pages> mFamilies;
};
