/*
 * Builds the concrete single-element scan on ScanMono, announcing its class once the base part is
 * complete.
 */
#include "config/scans/conventional.h"

namespace zel::config {

Conventional::Conventional(param::Param* parent, const QString& name)
    : ScanMono(parent, name)
{
    announceClass();
}

Conventional::~Conventional() = default;

ZEL_PARAM_CLASS_IDENTITY_DEFINE(Conventional, ScanMono)

} // namespace zel::config
