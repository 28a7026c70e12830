/*
 * Supplies the list of open files with its bounds and type names, and registers it with the
 * parameter factory.
 */
#include "config/filelist.h"

#include "ylib/demangledname.h"

namespace zel::config {

FileList::FileList(param::Param* parent, const QString& name)
    : param::ParamListT<File>(parent, name, 0, param::ParamList::NoLimit)
{
}

FileList::~FileList() = default;

QString FileList::className() const
{
    return staticClassName();
}

QString FileList::classTag() const
{
    return staticClassTag();
}

const QString& FileList::staticClassName()
{
    static const QString name = demangledName<FileList>();
    return name;
}

const QString& FileList::staticClassTag()
{
    static const QString tag
        = param::ParamListT<File>::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');
    return tag;
}

namespace {
// The root creates its "files" branch by this name.
const bool gRegistered = [] {
    // The key is the demangled class name, so renaming the class or its namespace changes the name
    // the factory knows it by.
    param::FactoryT<param::Param>::instance()->Register(FileList::staticClassName(), &param::createParam<FileList>);
    // The constant exists for its initialiser, which performs the registration during static
    // initialisation.
    return true;
}();
} // namespace

} // namespace zel::config
