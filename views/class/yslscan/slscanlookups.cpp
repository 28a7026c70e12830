/*
 * Resolves a file, one of its scans and one of its views by name; each call walks the tree anew
 * and returns the object it finds there.
 */
#include "views/class/yslscan/slscanlookups.h"

#include "config/config.h"
#include "config/file.h"
#include "config/filelist.h"
#include "config/scans/scan.h"
#include "config/scans/scanlist.h"
#include "paramsys/system.h"
#include "session/session.h"
#include "session/views/view2ddata.h"

namespace slscanlookups {

zel::config::File* file(const QString& fileName)
{
    auto* files = static_cast<zel::config::FileList*>(zel::param::System::instance()->files());
    return static_cast<zel::config::File*>((*files)[fileName]);
}

zel::config::Scan* scan(zel::config::File* file, const QString& scanName)
{
    return static_cast<zel::config::Scan*>((*file->config()->scans())[scanName]);
}

zel::session::View2dData* view(zel::config::File* file, const QString& viewName)
{
    auto* session = static_cast<zel::session::Session*>(file->session());
    // The checked cast turns an entry of another view type into null; the file and scan casts
    // above are unchecked.
    return dynamic_cast<zel::session::View2dData*>((*session->views())[viewName]);
}

} // namespace slscanlookups
