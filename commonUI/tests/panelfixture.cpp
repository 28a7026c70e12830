/*
 * Builds live configuration and session trees for the panel tests on top of a fresh parameter
 * system. SetUp creates that system and TearDown takes it down again, so files, probes, scans,
 * views and cursors handed out as raw pointers are good for one test at most. openFile makes the
 * large file step by step, each step in its own transaction, while newFile makes a small one and
 * reports through its result whether the configuration was accepted; newWedgedFile extends the
 * latter. Setting a probe's user type may replace the object, so the code keeps names across such
 * a change and looks the probe up again.
 */
#include "panelfixture.h"

#include "config/config.h"
#include "config/configanalysis.h"
#include "config/configproductid.h"
#include "config/filelist.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/probeleaves.h"
#include "config/geometry/wedge.h"
#include "config/geometry/wedgeleaves.h"
#include "config/inspection/inspection.h"
#include "config/inspection/inspectionframeqty.h"
#include "config/registerclasses.h"
#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/cursors/annotationbox.h"
#include "session/cursors/axis.h"
#include "session/cursors/box.h"
#include "session/cursors/cursor.h"
#include "session/cursors/cursorlist.h"
#include "session/cursors/gate.h"
#include "session/session.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "ylib/logger.h"

#include <QCoreApplication>
#include <QSettings>

namespace paneltest {

using namespace zel;
using param::Transaction;

void PanelFixture::SetUp()
{
    // A failed assertion leaves SetUp at once, before the parameter system exists. TearDown still
    // runs then, which is why it asks whether there is a system to take down.
    ASSERT_TRUE(mDir.isValid());
    // Points the user's folder into the temporary directory, and the settings are emptied, before
    // the system is created: nothing left by an aborted run can reach a test.
    qApp->setProperty("MyFilesPath", mDir.filePath(QStringLiteral("myfiles")));
    QSettings().clear();
    logger::init();
    param::System::init();
    session::registerViewClasses();
}

void PanelFixture::TearDown()
{
    if (param::System::exists()) {
        // The configuration part is shut down while the parameter system still exists; the system
        // goes last.
        config::deInit();
        param::System::deInit();
    }
    QSettings().clear();
    // Setting an invalid QVariant removes the dynamic property.
    qApp->setProperty("MyFilesPath", QVariant());
}

config::Config* PanelFixture::configOf(config::File* file)
{
    return file->config();
}

session::Session* PanelFixture::sessionOf(config::File* file)
{
    return static_cast<session::Session*>(file->session());
}

// Gives the first match in list order, or null. The pointer outlives the transaction taken here,
// so fetch it again after any change that may replace the scan.
config::Scan* PanelFixture::scanOf(config::File* file, enums::Scan::Type::E type)
{
    Transaction guard(true);
    for (param::Param* p : file->config()->scans()->children()) {
        auto* scan = dynamic_cast<config::Scan*>(p);
        if (scan && scan->classEnum().toInt() == type)
            return scan;
    }
    return nullptr;
}

// Matches the user type leaf, not the C++ class, and gives the first such probe or null. With
// several probes of one type the later ones cannot be reached this way.
config::Probe* PanelFixture::probeOf(config::File* file, enums::Probe::UserType::E type)
{
    Transaction guard(true);
    for (param::Param* p : file->config()->probes()->children()) {
        auto* probe = dynamic_cast<config::Probe*>(p);
        if (probe && probe->userType()->value().toInt() == type)
            return probe;
    }
    return nullptr;
}

QString PanelFixture::cursorName(enums::CursorType::E type)
{
    return QStringLiteral("c%1").arg(int(type));
}

QString PanelFixture::viewName(enums::View2dType::E type)
{
    return QStringLiteral("v%1").arg(int(type));
}

session::View2dData* PanelFixture::addView(config::File* file, const QString& name, enums::View2dType::E type,
                                           const config::Scan* shown)
{
    Transaction guard;
    auto* view = static_cast<session::View2dData*>(
        sessionOf(file)->views()->addNamedChild(name, QStringLiteral("session::View2dData")));
    view->viewType2d()->setValue(enums::View2dType::Value(type));
    // The view refers to its scan by name; a null scan is stored as an empty name.
    view->scanRefId()->setValue(BaseType<QString>(shown ? shown->objectName() : QString()));
    return view;
}

// Constructs the cursor directly in its list, because its class depends on the kind and its type,
// axes and owner are constructor arguments. The owner is passed as a view name, not as a pointer.
session::Cursor* PanelFixture::addCursor(config::File* file, const QString& name, enums::CursorType::E type,
                                         const QString& ownerView, int firstAxis, int secondAxis, bool annotation)
{
    Transaction guard;
    session::Session* s = sessionOf(file);
    session::CursorList* list = annotation ? s->annotations() : s->cursors();
    const cursor::AxisPair axes { cursor::Axis(firstAxis), cursor::Axis(secondAxis) };
    // The constructors attach the new cursor to the list, so they run between the begin and end
    // calls.
    list->beginChildrenChange();
    session::Cursor* cursor = nullptr;
    // The annotation flag is tested before the kind: an annotation becomes an AnnotationBox
    // whatever its type. Anything that is neither gate nor box falls through to the plain Cursor.
    if (annotation)
        cursor = new session::AnnotationBox(list, name, -1, type, axes, ownerView);
    else if (session::Cursor::isGateKind(type))
        cursor = new session::Gate(list, name, -1, type, axes, ownerView);
    else if (session::Cursor::isBoxKind(type))
        cursor = new session::Box(list, name, -1, type, axes, ownerView);
    else
        cursor = new session::Cursor(list, name, -1, type, axes, ownerView);
    list->endChildrenChange();
    // Every kind gets three points, added once the list's change is closed.
    for (int i = 0; i < 3; ++i)
        cursor->points()->addChild();
    return cursor;
}

config::File* PanelFixture::openFile(const QString& name, bool recorded)
{
    using UT = enums::Probe::UserType;
    config::File* file = nullptr;
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        file = static_cast<config::File*>(files->addNamedChild(name));
        file->startAsNewFile(mDir.filePath(name + QStringLiteral(".utcfg")));
    }
    config::Config* cfg = file->config();
    // The first probe is the new configuration's phased-array 1D probe.
    const UT::E probeTypes[] = { UT::PhasedArray2D, UT::MonoCircular, UT::MonoSquare, UT::DualCrystal };
    // Four more probes, each in its own transaction, so that one is finished before the next is
    // added.
    for (UT::E type : probeTypes) {
        Transaction guard;
        auto* probe = static_cast<config::Probe*>(cfg->probes()->addChild());
        const QString probeName = probe->objectName();
        probe->userType()->setValue(UT::Value(type));
        // The user type may have replaced the object by one of another class.
        probe = static_cast<config::Probe*>((*cfg->probes())[probeName]);
        // Angular and flat go to the two mono probes; the 2D phased-array and dual crystal probes
        // get "None". Together they cover the three wedge types.
        const enums::Wedge::Type::E wedge = type == UT::MonoCircular ? enums::Wedge::Type::Angular
            : type == UT::MonoSquare                                  ? enums::Wedge::Type::Flat
                                                                      : enums::Wedge::Type::None;
        probe->wedge()->wedgeType()->setValue(enums::Wedge::Type::Value(wedge));
    }
    const char* scanClasses[] = { "config::LScan", "config::Conventional", "config::TOFD" };
    for (const char* className : scanClasses) {
        Transaction guard;
        cfg->scans()->addChild(QLatin1String(className));
    }
    {
        Transaction guard;
        cfg->inspection()->frameQty()->setValue(BaseType<unsigned int>(1000u));
        if (recorded)
            cfg->analysis()->setValue(BaseType<bool>(true));
    }
    // Looked up after the scans were added; it is one the new configuration brought along, as none
    // of the classes above is sectorial.
    config::Scan* sectorial = scanOf(file, enums::Scan::Type::Sectorial);
    // Counts from 0 to count() - 1, which relies on the enum's values having no gaps. The number
    // also goes into the name, so type 0 becomes "v0".
    for (int type = 0; type < int(enums::View2dType::Value::count()); ++type) {
        session::View2dData* view = addView(file, viewName(enums::View2dType::E(type)), enums::View2dType::E(type),
                                            sectorial);
        Q_UNUSED(view);
    }
    {
        Transaction guard;
        sessionOf(file)->views()->addNamedChild(view3dName(), QStringLiteral("session::View3dModel"));
    }
    // The cursors name this view as their owner, so the views are created first.
    const QString owner = viewName(enums::View2dType::SLScan);
    for (int type = 0; type < int(enums::CursorType::Value::count()); ++type)
        addCursor(file, cursorName(enums::CursorType::E(type)), enums::CursorType::E(type), owner);
    // A second cursor of type Box, but in the annotations list and under a name of its own; the
    // loop above has already put an ordinary one among the cursors.
    addCursor(file, annotationBoxName(), enums::CursorType::Box, owner, enums::Axis::X, enums::Axis::Z, true);
    return file;
}

// The file is added and started in a transaction of its own. Product, probes, scans and analysis
// then share a second one, so they are accepted or refused together, and the result speaks for
// that second one.
config::File* PanelFixture::newFile(const QString& name, const QString& product, enums::PAUT::E mode,
                                    const QStringList& extraScans, bool recorded)
{
    config::File* file = nullptr;
    {
        Transaction guard;
        auto* files = static_cast<config::FileList*>(param::System::instance()->files());
        file = static_cast<config::File*>(files->addNamedChild(name));
        file->startAsNewFile(mDir.filePath(name + QStringLiteral(".utcfg")));
    }
    Transaction guard;
    config::Config* cfg = file->config();
    cfg->productId()->setValue(BaseType<QString>(product));
    using UT = enums::Probe::UserType;
    if (mode == enums::PAUT::UT) {
        // Converts the probe and the scan the new configuration starts with instead of adding
        // others, so the quantities stay at one each. Both lists must not be empty here.
        static_cast<config::Probe*>(cfg->probes()->children().first())->userType()->setValue(UT::Value(UT::MonoCircular));
        static_cast<config::Scan*>(cfg->scans()->children().first())
            ->userType()
            ->setValue(enums::Scan::UserType::Value(enums::Scan::UserType::MonoPE));
    } else if (mode == enums::PAUT::PAandUT) {
        static_cast<config::Probe*>(cfg->probes()->addChild())->userType()->setValue(UT::Value(UT::MonoCircular));
    }
    for (const QString& scan : extraScans)
        cfg->scans()->addChild(scan);
    if (recorded)
        cfg->analysis()->setValue(BaseType<bool>(true));
    return Transaction::finish() ? file : nullptr;
}

config::File* PanelFixture::newWedgedFile(const QString& name)
{
    config::File* file = newFile(name, QStringLiteral("mirel16128"), enums::PAUT::PAandUT);
    if (!file)
        return nullptr;
    using UT = enums::Probe::UserType;
    Transaction guard;
    config::ProbeList* probes = file->config()->probes();
    probeOf(file, UT::MonoCircular)->wedge()->wedgeType()->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::Angular));
    // Keeps the name, not the pointer: the next statement sets the user type, after which the
    // probe has to be looked up afresh before its wedge is touched.
    const QString square = probes->addChild()->objectName();
    static_cast<config::Probe*>((*probes)[square])->userType()->setValue(UT::Value(UT::MonoSquare));
    static_cast<config::Probe*>((*probes)[square])
        ->wedge()
        ->wedgeType()
        ->setValue(enums::Wedge::Type::Value(enums::Wedge::Type::Flat));
    return Transaction::finish() ? file : nullptr;
}

// Uses Google Test's own capture, which allows one capture of the stream at a time, so calls must
// not be nested. f has to return normally, since the capture ends after it.
std::string PanelFixture::logOf(const std::function<void()>& f)
{
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
}

} // namespace paneltest
