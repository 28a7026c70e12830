// A root with its real branches and an open file made for the parameter
// panels: probes of every user type, wedges "None", "Angular" and "Flat",
// one scan of each type, a session with one cursor of each type (owned by
// the sectorial scan's view), one view of each 2D type and a 3D view. The
// file is live or, with `recorded`, stands for recorded data (its
// configuration in analysis). The view options' enabled flags are set here
// directly, as the view frames would.
#pragma once

#include "config/file.h"
#include "enums/catalogue.h"
#include "enums/configenums.h"
#include "enums/viewenums.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace zel::config {
class Config;
class Probe;
class Scan;
} // namespace zel::config
namespace zel::session {
class Cursor;
class Session;
class View2dData;
} // namespace zel::session

namespace paneltest {

class PanelFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new open file with everything above, named `name` in the file list.
    zel::config::File* openFile(const QString& name, bool recorded = false);
    // A small new configuration of that product whose probes and scans make
    // its PA/UT mode: "PA" one phased-array probe and one sectorial scan,
    // "UT" one mono probe and one mono scan, "PA/UT" both probes and the
    // sectorial scan. Then the scans of the extra classes, and analysis
    // when `recorded`. Null when the configuration refused it.
    zel::config::File* newFile(const QString& name, const QString& product, zel::enums::PAUT::E mode,
                               const QStringList& extraScans = {}, bool recorded = false);
    // Quicker than openFile where probes and wedges are all a test needs: the
    // "PA/UT" file of newFile whose mono circular probe (the second) sits on
    // an angular wedge, and a third, mono square probe on a flat wedge.
    zel::config::File* newWedgedFile(const QString& name);

    static zel::config::Config* configOf(zel::config::File* file);
    static zel::session::Session* sessionOf(zel::config::File* file);
    // The file's scan of that type, and its probe of that user type.
    static zel::config::Scan* scanOf(zel::config::File* file, zel::enums::Scan::Type::E type);
    static zel::config::Probe* probeOf(zel::config::File* file, zel::enums::Probe::UserType::E type);

    // The names the fixture gives: "c<type>" for a cursor (the box that is
    // an annotation is "a6"), "v<2D type>" for a 2D view, "v3d" for the 3D
    // view, "scan<type>" for a scan.
    static QString cursorName(zel::enums::CursorType::E type);
    static QString annotationBoxName() { return QStringLiteral("a6"); }
    static QString viewName(zel::enums::View2dType::E type);
    static QString view3dName() { return QStringLiteral("v3d"); }

    // A 2D view of that type showing that scan, and a cursor of that type
    // and axes owned by that view, added to the file's session.
    static zel::session::View2dData* addView(zel::config::File* file, const QString& name,
                                             zel::enums::View2dType::E type, const zel::config::Scan* shown);
    static zel::session::Cursor* addCursor(zel::config::File* file, const QString& name,
                                           zel::enums::CursorType::E type, const QString& ownerView,
                                           int firstAxis = zel::enums::Axis::X, int secondAxis = zel::enums::Axis::Z,
                                           bool annotation = false);

    // Runs f with the standard error stream captured and gives its text.
    static std::string logOf(const std::function<void()>& f);

    QTemporaryDir mDir;
};

} // namespace paneltest
