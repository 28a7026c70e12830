#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace zel {
namespace param {
class Param;
}
} // namespace zel

// The help pages that parameters name ("help/en/<page>.html"), with the
// display names and help texts of the parameters that name each one. The
// build writes one HTML page per entry into the help resource file.
class HelpPageCatalogue
{
public:
    struct Topic
    {
        QString name;
        QString help;
        bool operator==(const Topic& other) const { return name == other.name && help == other.help; }
    };

    // Walks the tree below `root` (the caller holds a transaction) and adds
    // every help page named there with its topics, each distinct topic once.
    void collect(const zel::param::Param* root);
    // Collects from the whole tree of a parameter system started for it,
    // with one new configuration file in `scratchFolder`, and stops it again.
    void collectFromNewConfiguration(const QString& scratchFolder);
    const QMap<QString, QList<Topic>>& pages() const { return mPages; }

    // The HTML of one page: its topics with their texts escaped.
    static QString pageHtml(const QList<Topic>& topics);
    // Whether a parameter's help page is a path inside the help resource
    // ("help/" and a relative path without "..").
    static bool isHelpPath(const QString& page);

private:
    QMap<QString, QList<Topic>> mPages;
};
