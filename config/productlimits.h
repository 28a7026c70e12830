#pragma once

#include <QString>

// What the interface asks before it lets the user add a probe or a scan: the
// product's quantity limits for the configuration of an open file, named as
// in the root's "files" list. An unknown name throws the child lookup's
// exception; a limit the product does not give reads 0.

namespace zel::config {

int productLimit(const QString& fileName, const QString& modeKey, const QString& totalKey);
int scanQtyMax(const QString& fileName);
int probeQtyMax(const QString& fileName);
bool canAddScan(const QString& fileName);
bool canAddProbe(const QString& fileName);
bool isScanListEditable(const QString& fileName);
bool isProbeListEditable(const QString& fileName);

} // namespace zel::config
