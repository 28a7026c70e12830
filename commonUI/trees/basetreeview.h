// The base of every parameter panel: a tree view that shows the rows of a
// panel list through the path filter, keeps each heading's expanded state in
// its category leaf, opens editors on activation, selects the first row and
// paints "No items" when there is nothing to show. A subclass creates the
// item models and says where a row's help is.
//
// Filled in three calls, in any order: setRootParam, setFileId, setParams.
#pragma once

#include <QString>
#include <QStringList>
#include <QTreeView>
#include <QVector>

namespace zel::config {
class ConfigModel;
}
namespace zel::param {
class ModelSortFilter;
class Param;
} // namespace zel::param

class BaseTreeView : public QTreeView
{
    Q_OBJECT
public:
    BaseTreeView(QWidget* parent, const QString& name);
    ~BaseTreeView() override;

    // A null root means "no file": no rows, and with `withFileId` a null
    // file id. With `withFileId` the file is the one that holds the root.
    void setRootParam(zel::param::Param* root, bool withFileId);
    // The open file whose configuration decides which rows are editable;
    // an empty id is no file. An unknown id is logged and gives none.
    void setFileId(const QString& fileId);
    QString fileId() const { return mFileId; }
    // Shows the rows of a panel list and makes the first row current. The
    // list the view already shows, on the same root, keeps its rows, its
    // current row and its scroll position: an edit or a collapse that asks
    // for the same menu again must not send the user back to the top.
    void setParams(const QStringList& panelList);
    // Adds each path as one more top-level row; the rows shown stay.
    void addParams(const QStringList& paths);
    // Shows the path filter (true) or the whole source model (false).
    void setFilterEnabled(bool filtered);
    void setFiltered(bool filtered) { setFilterEnabled(filtered); }

    bool hasItems() const;
    void selectFirst();
    // The row below (above) the current one becomes current, as the arrow
    // keys move it; always true.
    bool selectNext();
    bool selectPrevious();
    // Opens the current cell's editor; false when there are no rows.
    bool editCurrent();
    // No row anywhere in the tree is invalid; the reason of the first one
    // that is, depth first (empty when none is).
    bool isAllValid() const;
    QString firstInvalidReason() const;

    // Rows are named by their value-column text. A pending name is selected
    // when the view next gets the focus.
    void setPendingName(const QString& name);
    QString currentName() const;
    bool selectName(const QString& name);

    zel::config::ConfigModel* sourceModel() const { return mModel; }
    zel::param::ModelSortFilter* proxyModel() const { return mProxy; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Opens the editor of an editable cell. A cell whose editor is open or
    // about to open (a click on the selected cell starts Qt's own delayed
    // edit) is left as it is, where QAbstractItemView::edit(index) would
    // log "edit: editing failed".
    void editIfEditable(const QModelIndex& index);

protected slots:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    virtual void slotActivated(const QModelIndex& index);
    void slotCollapsed(const QModelIndex& index);
    void slotExpanded(const QModelIndex& index);

protected:
    // Reports the help of a row (an invalid index for none). Declared after
    // slotActivated: the two new virtuals keep that order.
    virtual void requestHelp(const QModelIndex& index) = 0;

    zel::config::ConfigModel* mModel = nullptr;
    zel::param::ModelSortFilter* mProxy = nullptr;
    QString mFileId;
    QString mPendingName;
    QString mCurrentName;

private:
    // Expands or collapses the heading rows first..last under parent from
    // their category leaves.
    void restoreExpanded(const QModelIndex& parent, int first, int last);
    void storeExpanded(const QModelIndex& index, bool expanded);
    QModelIndex findName(const QModelIndex& parent, const QString& name) const;
    QModelIndex firstInvalid(const QModelIndex& parent) const;

    // Restoring emits expanded() and collapsed(): those must not write the
    // leaves back (a read-only transaction is open, and the state is the
    // leaf's own).
    bool mRestoring = false;
    QStringList mShownParams;
    const zel::param::Param* mShownRoot = nullptr;
};
