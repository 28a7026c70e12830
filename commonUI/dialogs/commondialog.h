// The interactive operations that change the probes and scans of an open
// file's configuration and move a probe or a wedge between the configuration
// and a file of the user's database: add (new of a chosen kind, or a copy),
// delete after confirmation, save and load. The instrument panel's list views
// call them. Stateless; GUI thread only. No box or dialog is shown while the
// parameter transaction is held.
#pragma once

#include <QString>

class QWidget;

namespace zel::gui {

class CommonDialog
{
public:
    CommonDialog() = delete;

    // The object name of the added item; empty when nothing was added.
    static QString addProbe(QWidget* parent, QString fileId);
    static QString addScan(QWidget* parent, QString fileId);
    // True when the item was removed.
    static bool deleteProbe(QWidget* parent, QString fileId, QString probeName);
    static bool deleteScan(QWidget* parent, QString fileId, QString scanName);

    static bool saveProbeFile(QString fileName, QString fileId, QString probeName);
    static bool loadProbeFile(QString fileName, QString fileId, QString probeName);
    static bool saveWedgeFile(QString fileName, QString fileId, QString probeName);
    static bool loadWedgeFile(QString fileName, QString fileId, QString probeName);

    // Whether the product and the PA/UT mode of the file admit a kind of
    // probe (zel::enums::Probe::UserType) or of scan (zel::enums::Scan::UserType).
    static bool isProbeUserTypeAllowed(QString fileId, int userType);
    static bool isScanUserTypeAllowed(QString fileId, int userType);
};

} // namespace zel::gui
