// Draws and edits the value cells of parameter views: a combo box for
// enumerations and leaves with choices, a spin box with the leaf's limits,
// step, decimals and unit for numbers, a check indicator toggled by a click
// for booleans, the standard editor otherwise. Leaves flagged for live update
// write every change while the editor is open, as one undo step; a revert
// restores the value the edit started from. A value the tree refuses is shown
// back with the refusal's reason beside its cell. The parameter tree views
// install one for their value column.
#pragma once

#include <QAbstractItemDelegate>
#include <QIcon>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVariant>

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QPalette;
class QTimer;

namespace zel {
namespace param {

class Param;

class ParamItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ParamItemDelegate(QObject* parent, int rowHeight);
    ~ParamItemDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The text shown for a value that none of its choices has.
    static QString notAvailableText();
    // The choice a value cell shows for an enumeration (not a switch or a
    // category); a null text for any other cell. The panels give the value
    // column the room these need.
    static QString shownChoice(const QModelIndex& index);
    // A table of readings (the measurement table) shows a reading that has
    // no valid value as "--", as the views' headers do, not its last number.
    void setInvalidReadingsAsDashes(bool dashes) { mInvalidReadingsAsDashes = dashes; }

signals:
    // A value written from a cell's editor was refused; `reason` is what the
    // validation said, shown beside the cell.
    void editRefused(const QModelIndex& index, const QString& reason);

public slots:
    // Keeps a copy; every editor made afterwards takes it.
    void setEditorPalette(QPalette editorPalette);
    void scheduleLiveUpdate();
    void liveUpdate();
    virtual void notifyEditorClosing(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    void commitComboSelection();

public:
    // The delegate's own virtuals follow notifyEditorClosing, in this order.
    virtual bool isBoolLeaf(Param* param) const;
    virtual QComboBox* createComboBox(QWidget* parent) const;
    virtual QDoubleSpinBox* createDoubleSpinBox(QWidget* parent) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private slots:
    void liveEditorDestroyed(QObject* editor);
    void liveModelReset();

private:
    void startLiveEdit(QWidget* editor, Param* leaf, const QVariant& value) const;
    void writeModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    // Runs a write of the cell and tells the user, beside the cell shown by
    // `anchor` (in `widget`), why the tree refused it.
    void writeTellingRefusal(const QModelIndex& index, QWidget* widget, const QRect& anchor,
                             const std::function<void()>& write) const;
    // Ends a live edit on whatever path: the held undo branch takes its one
    // snapshot, the timer goes, the fields return to idle.
    void endLiveEdit();

    mutable QPersistentModelIndex mEditIndex;
    mutable QPointer<QWidget> mLiveEditor;
    // The same editor for comparison only, once its guard is already cleared.
    mutable const QObject* mLiveEditorObject = nullptr;
    mutable bool mInSetModelData = false;
    mutable QVariant mValueBeforeEdit;
    mutable QPointer<Param> mHeldUndoBranch;
    mutable bool mTyping = false;
    std::unique_ptr<QPalette> mEditorPalette;
    QIcon mInvalidIcon;
    int mRowHeight;
    bool mInvalidReadingsAsDashes = false;
    QTimer* mLiveTimer = nullptr;
};

} // namespace param
} // namespace zel
