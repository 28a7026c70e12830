/*
 * Ties a widget with two 3D boxes to a view entry in an open file's session. loadViewInfo stores
 * the display mode and calls connectToConfig, which subscribes to the parameter tree and runs
 * sessionListChanged; that creates the entry, or refreshes the item when there is one. The item
 * holds no pointer to the entry: mFileId and mViewId are the key for a new look-up at each use,
 * and an empty mViewId means that there is no entry. The destructor removes the entry again. Tree
 * access runs inside a Transaction, and a file or entry that has gone shows as
 * ChildNotFoundException.
 */
#include "model3d/layoutitemmodel3d.h"

#include "dorvutils/catchall.h"
#include "model3d/model3dvtkbox.h"

#include "config/config.h"
#include "config/file.h"
#include "config/geometry/part.h"
#include "config/geometry/probe.h"
#include "config/geometry/probelist.h"
#include "config/geometry/wedge.h"
#include "config/scans/scanlist.h"
#include "paramsys/breaker.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/paramdoc.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options3d.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions3dmodel.h"
#include "ylib/logger.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

using zel::BaseType;
using Mode = zel::enums::Model3D::DisplayMode;
using zel::param::ChildNotFoundException;
using zel::param::Param;
using zel::param::Transaction;
using zel::session::View3dModel;
using zel::session::ViewOptions3dModel;

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
// The reference lets setBoxFactory replace the value.
Model3DBox::Factory& boxFactory()
{
    static Model3DBox::Factory factory;
    return factory;
}

// Falls back to the VTK box when no factory is set and also when the factory returns null, so a
// factory may decline a kind.
std::unique_ptr<Model3DBox> makeBox(Model3DBox::Kind kind, QWidget* parent)
{
    std::unique_ptr<Model3DBox> box = boxFactory() ? boxFactory()(kind, parent) : nullptr;
    if (!box)
        box = Model3DVtkBox::create(kind, parent);
    return box;
}

// A missing parameter system raises the same exception type that callers handle for a missing
// entry, so one catch covers both cases.
zel::config::File* openFile(const QString& fileId)
{
    Param* files = zel::param::System::exists() ? zel::param::System::instance()->files() : nullptr;
    if (!files)
        throw ChildNotFoundException(QStringLiteral("no parameter tree"));
    return static_cast<zel::config::File*>((*files)[fileId]);
}

QString modeText(int mode)
{
    // Without this, a damaged record's number would reach the enum value. Mode 9, for example,
    // gets the text of mode 0.
    if (mode < Mode::WedgeView || mode > Mode::OverallView)
        mode = 0;
    return zel::enums::Model3D::DisplayMode::Value(mode).toUiString();
}

bool isInspectionMode(int mode)
{
    // Any other number, including an invalid one, counts as a mode of the measurements box.
    return mode == Mode::BeamView || mode == Mode::GeometryView || mode == Mode::OverallView;
}

} // namespace

LayoutItemModel3D::LayoutItemModel3D(QWidget* parent)
    : LayoutItem(parent)
{
    {
        // The breaker is made inside a transaction, as it is deleted inside one in the destructor.
        // The braces end this one before the boxes are built.
        Transaction guard;
        mBreaker = new zel::param::Breaker(nullptr, QStringLiteral("Breaker3D"), false);
    }
    mDisplayMode = 0;
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    mInspectionBox = makeBox(Model3DBox::Inspection, this);
    mMeasurementsBox = makeBox(Model3DBox::Measurements, this);
    for (Model3DBox* box : { mInspectionBox.get(), mMeasurementsBox.get() }) {
        QWidget* w = box->widget();
        // A click into the box activates the item.
        w->installEventFilter(this);
        // Ignored makes the layout disregard the boxes' size hints, so a large scene cannot force
        // the item above its small minimum size.
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The context menu is built from the actions added to the box's widget.
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        layout->addWidget(w, 0);
    }
    // Matches the start mode 0, which belongs to the measurements box. A hidden widget takes no
    // room in the layout, so the other box gets the full width.
    mInspectionBox->widget()->hide();
    mClassName = QStringLiteral("LayoutItemModel3D");
    mContainerClassName = QStringLiteral("LayoutContainerView3D");
    setFrameStyle(QFrame::Box);
    setLineWidth(1);
    setMinimumSize(20, 20);
    mLookAround = false;
    mPlanViewOnly = false;
    setLayout(layout);
    mRefreshedMode = 0;
}

LayoutItemModel3D::~LayoutItemModel3D()
{
    setUpdatesEnabled(false);
    disconnect();
    // An item that was never bound, or whose entry could not be made, has nothing to remove.
    if (!mFileId.isEmpty() && !mViewId.isEmpty()) {
        try {
            Transaction guard;
            // The inner try keeps the normal case of an entry already gone out of the error log
            // and still lets the ids be cleared; other tree errors go to the outer catch.
            try {
                auto* session = static_cast<zel::session::Session*>(openFile(mFileId)->session());
                auto* views = session->views();
                Transaction inner;
                Param* entry = (*views)[mViewId];
                views->removeChild(entry);
            } catch (const ChildNotFoundException&) {
                // The file or the entry went first.
            }
            mViewId.clear();
            mFileId.clear();
        } catch (const zel::Exception&) {
            zel::logger::error(mFileId + QStringLiteral(" don't exist in ~LayoutItemModel3D"));
        }
    }
    // Has its own try, so a tree error while removing the entry does not keep the breaker from
    // being deleted. An exception leaving a destructor would end the program.
    try {
        Transaction guard;
        delete mBreaker;
        mBreaker = nullptr;
    } catch (const zel::Exception& e) {
        zel::logger::error(e.message() + QStringLiteral(": in ~LayoutItemModel3D"));
    }
}

void LayoutItemModel3D::setBoxFactory(Model3DBox::Factory factory)
{
    boxFactory() = std::move(factory);
}

View3dModel* LayoutItemModel3D::viewEntry() const
{
    auto* session = static_cast<zel::session::Session*>(openFile(mFileId)->session());
    // Gives null for an entry of another class but throws when the file or entry is missing, so
    // callers have to deal with both outcomes.
    return dynamic_cast<View3dModel*>((*session->views())[mViewId]);
}

void LayoutItemModel3D::connectToConfig(const QString& fileId)
{
    Transaction guard;
    // Subscribed before the file is looked up: even if the binding below fails, a later change in
    // the list of files reaches sessionListChanged.
    if (zel::param::System::exists())
        zel::param::System::instance()->files()->connectAffectedTo(this, SLOT(sessionListChanged()));
    try {
        // Must be set before sessionListChanged runs, which creates an entry only for a non-empty
        // file id.
        mFileId = fileId;
        mInspectionBox->connetToConfig(mFileId);
        mMeasurementsBox->connetToConfig(mFileId);
        openFile(mFileId)->config()->part()->geometry()->connectAffectedTo(this, SLOT(sessionListChanged()));
        sessionListChanged();
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("void LayoutItemModel3D::connectToConfig(QString)")
                           + QStringLiteral(" exception while connecting to config and session") + e.message());
        // mFileId is kept on purpose of the creation test: with a file id and no view id, the next
        // sessionListChanged tries to create the entry again.
        mViewId.clear();
    }
}

void LayoutItemModel3D::sessionListChanged()
{
    // Reached from the tree's signals: nothing may leave it.
    try {
        Transaction guard;
        // Three cases: a file without an entry gets one; an existing entry is refreshed if its
        // file is still open; with neither id there is nothing to bind, which is logged.
        if (mViewId.isEmpty() && !mFileId.isEmpty()) {
            try {
                auto* session = static_cast<zel::session::Session*>(openFile(mFileId)->session());
                auto* entry = dynamic_cast<View3dModel*>(
                    session->views()->addChild(QStringLiteral("session::View3dModel")));
                if (!entry)
                    return;
                const QString name = entry->objectName();
                ViewOptions3dModel* options = entry->options();
                {
                    // The mode remembered by setDisplayMode goes in first, because the two calls
                    // below choose the offered options and start values by the entry's mode.
                    Transaction inner;
                    options->displayMode()->setValue(
                        zel::enums::Model3D::DisplayMode::Value(mDisplayMode));
                }
                applyModeAvailability(options);
                applyModeDefaults(options);
                options->connectAffectedRecursiveTo(this, SLOT(refreshOptions()));
                // Set only after the whole set-up has succeeded. An exception earlier leaves it
                // empty, so the item still counts as having no entry.
                mViewId = name;
            } catch (const ChildNotFoundException&) {
                // The item stays without entry.
            }
        } else if (!mViewId.isEmpty()) {
            try {
                // Called only for its exception: it tests whether the file is still open. If not,
                // both ids are dropped, and the item stays unbound until connectToConfig is called
                // again.
                openFile(mFileId);
            } catch (const ChildNotFoundException&) {
                mFileId.clear();
                mViewId.clear();
                return;
            }
            refreshOptions();
        } else {
            zel::logger::error(
                QStringLiteral("LayoutItemModel3D::sessionListChanged: Could not create param view.  configid=%1  viewId=%2")
                    .arg(mFileId, mViewId));
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("LayoutItemModel3D::sessionListChanged: ") + e.message());
    }
}

void LayoutItemModel3D::setDisplayMode(int mode)
{
    // A record's sub-type outside the modes (a damaged layout) shows the
    // first mode, as its title says; the option never holds an invalid value.
    if (mode < Mode::WedgeView || mode > Mode::OverallView)
        mode = 0;
    // Without an entry the mode is only remembered; sessionListChanged writes it into the entry it
    // creates.
    if (mViewId.isEmpty()) {
        mDisplayMode = mode;
        return;
    }
    try {
        Transaction guard;
        View3dModel* entry = viewEntry();
        if (!entry) {
            mDisplayMode = mode;
            return;
        }
        // mDisplayMode is left alone here: once there is an entry its option is the master, and
        // applyModeAvailability takes the shown mode from it.
        entry->options()->displayMode()->setValue(zel::enums::Model3D::DisplayMode::Value(mode));
    } catch (const ChildNotFoundException&) {
        mDisplayMode = mode;
    }
}

void LayoutItemModel3D::setPlanViewOnly(bool on)
{
    // Turning the restriction off keeps the current mode; only the offered options are worked out
    // again.
    mPlanViewOnly = on;
    if (on)
        setDisplayMode(2);
    try {
        Transaction guard;
        if (View3dModel* entry = viewEntry())
            applyModeAvailability(entry->options());
    } catch (const ChildNotFoundException&) {
        // No view entry (yet): the modes apply when it comes.
    }
}

void LayoutItemModel3D::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    // The base class gets the call even for a null record; the item's own part needs one.
    LayoutItem::loadViewInfo(viewInfo, context);
    if (!viewInfo)
        return;
    {
        Transaction guard;
        // The file named by the context wins over the one stored in the record, so a saved layout
        // can be opened for another file.
        const QString fileId = context.fileName.isEmpty() ? viewInfo->fileName : context.fileName;
        // The item needs a file: a record without one leaves it unbound.
        if (fileId.isEmpty()) {
            zel::logger::error(QStringLiteral("LayoutItemModel3D::loadViewInfo: no file named"));
            // Leaves the whole method, so the refresh at the end does not run either.
            return;
        }
        // Has to come before connectToConfig. On a new item the mode is remembered and then seeds
        // the entry, including its start values; in the reverse order the entry would start with
        // the defaults of mode 0.
        setDisplayMode(viewInfo->subType);
        connectToConfig(fileId);
        if (auto* prefs = zel::param::Prefs::systemPrefs())
            prefs->uiPalette().connectAffectedTo(this, SLOT(refreshOptions()));
        try {
            // connectToConfig logs its tree errors instead of passing them on, so a failed binding
            // first shows here, as a look-up exception.
            View3dModel* entry = viewEntry();
            if (!entry)
                throw ChildNotFoundException(QStringLiteral("not a 3D view"));
            ViewOptions3dModel* options = entry->options();
            // Saved options are restored first, so that the scan and probe named by the context
            // override the saved ones.
            if (!viewInfo->options.isNull())
                zel::param::ParamDoc(viewInfo->options, 0).restore(options);
            zel::config::Config* config = openFile(mFileId)->config();
            if (!context.scanName.isEmpty())
                options->scanItem()->setValue(BaseType<QString>(context.scanName));
            if (!context.probeName.isEmpty())
                options->probeItem()->setValue(BaseType<QString>(context.probeName));
            // Sub-type 3 with a scan gives "scan short name | mode text", while modes 0 and 1 put
            // the wedge's or the probe's name in front. Sub-type 9 becomes 0 and is titled like
            // mode 0. A name not found in the configuration throws before the title is set, so the
            // entry keeps the title it had.
            const int m = viewInfo->subType >= 0 && viewInfo->subType <= 6 ? viewInfo->subType : 0;
            QString title = modeText(m);
            if (m == 3 && !context.scanName.isEmpty())
                title = (*config->scans())[context.scanName]->uiNameShort() + QStringLiteral(" | ") + title;
            else if (m == 0 && !context.probeName.isEmpty())
                title = static_cast<zel::config::Probe*>((*config->probes())[context.probeName])
                            ->wedge()
                            ->uiNameShort()
                        + QStringLiteral(" | ") + title;
            else if (m == 1 && !context.probeName.isEmpty())
                title = (*config->probes())[context.probeName]->uiNameShort() + QStringLiteral(" | ") + title;
            entry->title()->setValue(BaseType<QString>(title));
        } catch (const ChildNotFoundException&) {
            // The rest of the record is skipped; the refresh still runs.
        }
    }
    // Outside the block, so the transaction above has ended before the refresh starts.
    refreshOptions();
}

void LayoutItemModel3D::saveViewInfo(StViewInfo* viewInfo)
{
    if (!viewInfo)
        return;
    try {
        Transaction guard;
        // Looked up before the first assignment: if this throws, the record keeps its old
        // contents. An entry of another class gives an empty options document and the last known
        // sub-type.
        View3dModel* entry = viewEntry();
        viewInfo->options = QDomDocument(QStringLiteral("options"));
        if (entry) {
            ViewOptions3dModel* options = entry->options();
            mSubType = options->displayMode()->value().toInt();
            viewInfo->options = copyDocument(zel::param::ParamDoc(options, zel::param::ParamDoc::normal),
                                             QStringLiteral("options"));
        }
        viewInfo->scanId = 0;
        viewInfo->fileName = mFileId;
        viewInfo->className = mClassName;
        viewInfo->subType = mSubType;
        viewInfo->noDataCursor = true;
    } catch (const zel::Exception& e) {
        zel::logger::warn(QStringLiteral("Exception received in YViewFrame::saveViewInfo : ") + e.message());
    }
}

Model3DBox* LayoutItemModel3D::visibleBox() const
{
    // Decided by the mode, not by which widget is shown at the moment.
    return isInspectionMode(mDisplayMode) ? mInspectionBox.get() : mMeasurementsBox.get();
}

QPixmap LayoutItemModel3D::getPicture()
{
    Model3DBox* box = visibleBox();
    // Brackets the grab: set on the box being drawn, then cleared on both boxes.
    box->setInteractionFlag();
    const QImage image = box->grabScene();
    QPixmap picture(size());
    picture.fill(QColor(0, 0, 0));
    // A null image leaves the picture plain black. An item without area gives a null pixmap, on
    // which a painter cannot start.
    if (!image.isNull() && !picture.isNull()) {
        QPainter painter(&picture);
        // An image 395 wide in an item 400 wide starts at x = 2, since integer division drops the
        // half. One wider than the item gets a negative offset and is cropped on both sides.
        painter.drawImage((width() - image.width()) / 2, (height() - image.height()) / 2, image);
    }
    mInspectionBox->clearInteractionFlag();
    mMeasurementsBox->clearInteractionFlag();
    return picture;
}

QPixmap LayoutItemModel3D::snapshot(const QString& fileId, const QString& scanName, int displayMode,
                                    QWidget* parent)
{
    if (parent && parent->isHidden())
        parent->show();
    // The pointer destroys the item, and with it the session entry, even when a later step throws.
    // Deleting a widget also takes it off its parent's list of children, so the parent does not
    // delete it again.
    std::unique_ptr<LayoutItemModel3D> item(new LayoutItemModel3D(parent));
    item->move(0, 0);
    // Set before binding, as in loadViewInfo, so the new entry starts in this mode.
    item->setDisplayMode(displayMode);
    item->connectToConfig(fileId);
    item->resize(400, 400);
    const auto useMeasurements = [&] {
        QWidget* w = item->mMeasurementsBox->widget();
        w->setFixedSize(395, 395);
        item->mInspectionBox->widget()->hide();
        w->show();
        item->refreshOptions();
        item->mMeasurementsBox->setColors(QColor(255, 255, 255), QColor(0, 0, 0));
        item->mMeasurementsBox->zoom(0.25);
    };
    // The boxes render only on screen: a child made after its parent was
    // shown stays hidden until shown itself.
    item->show();
    item->raise();
    if (displayMode == Mode::PlanView) {
        item->setPlanViewOnly(true);
        useMeasurements();
    } else if (displayMode == Mode::OverallView || displayMode == Mode::BeamView) {
        QWidget* w = item->mInspectionBox->widget();
        w->setFixedSize(395, 395);
        w->show();
        item->mMeasurementsBox->widget()->hide();
        item->refreshOptions();
        item->mInspectionBox->setSixthProbeSwitch(false);
        item->mInspectionBox->setColors(QColor(255, 255, 255), QColor(0, 0, 0));
    } else {
        useMeasurements();
    }
    // With an empty name neither box's selection is touched. Otherwise both boxes get it, so it
    // does not matter which one getPicture draws.
    if (!scanName.isEmpty()) {
        item->mInspectionBox->setSelectedScan(scanName, 0);
        item->mMeasurementsBox->setSelectedScan(scanName, 0);
    }
    const QPixmap picture = item->getPicture();
    // The pixmap is a value of its own and outlives the item, whose destructor takes the temporary
    // entry out of the session.
    item.reset();
    return picture;
}

void LayoutItemModel3D::keyPressEvent(QKeyEvent* event)
{
    try {
        // Separates the arrows of the number pad, which zoom both boxes, from the plain ones,
        // which turn the camera.
        const bool keypad = event->modifiers() & Qt::KeypadModifier;
        const bool repeat = event->isAutoRepeat();
        Model3DBox* in = mInspectionBox.get();
        Model3DBox* me = mMeasurementsBox.get();
        const double twoThirds = 2.0 / 3.0;
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const bool up = event->key() == Qt::Key_Up;
            if (keypad) {
                in->zoom(up ? (repeat ? 0.1 : twoThirds) : (repeat ? 1.1 : 1.5));
                me->zoom(up ? twoThirds : 1.5);
            } else {
                // One press of Up gives -10 and each auto-repeat -5, so a held key moves in finer
                // steps; Down gives the same amounts with a plus sign.
                const double step = (repeat ? 5.0 : 10.0) * (up ? -1.0 : 1.0);
                in->elevation(step, mLookAround);
                // Up and Down tilt the measurements box only while looking around. Otherwise they
                // zoom it by 1.5 or 2/3, which cancel out: one Up and one Down return to the old
                // scale.
                if (mLookAround)
                    me->elevation(up ? -5.0 : 5.0, false);
                else
                    me->zoom(up ? 1.5 : twoThirds);
            }
            break;
        }
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const double step = event->key() == Qt::Key_Left ? 5.0 : -5.0;
            in->azimuth(step, mLookAround);
            me->azimuth(step, false);
            break;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The flag changes how the inspection box turns; the measurements box is always passed
            // false.
            mLookAround = !mLookAround;
            break;
        default:
            // Left to the parent.
            event->ignore();
            // Returns before accept and the repaints, as no camera has moved.
            return;
        }
        event->accept();
        // Both boxes are repainted because both cameras follow the keys, whichever box is visible.
        me->requestPaint();
        in->requestPaint();
    } catch (...) {
        // Qt does not support exceptions passing through its event delivery, so everything thrown
        // above is caught here.
        zel::reportCaught([&](const QString& message) {
            zel::logger::error(QStringLiteral("LayoutItemModel3D::keyPressEvent: ") + message);
        });
    }
}

void LayoutItemModel3D::mousePressEvent(QMouseEvent* event)
{
    // An ignored press is passed on by Qt to the parent widget.
    event->ignore();
}
