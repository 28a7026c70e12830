// What the menu builder's sources share: the heading table row and the
// helpers that fill and append entries. Not part of the library's interface.
#pragma once

#include <QString>
#include <QStringList>

namespace zel::param {
class Param;
}

namespace menubuilder {

// One heading of a panel: untranslated title, category key, default state.
struct Category
{
    const char* title;
    const char* key;
    bool expanded;
};

void addCategories(const QString& fileId, const Category* first, const Category* last);
// Appends the entries with every "%1" replaced by `fill`.
void appendFilled(QStringList& list, const char* const* first, const char* const* last, const QString& fill);
// The absolute path of a leaf's interface companion ("<name>_ui" when it has
// one), or of the parameter itself.
QString companionPath(const zel::param::Param* param);
// The open file of that object name; throws when there is none.
zel::param::Param* openFile(const QString& fileId);

} // namespace menubuilder
