#include "commonUI/trees/paramtreeview.h"

#include "commonUI/guardedcall.h"

#include "config/configmodel.h"
#include "paramsys/model.h"
#include "paramsys/modelsortfilter.h"
#include "paramsys/paramitemdelegate.h"
#include "paramsys/transaction.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <QtMath>

namespace {

// The indentation of a row's name cell: one step per level, and one more
// where the top level has its own branch marks.
int indentationOf(const QTreeView* view, QModelIndex index)
{
    int depth = view->rootIsDecorated() ? 1 : 0;
    while ((index = index.parent()).isValid())
        ++depth;
    return depth * view->indentation();
}

// The name column's cells. Their names wrap at spaces and, inside a word
// longer than the cell (a German compound), anywhere: the item style would
// cut such a word short. A tree asks its delegates for row heights with no
// cell width, so the height is measured here in the width the cell has.
class NameDelegate : public QStyledItemDelegate
{
public:
    explicit NameDelegate(QTreeView* view)
        : QStyledItemDelegate(view)
        , mView(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!(option.features & QStyleOptionViewItem::WrapText))
            return size;
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const int width = mView->columnWidth(index.column()) - indentationOf(mView, index) - 2 * textMargin(cell);
        size.setHeight(qMax(size.height(), qCeil(layOut(cell, width, nullptr).height())));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QString text = cell.text;
        // The style draws the cell without its text: background, selection
        // and focus as every other cell.
        cell.text.clear();
        QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        cell.text = text;
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget)
                               .adjusted(textMargin(cell), 0, -textMargin(cell), 0);
        QTextLayout layout;
        const QSizeF size = layOut(cell, area.width(), &layout);
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (cell.state & QStyle::State_Active)                               ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setPen(cell.palette.color(group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                         : QPalette::Text));
        painter->setClipRect(area);
        const qreal top = area.top() + qMax(0.0, (area.height() - size.height()) / 2);
        layout.draw(painter, QPointF(area.left(), top));
        painter->restore();
    }

private:
    int textMargin(const QStyleOptionViewItem& cell) const
    {
        const QWidget* widget = cell.widget ? cell.widget : mView;
        return widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    }

    // Lays the name out in lines of the width; the size it takes.
    static QSizeF layOut(const QStyleOptionViewItem& cell, int width, QTextLayout* into)
    {
        QTextLayout local;
        QTextLayout& layout = into ? *into : local;
        layout.setText(cell.text);
        layout.setFont(cell.font);
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        wrap.setTextDirection(cell.direction);
        layout.setTextOption(wrap);
        qreal height = 0;
        qreal widest = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(width, 1));
            line.setPosition(QPointF(0, height));
            height += line.height();
            widest = qMax(widest, line.naturalTextWidth());
        }
        layout.endLayout();
        return QSizeF(widest, height);
    }

    QTreeView* mView;
};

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
    setItemDelegateForColumn(0, new NameDelegate(this));
    setItemDelegateForColumn(1, new zel::param::ParamItemDelegate(this, 28));
    setIndentation(10);
    // A wrapped name makes its row taller than the others.
    setUniformRowHeights(false);
    setWordWrap(true);
    {
        zel::param::Transaction guard;
        mModel = new zel::config::ConfigModel(nullptr, this, QStringLiteral("%1 sourceModel").arg(name));
        mModel->setPropertyColumns(panelColumns());
        mProxy = new zel::param::ModelSortFilter(this, name + QStringLiteral(" proxyModel"), mModel);
        mModel->setParent(mProxy);
    }
    setModel(mProxy);
    // New rows, a new language or a new list may bring longer names.
    connect(mProxy, &QAbstractItemModel::rowsInserted, this, &ParamTreeView::scheduleFit);
    connect(mProxy, &QAbstractItemModel::rowsRemoved, this, &ParamTreeView::scheduleFit);
    connect(mProxy, &QAbstractItemModel::modelReset, this, &ParamTreeView::scheduleFit);
    connect(mProxy, &QAbstractItemModel::layoutChanged, this, &ParamTreeView::scheduleFit);
    // A name, or a choice a value cell shows, may have changed its width.
    connect(mProxy, &QAbstractItemModel::dataChanged, this, &ParamTreeView::scheduleFit);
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
    commonui::guardedCall("ParamTreeView::resizeEvent", [&] { fitColumns(); });
    BaseTreeView::resizeEvent(event);
}

void ParamTreeView::showReadings()
{
    if (auto* delegate = qobject_cast<zel::param::ParamItemDelegate*>(itemDelegateForColumn(1)))
        delegate->setInvalidReadingsAsDashes(true);
}

void ParamTreeView::fitColumns()
{
    // The bar's width is kept free whether it shows or not, so that the
    // columns do not jump when it appears.
    const int width = contentsRect().width() - verticalScrollBar()->sizeHint().width();
    const int columns = model() ? model()->columnCount() : 0;
    const int oldName = columnWidth(0);
    mFittedNames = shownNames(QModelIndex(), 0);
    if (columns == 1) {
        setColumnWidth(0, width);
    } else if (columns == 2) {
        // Half each while the names fit; else the names take what they need
        // up to three fifths, and the longer ones wrap. A word takes up to
        // two thirds rather than break; only a longer one breaks.
        const NameWidths needed = nameWidths(QModelIndex(), width - width / 3);
        int name = width / 2;
        if (needed.line > name)
            name = qMin(needed.line, width - width * 2 / 5);
        name = qMax(name, qMin(needed.word, width - width / 3));
        // The values take from the names the room their choices need, down
        // to the names' longest part between spaces and hyphens that can
        // show whole: a name wraps there rather than a choice being cut.
        const int choices = choiceWidth(QModelIndex());
        if (width - name < choices)
            name = qMax(width - choices, needed.part);
        setColumnWidth(0, name);
        setColumnWidth(1, width - name);
    }
    // The heights of wrapped names follow their column's width.
    if (columnWidth(0) != oldName && !uniformRowHeights())
        scheduleDelayedItemsLayout();
}

void ParamTreeView::scheduleFit()
{
    if (mFitPending)
        return;
    mFitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            commonui::guardedCall("ParamTreeView::scheduleFit", [&] {
                mFitPending = false;
                // Values change often, names and choices seldom: the widths
                // are measured again only when a name, a shown choice or a
                // row's level has changed.
                if (shownNames(QModelIndex(), 0) != mFittedNames)
                    fitColumns();
            });
        },
        Qt::QueuedConnection);
}

QStringList ParamTreeView::shownNames(const QModelIndex& parent, int depth) const
{
    QStringList names;
    const QAbstractItemModel* m = model();
    if (!m)
        return names;
    for (int row = 0; row < m->rowCount(parent); ++row) {
        const QModelIndex index = m->index(row, 0, parent);
        names << QStringLiteral("%1 %2").arg(depth).arg(index.data(Qt::DisplayRole).toString());
        if (m->columnCount() > 1)
            names << zel::param::ParamItemDelegate::shownChoice(m->index(row, 1, parent));
        names << shownNames(index, depth + 1);
    }
    return names;
}

ParamTreeView::NameWidths ParamTreeView::nameWidths(const QModelIndex& parent, int partLimit) const
{
    NameWidths widths;
    const QAbstractItemModel* m = model();
    if (!m)
        return widths;
    QStyleOptionViewItem option = viewOptions();
    option.features &= ~QStyleOptionViewItem::WrapText;
    const QFontMetrics metrics(option.font);
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // A line may break after a hyphen, which stays on the first line.
    static const QRegularExpression parts(QStringLiteral("\\s+|(?<=-)"));
    for (int row = 0; row < m->rowCount(parent); ++row) {
        const QModelIndex index = m->index(row, 0, parent);
        const QString text = index.data(Qt::DisplayRole).toString();
        const int indent = indentationOf(this, index);
        const int line = itemDelegate(index)->sizeHint(option, index).width();
        // The cell's margins and marks beside the text.
        const int beside = line - metrics.horizontalAdvance(text);
        int word = 0;
        for (const QString& w : text.split(spaces, Qt::SkipEmptyParts))
            word = qMax(word, metrics.horizontalAdvance(w));
        int part = 0;
        for (const QString& p : text.split(parts, Qt::SkipEmptyParts)) {
            const int needs = indent + beside + metrics.horizontalAdvance(p) + 1;
            if (needs <= partLimit)
                part = qMax(part, needs);
        }
        widths.line = qMax(widths.line, indent + line);
        // One pixel for the rounding between the metrics and the layout.
        widths.word = qMax(widths.word, indent + beside + word + 1);
        widths.part = qMax(widths.part, part);
        const NameWidths below = nameWidths(index, partLimit);
        widths.line = qMax(widths.line, below.line);
        widths.word = qMax(widths.word, below.word);
        widths.part = qMax(widths.part, below.part);
    }
    return widths;
}

namespace {

// The least width in which a text wraps between words onto so many lines.
int wrappedWidth(const QString& text, const QFontMetrics& metrics, int lines)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QVector<int> words;
    for (const QString& w : text.split(spaces, Qt::SkipEmptyParts))
        words << metrics.horizontalAdvance(w);
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    auto fits = [&](int width) {
        int line = 1;
        int used = -1;
        for (int word : words) {
            if (used >= 0 && used + space + word <= width) {
                used += space + word;
            } else {
                line += used >= 0 ? 1 : 0;
                used = word;
            }
        }
        return line <= lines;
    };
    int low = 0;
    for (int word : words)
        low = qMax(low, word);
    int high = qMax(low, metrics.horizontalAdvance(text));
    while (low < high) {
        const int middle = (low + high) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

int ParamTreeView::choiceWidth(const QModelIndex& parent) const
{
    int widest = 0;
    const QAbstractItemModel* m = model();
    if (!m || m->columnCount() < 2)
        return widest;
    QAbstractItemDelegate* delegate = itemDelegateForColumn(1);
    QStyleOptionViewItem option = viewOptions();
    option.features &= ~QStyleOptionViewItem::WrapText;
    const QFontMetrics metrics(option.font);
    for (int row = 0; row < m->rowCount(parent); ++row) {
        const QModelIndex name = m->index(row, 0, parent);
        const QModelIndex value = m->index(row, 1, parent);
        const QString text = zel::param::ParamItemDelegate::shownChoice(value);
        if (!text.isEmpty() && delegate) {
            // The cell's margins and marks beside the text.
            const QSize hint = delegate->sizeHint(option, value);
            const int beside = hint.width() - metrics.horizontalAdvance(text);
            const int lines = qMax(1, hint.height() / metrics.lineSpacing());
            // One pixel for the rounding between the metrics and the layout.
            widest = qMax(widest, beside + wrappedWidth(text, metrics, lines) + 1);
        }
        widest = qMax(widest, choiceWidth(name));
    }
    return widest;
}

void ParamTreeView::editClicked(const QModelIndex& index)
{
    commonui::guardedCall("ParamTreeView::editClicked", [&] {
        if (!model())
            return;
        if (model()->flags(index).testFlag(Qt::ItemIsEditable)) {
            editIfEditable(index);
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
