#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;
class YViewTag;

// The transparent bar that a view frame lays over its view to show the
// view's tags around the image: a strip of fixed widgets, single grid
// widgets and groups of tags, arranged in one of nine layout types chosen
// from the view kind and the scan's geometry so that the tags sit where the
// image leaves room. It lets the mouse through to the view.
class Q_DECL_EXPORT YViewInfoBar : public QWidget
{
    Q_OBJECT
public:
    explicit YViewInfoBar(QWidget* parent);
    ~YViewInfoBar() override;

    // The view whose scan decides the layout: its 2D view type, its file key,
    // scan name and the name of its entry in the file's session. Set by the
    // view frame.
    void setViewInfo(int viewType, const QString& fileKey, const QString& scanName, const QString& viewName);

    // Each makes the bar the widget's parent and hides it until a layout
    // places it.
    void addFrameWidget(QWidget* widget);
    void addGridWidget(QWidget* widget);
    void addGroup(const QList<QWidget*>& group);
    // Deletes the widgets of every group.
    void clearGroups();

    int layoutType() const { return mLayoutType; }
    // The layout type for the view and its scan now; 0 when a look-up fails.
    int evaluateScanProportion(int width, int height, int cellWidth);
    int heightForWidth(int width) const override;
    // Across the width the bar has when it spans its parent's layout; see
    // minimumSizeHint.
    QSize sizeHint() const override;
    // None: the bar never holds its frame open, the tags that find no room
    // are hidden. A minimum from the tags shown would change while a layout
    // pass shows them, and the frame would be resized under that pass.
    QSize minimumSizeHint() const override;
    int fixedWidth() const;
    void measureCells(int* cellWidth, int* cellHeight, int* largestGroup) const;
    // The number of layout passes run so far.
    int layoutPasses() const { return mLayoutPasses; }

    // The names the view frame's tags bar uses.
    void addValueTag(QWidget* tag) { addGridWidget(tag); }
    void addIndicatorTag(QWidget* tag) { addFrameWidget(tag); }
    void addTagGroup(const QList<YViewTag*>& tags);
    void clearTagGroups() { clearGroups(); }
    int arrangementCode() const { return layoutType(); }
    int arrange(int width, int height, int cellWidth) { return evaluateScanProportion(width, height, cellWidth); }
    // Until its first layout pass the bar asks for the room of the
    // arrangement its frame found, not for the whole frame.
    void takeArrangement(int code)
    {
        if (mLayoutPasses == 0 && mLayoutType != code) {
            mLayoutType = code;
            updateGeometry();
        }
    }

public slots:
    void createLayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the bar the widget's parent, hides it and appends it.
    void adopt(QWidget* widget, QList<QWidget*>& list);
    int lookUpLayoutType(int width, int cellWidth);
    void placeGroups(int row, int column, int cellWidth, int cellHeight, int largestGroup);
    // Where a layout pass at that width and height puts each widget of the
    // groups: the pass itself and the rows the size hint asks for are one
    // computation, so the height asked for is the height the tags fill.
    struct Placement
    {
        bool shown = false;
        int row = 0;
        int column = 0;
        int columnSpan = 1;
        Qt::Alignment alignment;
    };
    void arrangeGroups(int row, int column, int cellWidth, int cellHeight, int largestGroup, int width,
        int height, const std::function<void(QWidget*, const Placement&)>& place) const;
    // The rows of tags a layout pass fills at that width, however high.
    int rowsNeeded(int width) const;
    int nonEmptyGroups() const;
    void queueLayout();

    QGridLayout* mGrid;
    int mLayoutType = 0;
    QFrame mFrame;
    QList<QWidget*> mGridWidgets;
    QList<QWidget*> mFrameWidgets;
    QList<QList<QWidget*>> mGroups;
    // Counts the clears of the groups: a widget shown by a layout pass may
    // make its frame rebuild the groups at once, under the pass.
    int mGroupsCleared = 0;
    bool mLayoutPending = true;

    int mViewType = -1;
    QString mFileKey;
    QString mScanName;
    QString mViewName;
    bool mLookUpWarned = false;
    int mLayoutPasses = 0;
};
