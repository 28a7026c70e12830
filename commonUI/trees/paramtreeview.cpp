#include "commonUI/trees/paramtreeview.h"

#include "commonUI/guardedcall.h"

#include "config/configmodel.h"
#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/paramitemdelegate.h"
#include "paramsys/transaction.h"

#include <QApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

const QList<QByteArray>& panelColumns()
{
    static const QList<QByteArray> columns { QByteArrayLiteral("uiNameLong"), QByteArrayLiteral("value") };
    return columns;
}

} // namespace

ParamTreeView::ParamTreeView(QWidget* parent, const QString& name)
    : BaseTreeView(parent, name)
{
    QFont panelFont = QApplication::font();
    panelFont.setFamily(QStringLiteral("DejaVu Sans"));
    panelFont.setPointSize(8);
    setFont(panelFont);
    setAlternatingRowColors(true);
    setItemDelegateForColumn(1, new zel::param::ParamItemDelegate(this, 28));
    setIndentation(10);
    setUniformRowHeights(true);
    setWordWrap(true);
    {
        zel::param::Transaction guard;
        mModel = new zel::config::ConfigModel(nullptr, this, QStringLiteral("%1 sourceModel").arg(name));
        mModel->setPropertyColumns(panelColumns());
        mProxy = new zel::param::ModelSortFilter(this, name + QStringLiteral(" proxyModel"), mModel);
        mModel->setParent(mProxy);
    }
    setModel(mProxy);
    // The widths are set on resizing; a stretched last column would take
    // the scroll bar's room.
    header()->setStretchLastSection(false);
    // One click on an editable cell opens its editor.
    connect(this, &QAbstractItemView::clicked, this, &ParamTreeView::editClicked);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDragEnabled(true);
}

ParamTreeView::~ParamTreeView() = default;

void ParamTreeView::resizeEvent(QResizeEvent* event)
{
    commonui::guardedCall("ParamTreeView::resizeEvent", [&] {
        // The bar's width is kept free whether it shows or not, so that the
        // columns do not jump when it appears.
        const int width = contentsRect().width() - verticalScrollBar()->sizeHint().width();
        const int columns = model() ? model()->columnCount() : 0;
        if (columns == 1) {
            setColumnWidth(0, width);
        } else if (columns == 2) {
            setColumnWidth(0, width / 2);
            setColumnWidth(1, width - width / 2);
        }
    });
    BaseTreeView::resizeEvent(event);
}

void ParamTreeView::editClicked(const QModelIndex& index)
{
    commonui::guardedCall("ParamTreeView::editClicked", [&] {
        if (!model())
            return;
        if (model()->flags(index).testFlag(Qt::ItemIsEditable)) {
            edit(index);
            return;
        }
        // A value the state of the file locks says why it opens no editor.
        const QString reason = index.data(zel::param::Model::LockedReasonRole).toString();
        if (reason.isEmpty())
            return;
        const QRect cell = visualRect(index);
        QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()), reason, viewport(), cell);
    });
}

void ParamTreeView::requestHelp(const QModelIndex& index)
{
    emit signalHelpWanted(index.data(zel::param::Model::HelpFileRole).toString());
}
