// The TOFD depth axes of the views (ylib's interpolation) read their numbers
// from a TOFD scan of an open file; this library knows the scans, so it
// installs that reader when it is loaded.
#include "config/file.h"
#include "config/scans/tofd.h"

#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/interpolation.h"

#include <QCoreApplication>

namespace zel::config {

namespace {

interpolation::TofdParameters readTofdScan(const QString& fileName, const QString& scanName)
{
    param::Transaction guard(true);
    param::System* system = param::System::instance();
    if (!system || !system->files())
        throw param::ChildNotFoundException(QStringLiteral("there is no param::System instance!!"));
    param::Param* file = (*system->files())[fileName];
    param::Param* config = (*file)[QStringLiteral("config")];
    param::Param* scans = (*config)[QStringLiteral("scans")];
    param::Param* scan = (*scans)[scanName];
    const TOFD* tofd = dynamic_cast<const TOFD*>(scan);
    if (!tofd)
        throw Exception(QCoreApplication::translate("zel::interpolation::InterpolantTOFD",
                            "%1 is not a TOFD scan, it has no TOFD depth axis")
                            .arg(scan->path()),
            Exception::SeverityError);
    return tofd->depthLaw();
}

const bool gInstalled = [] {
    interpolation::setTofdScanReader(&readTofdScan);
    return true;
}();

} // namespace

} // namespace zel::config
