/*
 * Runs drags and finds the source of a drop through two replaceable functions shared by the whole
 * process, with Qt's own behaviour as the fallback.
 */
#include "echoplanR7/sheets/sheetdrag.h"

#include <QDrag>
#include <QDropEvent>

namespace {

SheetDrag::Runner gRunner;
SheetDrag::SourceResolver gResolver;

} // namespace

SheetDrag::Result SheetDrag::run(QDrag& drag)
{
    if (gRunner)
        return gRunner(drag);
    Result result;
    // Blocks until the drag ends, so the target is read afterwards.
    result.action = drag.exec(Qt::CopyAction);
    result.target = drag.target();
    return result;
}

QObject* SheetDrag::sourceOf(const QDropEvent& event)
{
    return gResolver ? gResolver(event) : event.source();
}

void SheetDrag::setRunner(Runner runner)
{
    gRunner = std::move(runner);
}

void SheetDrag::setSourceResolver(SourceResolver resolver)
{
    gResolver = std::move(resolver);
}
