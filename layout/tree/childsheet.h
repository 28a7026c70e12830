#pragma once

#include "layout/layoutrecords.h"

#include <QList>
#include <QSplitter>
#include <QString>
#include <QtGlobal>

class LayoutItem;

// One pane of a sheet's binary tree of panes: a leaf shows one layout item
// (in practice a container framing it), a branch shows two child panes side
// by side or one above the other. The inspector splits, closes, swaps and
// maximises panes; the layout tree builds them from a layout document. Every
// signal of interest bubbles from the leaves up to the root pane, tagged with
// the leaf's uuid. Panes and contents that leave the tree are hidden,
// unparented and deleted later, since the code that removes them may be
// running inside them. GUI thread only.
class Q_DECL_EXPORT ChildSheet : public QSplitter
{
    Q_OBJECT
public:
    ChildSheet(QWidget* parent, int uuid);
    ChildSheet(QWidget* parent, int uuid, LayoutItem* content);
    ~ChildSheet() override;

    // The leaf's item; null for a branch.
    virtual LayoutItem* content() const;
    // Replaces the leaf's item (the old one goes); a branch refuses.
    virtual void setContent(LayoutItem* content);
    // Turns the pane into a leaf with a fresh empty item, dropping the whole
    // subtree below it.
    virtual void clearContent();

public slots:
    // A leaf closes its content: a child pane leaves the tree, the root
    // pane shows a new empty item. A branch ignores it. Declared here so
    // that it keeps its place among the pane's virtuals.
    virtual void closeContent();

public:
    virtual ChildSheet* createChildSheet(QWidget* parent, int uuid, LayoutItem* content);
    virtual LayoutItem* createEmptyItem();
    // Wires the content's seven signals to this pane.
    virtual void connectContent();
    // Removes exactly the connections connectContent makes.
    virtual void disconnectContent();

    bool isLeaf() const { return mIsLeaf; }
    int uuid() const { return mUuid; }
    void setUuid(int uuid) { mUuid = uuid; }

    ChildSheet* firstChild() const;
    ChildSheet* secondChild() const;
    // The leaf's item, no longer wired to this pane (still its child widget
    // until reparented); null for a branch.
    LayoutItem* takeContent();
    // The old child, replaced by a new empty pane that nothing wires.
    ChildSheet* takeFirstChild();
    ChildSheet* takeSecondChild();
    // Adopts the pane (null for none); the old child goes.
    void setFirstChild(ChildSheet* child);
    void setSecondChild(ChildSheet* child);
    void connectChild(ChildSheet* child);
    ChildSheet* parentSheet() const;
    // The parent of a closing leaf takes its sibling's place.
    void removeChild(ChildSheet* child);
    // The leaf becomes a branch: the first child keeps the content and the
    // uuid, the pane takes a new uuid.
    void split(Qt::Orientation orientation);
    void swapContent(ChildSheet* other);
    // The splitter's sizes; those last set while it was never shown (Qt
    // sizes an unshown splitter by its default geometry).
    QList<int> sizes() const;
    void setSizes(const QList<int>& sizes);

signals:
    void signalContentGotFocus(LayoutItem* item, int uuid);
    void signalCursorGotFocus(QString cursorName);
    void signalCursorListChanged();
    void signalContentFocusOut(LayoutItem* item, int uuid);
    void signalLoadLayout(ChildSheet* pane, QString fileName, StLayoutContext context, int sheetIndex);
    void signalMinMaxEvent(ChildSheet* pane);
    void signalUnmaximize(ChildSheet* pane);

public slots:
    void slotContentGotFocus(LayoutItem* item);
    void slotContentFocusOut(LayoutItem* item);
    void slotMinMaxEvent();
    void slotUnmaximize();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Hides, unparents and deletes later a widget that leaves the tree.
    static void discard(QWidget* widget);

private:
    void replaceChild(ChildSheet*& member, ChildSheet* child, bool first);
    ChildSheet* takeChild(ChildSheet*& member);

    bool mIsLeaf = true;
    int mUuid;
    LayoutItem* mContent = nullptr;
    ChildSheet* mFirstChild = nullptr;
    ChildSheet* mSecondChild = nullptr;
    QList<int> mSizes;
    bool mWasShown = false;
};
