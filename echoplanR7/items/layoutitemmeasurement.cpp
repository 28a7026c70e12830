/*
 * Shows a table of chosen measurements from one file's pool and lets the user add, remove and
 * reorder them. The shared state is mPaths, the ordered list of full parameter paths: each edit
 * changes it first and then hands it to the pool view again. loadViewInfo has to run before the
 * Add button has an effect, as it sets the file id and builds the selection leaf that addSelected
 * reads. saveViewInfo writes the list as bare names, which loadViewInfo turns into full paths
 * again.
 */
#include "echoplanR7/items/layoutitemmeasurement.h"

#include "commonUI/trees/paramtreeview.h"
#include "config/file.h"
#include "config/filemeasurementspool.h"
#include "config/inspection/measureitemselection.h"
#include "dorvutils/storedvariant.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/model.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"

#include <QApplication>
#include <QDomDocument>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using zel::param::Param;
using zel::param::Transaction;

// Separates the file's part of a path from the measurement's name. Loading, saving, adding and
// dropping all rely on it, including its slashes.
const char* const poolMarker = "/measurementsPool/";
const char* const paramPathMime = "application/x-layout-parampath";

Param* paramOf(const QModelIndex& index)
{
    return index.data(Qt::UserRole).value<Param*>();
}

zel::config::File* openFile(const QString& fileId)
{
    if (!zel::param::System::exists())
        return nullptr;
    try {
        return static_cast<zel::config::File*>((*zel::param::System::instance()->files())[fileId]);
    } catch (const zel::Exception&) {
        return nullptr;
    }
}

} // namespace

LayoutItemMeasurement::LayoutItemMeasurement(QWidget* parent)
    : LayoutItem(parent)
{
    setPalette(QApplication::palette());
    mClassName = QStringLiteral("LayoutItemMeasurement");
    mContainerClassName = QStringLiteral("LayoutFrame");
    setAcceptDrops(true);

    mPoolView = new ParamTreeView(this, QStringLiteral("measpool_tab"));
    mPoolView->setMinimumHeight(32);
    mPoolView->setDragEnabled(false);
    // The view refuses drops itself, so a drag over it reaches this item, which accepts drops and
    // has the code for them.
    mPoolView->setDragDropMode(QAbstractItemView::NoDragDrop);
    mPoolView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mPoolView->installEventFilter(this);
    mPoolView->setRootIsDecorated(false);
    mPoolView->showReadings();

    mSelectionView = new ParamTreeView(this, QStringLiteral("meassel_tab"));
    mSelectionView->setFixedHeight(32);
    mSelectionView->installEventFilter(this);
    mSelectionView->setRootIsDecorated(false);

    auto makeButton = [this](const char* icon, void (LayoutItemMeasurement::*slot)()) {
        auto* button = new QPushButton(this);
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    mAddButton = makeButton(":/icons/crystalsvg/22x22/add.png", &LayoutItemMeasurement::addSelected);
    mRemoveButton = makeButton(":/icons/crystalsvg/22x22/remove.png", &LayoutItemMeasurement::removeSelected);
    mUpButton = makeButton(":/icons/crystalsvg/22x22/1uparrow.png", &LayoutItemMeasurement::moveSelectedUp);
    mDownButton = makeButton(":/icons/crystalsvg/22x22/1downarrow.png", &LayoutItemMeasurement::moveSelectedDown);

    auto* group = new QGroupBox(tr("Add Measurement"), this);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setSpacing(0);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    groupLayout->addWidget(mSelectionView);
    groupLayout->addWidget(mAddButton);
    group->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mUpButton);
    buttons->addWidget(mDownButton);
    buttons->addWidget(mRemoveButton);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(mPoolView);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(row);
    layout->addWidget(group);
    setMinimumHeight(100);

    mTitle = tr("Measurements");
    // A mouse click reaches the slot through pressed and again through clicked; the second call
    // sets the same value.
    connect(mPoolView, &QAbstractItemView::activated, this, &LayoutItemMeasurement::selectionChanged);
    connect(mPoolView, &QAbstractItemView::clicked, this, &LayoutItemMeasurement::selectionChanged);
    connect(mPoolView, &QAbstractItemView::pressed, this, &LayoutItemMeasurement::selectionChanged);
}

LayoutItemMeasurement::~LayoutItemMeasurement()
{
    deleteSelectionParent();
}

// Deletes the private root of the selection leaf, which this item has to do itself because the
// root was made without a parent. Does nothing before the first load.
void LayoutItemMeasurement::deleteSelectionParent()
{
    if (!mSelectionParent)
        return;
    Transaction guard;
    Param* parent = mSelectionParent;
    // Both members are cleared before the delete, so that the null tests in other methods hold
    // even if a signal arrives while it runs.
    mSelectionParent = nullptr;
    mSelection = nullptr;
    delete parent;
}

QString LayoutItemMeasurement::poolPrefix() const
{
    return QStringLiteral("/files/") + mFileId + QLatin1String(poolMarker);
}

void LayoutItemMeasurement::showPaths()
{
    Transaction guard;
    mPoolView->setParams(mPaths);
}

// Binds the item to a file and fills the table. The context's file id wins over the one stored in
// the view info, so a layout saved for "F1" can be opened on "F2": its names then get the prefix
// of "F2".
void LayoutItemMeasurement::loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context)
{
    LayoutItem::loadViewInfo(viewInfo, context);
    QString fileId = context.fileName;
    if (fileId.isEmpty() && viewInfo)
        fileId = viewInfo->fileName;
    if (fileId.isEmpty()) {
        // Nothing to bind to: the table stays as it is, unbound.
        zel::logger::error(QStringLiteral("LayoutItemMeasurement::loadViewInfo: no file id"));
        return;
    }
    mFileId = fileId;
    // Cleared before the options are looked at, so missing or unfit options give an empty table
    // and not the previous one.
    mPaths.clear();
    if (viewInfo && !viewInfo->options.isNull()) {
        const QDomElement measurements = viewInfo->options.documentElement().firstChildElement(QStringLiteral("measurements"));
        if (viewInfo->options.documentElement().tagName() == QLatin1String("options") && !measurements.isNull()
            && measurements.hasAttribute(QStringLiteral("values"))) {
            // Empty parts are skipped: "A;;B" gives two names, and an empty attribute gives none.
            const QStringList names =
                measurements.attribute(QStringLiteral("values")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString& name : names)
                mPaths << poolPrefix() + name;
        }
    }
    // A second load replaces the previous selection leaf.
    deleteSelectionParent();
    Transaction guard;
    mPoolView->setRootParam(zel::param::System::exists() ? zel::param::System::instance() : nullptr, false);
    mPoolView->setFileId(mFileId);
    mPoolView->setParams(mPaths);
    zel::config::File* file = openFile(mFileId);
    // The leaf needs a parent to live under, so a private one is made. Without an open file the
    // leaf is still built, with a null pool.
    mSelectionParent = new Param(nullptr, QStringLiteral("parentMeasure"));
    mSelection = new zel::config::MeasureItemSelection(mSelectionParent, QStringLiteral("measureItemSelection"),
        file ? file->measurementsPool() : nullptr);
    mSelectionView->setRootParam(mSelectionParent, false);
    mSelectionView->setFileId(mFileId);
    mSelectionView->setFiltered(false);
    mTitle += QStringLiteral(" | ") + (file ? QFileInfo(file->filePath()).fileName() : QString());
}

void LayoutItemMeasurement::saveViewInfo(StViewInfo* viewInfo)
{
    if (!viewInfo)
        return;
    LayoutItem::saveViewInfo(viewInfo);
    viewInfo->scanId = 0;
    viewInfo->fileName = mFileId;
    QStringList names;
    for (const QString& path : qAsConst(mPaths)) {
        // Searching from the end leaves just the name: "/files/F1/measurementsPool/A" is saved as
        // "A". A path without the marker is saved whole.
        const int at = path.lastIndexOf(QLatin1String(poolMarker));
        names << (at < 0 ? path : path.mid(at + int(qstrlen(poolMarker))));
    }
    QDomDocument doc(QStringLiteral("options"));
    QDomElement root = doc.createElement(QStringLiteral("options"));
    doc.appendChild(root);
    QDomElement measurements = doc.createElement(QStringLiteral("measurements"));
    measurements.setAttribute(QStringLiteral("values"), names.join(QLatin1Char(';')));
    root.appendChild(measurements);
    viewInfo->options = doc;
}

// Focus on either inner view counts as focus on this item. Returning false for them lets the view
// still get the event.
bool LayoutItemMeasurement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        emit signalFocusIn(this);
    if (watched == this)
        return LayoutItem::eventFilter(watched, event);
    return false;
}

void LayoutItemMeasurement::addSelected()
{
    zel::logger::logExceptions(QStringLiteral("LayoutItemMeasurement::addSelected"), [this] {
        if (!mSelection)
            return;
        Transaction guard;
        QString path;
        try {
            path = mSelection->item()->path();
        } catch (const zel::param::ChildNotFoundException&) {
            return;
        }
        // Only pool entries are taken, and each just once; a new one goes to the end of the table.
        if (path.contains(QLatin1String(poolMarker)) && !mPaths.contains(path, Qt::CaseSensitive)) {
            mPaths << path;
            mPoolView->setParams(mPaths);
        }
    });
}

void LayoutItemMeasurement::removeSelected()
{
    zel::logger::logExceptions(QStringLiteral("LayoutItemMeasurement::removeSelected"), [this] {
        Transaction guard;
        const QModelIndexList selected = mPoolView->selectionModel()->selectedIndexes();
        // A row can give several indexes with the same path; removing it again does nothing. The
        // view is refreshed after the loop, because the indexes belong to its present rows.
        for (const QModelIndex& index : selected)
            if (Param* p = paramOf(index))
                mPaths.removeAll(p->path());
        mPoolView->setParams(mPaths);
    });
}

void LayoutItemMeasurement::moveSelected(int direction)
{
    Transaction guard;
    const QModelIndexList selected = mPoolView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // A row's cells are all selected: each row moves once, one place. Down
    // moves the lowest first, so that a block of rows moves together.
    QList<Param*> rows;
    for (const QModelIndex& index : selected) {
        Param* p = paramOf(index);
        if (p && !rows.contains(p))
            rows.append(p);
    }
    int last = -1;
    // With A, B, C, D and B, C selected, down moves C to give A, B, D, C and then B to give A, D,
    // B, C. The other way round, B and C would only swap twice and end where they began.
    QList<Param*> order = rows;
    if (direction > 0)
        std::reverse(order.begin(), order.end());
    for (Param* p : order) {
        const int at = mPaths.indexOf(p->path());
        // Keeps the place before the swap, so adding the direction below gives the new row: C at 2
        // moving down ends at 3.
        if (p == rows.last())
            last = at;
        if (at < 0)
            continue;
        const int other = at + direction;
        if (other >= 0 && other < mPaths.size())
            mPaths.swapItemsAt(at, other);
    }
    mPoolView->setParams(mPaths);
    const QModelIndex target = mPoolView->model() ? mPoolView->model()->index(last + direction, 0) : QModelIndex();
    mPoolView->setCurrentIndex(target);
}

void LayoutItemMeasurement::moveSelectedUp()
{
    zel::logger::logExceptions(QStringLiteral("LayoutItemMeasurement::moveSelectedUp"), [this] { moveSelected(-1); });
}

void LayoutItemMeasurement::moveSelectedDown()
{
    zel::logger::logExceptions(QStringLiteral("LayoutItemMeasurement::moveSelectedDown"), [this] { moveSelected(1); });
}

// Puts the clicked row's name into the selection leaf, so the selector follows the table. Before
// the first load there is no leaf and the click has no effect here.
void LayoutItemMeasurement::selectionChanged(QModelIndex index)
{
    zel::logger::logExceptions(QStringLiteral("LayoutItemMeasurement::selectionChanged"), [this, index] {
        if (!index.isValid() || !mSelection)
            return;
        Transaction guard;
        if (Param* p = paramOf(index))
            mSelection->setValue(zel::BaseType<QString>(p->objectName()));
    });
}

void LayoutItemMeasurement::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(paramPathMime)))
        event->acceptProposedAction();
    LayoutItem::dragEnterEvent(event);
}

void LayoutItemMeasurement::dropEvent(QDropEvent* event)
{
    const QByteArray bytes = event->mimeData()->data(QLatin1String(paramPathMime));
    if (bytes.isEmpty()) {
        LayoutItem::dropEvent(event);
        return;
    }
    zel::logger::logExceptions(QStringLiteral("LayoutItemMeasurement::dropEvent"), [this, &bytes] {
        // Damaged data drops nothing.
        bool ok = false;
        const QStringList paths = zel::param::Model::pathsOfMimeData(bytes, &ok);
        if (!ok)
            return;
        // Only entries of this item's own file are taken. The test for an empty id matters: the
        // marker would then be "/measurementsPool/" alone and match the pool of any file.
        const QString marker = mFileId + QLatin1String(poolMarker);
        for (const QString& path : qAsConst(paths))
            if (!mFileId.isEmpty() && path.contains(marker, Qt::CaseSensitive))
                mPaths << path;
        // The first of two equal paths stays, so dropping a row that is already shown does not
        // move it.
        mPaths.removeDuplicates();
        showPaths();
    });
    // The event is accepted even when no path was taken, so the drop ends here.
    event->accept();
}
