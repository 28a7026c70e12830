#include "echoplanR7/sheets/epchildsheet.h"

#include "echoplanR7/echoplanmainwindow.h"
#include "echoplanR7/items/layoutitemdefault.h"
#include "echoplanR7/sheets/layoutdrag.h"
#include "echoplanR7/sheets/sheetdrag.h"

#include "layout/items/layoutcontainer.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/layoutitemdrag.h"
#include "ylib/logexceptions.h"
#include "ylib/messagebox.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

namespace {

const char* const itemLayoutNewMime = "application/x-itemlayout-new";
const char* const itemLayoutMime = "application/x-itemlayout";

} // namespace

EpChildSheet::EpChildSheet(QWidget* parent, int id, LayoutItem* content)
    : ChildSheet(parent, id)
{
    init(content);
}

EpChildSheet::EpChildSheet(QWidget* parent, int id)
    : ChildSheet(parent, id)
{
    init(new LayoutItemDefault(this));
}

EpChildSheet::~EpChildSheet() = default;

void EpChildSheet::init(LayoutItem* content)
{
    setOpaqueResize(false);
    // The base constructor's call would not reach the override.
    setContent(content);
    if (EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(this))
        connect(window, &EchoplanMainWindow::signalFileAboutToBeClosed, this, &EpChildSheet::slotFileWillBeRemoved);
}

const QStringList& EpChildSheet::acceptedFormats()
{
    static const QStringList formats { QLatin1String(itemLayoutNewMime), QLatin1String(itemLayoutMime),
        QLatin1String(LayoutDrag::mimeType) };
    return formats;
}

void EpChildSheet::setContent(LayoutItem* content)
{
    if (content && !content->isContainer()) {
        content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        std::unique_ptr<LayoutItem> item(content);
        LayoutContainer* container = LayoutContainerFactory::createLayoutItem(content->containerClassName());
        container->setItem(item.release());
        content = container;
    }
    ChildSheet::setContent(content);
    if (LayoutItem* now = ChildSheet::content())
        setObjectName(QStringLiteral("ChildSheet_%1_%2")
                          .arg(now->containerClassName(), 0, QLatin1Char(' '))
                          .arg(now->layoutClassName(), 0, QLatin1Char(' ')));
}

ChildSheet* EpChildSheet::createChildSheet(QWidget* parent, int id, LayoutItem* content)
{
    return new EpChildSheet(parent, id, content);
}

LayoutItem* EpChildSheet::createEmptyItem()
{
    return new LayoutItemDefault(this);
}

LayoutItem* EpChildSheet::shownItem() const
{
    LayoutItem* shown = content();
    if (shown && shown->isContainer())
        if (LayoutItem* framed = static_cast<LayoutContainer*>(shown)->item())
            return framed;
    return shown;
}

void EpChildSheet::closeContent()
{
    zel::logger::logExceptions(QStringLiteral("EpChildSheet::closeContent"), [this] {
        if (!isLeaf())
            return;
        emit signalUnmaximize(this);
        LayoutItem* item = shownItem();
        if (!item || item->layoutClassName() == QLatin1String("LayoutItemDefault")
            || item->layoutClassName() == QLatin1String("LayoutItem")) {
            ChildSheet::closeContent();
            return;
        }
        setContent(createEmptyItem());
    });
}

void EpChildSheet::slotFileWillBeRemoved(QString fileId)
{
    // A pane that left the tree waits for its deletion: it closes nothing.
    if (!EchoplanMainWindow::mainWindowOf(this))
        return;
    LayoutItem* shown = content();
    if (!shown || shown->fileId() != fileId)
        return;
    // Gone before the file, not from the event loop: a view that outlives
    // its file cannot remove its cursors from it.
    QPointer<LayoutItem> dropped(shown);
    closeContent();
    if (dropped && dropped != content() && !dropped->parent())
        delete dropped.data();
}

void EpChildSheet::mousePressEvent(QMouseEvent* event)
{
    if (isLeaf())
        mPressPos = event->pos();
    QWidget::mousePressEvent(event);
}

void EpChildSheet::mouseMoveEvent(QMouseEvent* event)
{
    if (isLeaf() && (event->buttons() & Qt::LeftButton)
        && (mPressPos - event->pos()).manhattanLength() >= QApplication::startDragDistance())
        zel::logger::logExceptions(QStringLiteral("EpChildSheet::mouseMoveEvent"),
            [this, event] { startContentDrag(event->pos()); });
    QWidget::mouseMoveEvent(event);
}

void EpChildSheet::startContentDrag(const QPoint& hotSpot)
{
    LayoutItem* shown = content();
    EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(this);
    if (!shown || !window)
        return;
    const QPixmap picture = shown->getPicture();
    auto* drag = new QDrag(this);
    drag->setMimeData(window->createDraggableImage(picture));
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);
    const SheetDrag::Result result = SheetDrag::run(*drag);
    if (result.action != Qt::CopyAction)
        return;
    // The drop lands on the pane or on a widget inside it.
    for (QObject* o = result.target; o; o = o->parent()) {
        if (auto* pane = qobject_cast<EpChildSheet*>(o)) {
            if (pane != this && pane->isLeaf())
                swapContent(pane);
            return;
        }
    }
}

void EpChildSheet::dragEnterEvent(QDragEnterEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("EpChildSheet::dragEnterEvent"), [this, event] {
        QObject* source = SheetDrag::sourceOf(*event);
        // Data from another program (no source) may name any file: refused.
        if (!isLeaf() || !source || source == this)
            return;
        const QMimeData* data = event->mimeData();
        for (const QString& format : acceptedFormats()) {
            if (!data->hasFormat(format))
                continue;
            if (source == content())
                return;
            QString sourceFile;
            EchoplanMainWindow* window = EchoplanMainWindow::mainWindowOf(this);
            if (window && readSourceFile(data->data(format), sourceFile) && sourceFile == window->fileId())
                event->acceptProposedAction();
            return;
        }
    });
    QWidget::dragEnterEvent(event);
}

void EpChildSheet::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget::dragMoveEvent(event);
}

void EpChildSheet::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
}

void EpChildSheet::dropEvent(QDropEvent* event)
{
    QObject* source = SheetDrag::sourceOf(*event);
    if (isLeaf() && source && source != this) {
        bool taken = false;
        zel::logger::logExceptions(QStringLiteral("EpChildSheet::dropEvent"),
            [this, event, &taken] { taken = loadMimeData(event->mimeData()); });
        if (taken)
            event->accept();
        else
            event->ignore();
    }
    QWidget::dropEvent(event);
}

bool EpChildSheet::loadMimeData(const QMimeData* data)
{
    if (!data)
        return false;
    if (data->hasFormat(QLatin1String(LayoutDrag::mimeType))) {
        LayoutDrag drag;
        if (!drag.readFrom(data->data(QLatin1String(LayoutDrag::mimeType)))) {
            zel::logger::warn(QStringLiteral("EpChildSheet: a damaged layout payload is refused"));
            return false;
        }
        if (!drag.layoutFile.isEmpty() && !QFileInfo(drag.layoutFile).exists()) {
            zel::gui::MessageBox::postMessage(QMessageBox::Warning,
                tr("Unable to load layout: The file %1 no longer exists.").arg(drag.layoutFile),
                tr("Unable to load layout"));
            return false;
        }
        LayoutItem* shown = content();
        if (!shown || shown->confirmClose())
            emit signalLoadLayout(this, drag.layoutFile, drag.context, 0);
        return true;
    }
    if (data->hasFormat(QLatin1String(itemLayoutMime)))
        return true;
    if (data->hasFormat(QLatin1String(itemLayoutNewMime)))
        return loadNewItem(data->data(QLatin1String(itemLayoutNewMime)));
    return false;
}

bool EpChildSheet::loadNewItem(const QByteArray& bytes)
{
    LayoutItem* shown = content();
    if (shown && !shown->confirmClose())
        return false;
    LayoutItemDrag drag;
    if (!drag.readFrom(bytes)) {
        zel::logger::warn(QStringLiteral("EpChildSheet: a damaged item payload is refused"));
        return false;
    }
    if (drag.className.isEmpty())
        return false;
    std::unique_ptr<LayoutItem> created;
    try {
        created.reset(LayoutItemFactory::createLayoutItem(drag.className));
        // The container too, before the old content goes.
        if (!created->isContainer()) {
            std::unique_ptr<LayoutContainer> container(
                LayoutContainerFactory::createLayoutItem(created->containerClassName()));
            container->setItem(created.release());
            created.reset(container.release());
        }
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("EpChildSheet: the dropped item is refused: %1").arg(e.message()));
        return false;
    }
    setContent(created.release());
    try {
        if (LayoutItem* now = content())
            now->loadViewInfo(&drag.view, drag.context);
    } catch (const zel::Exception& e) {
        zel::logger::error(QStringLiteral("EpChildSheet: the dropped item could not load: %1").arg(e.message()));
        setContent(createEmptyItem());
    }
    return true;
}
