#pragma once

#include "layout/layoutrecords.h"

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

// The base of everything a sheet pane can hold: the 2D view frames, the 3D
// item, the summary page, the placeholders and the containers that frame an
// item. It carries the identity by which sheets, layout documents and the
// factories know an item, one vocabulary through which panes, containers and
// the layout tree talk to any item, the focus protocol (an item that gets the
// focus or whose watched child is clicked becomes active and says so), and
// the frame palette that follows the interface palette preference. GUI thread
// only.
class Q_DECL_EXPORT LayoutItem : public QFrame
{
    Q_OBJECT
public:
    explicit LayoutItem(QWidget* parent = nullptr);
    ~LayoutItem() override;

    virtual QString& viewId();
    virtual QString& fileId();
    virtual QString& cursorId();
    // The item as it shows now, drawn through the widget tree.
    virtual QPixmap getPicture();
    virtual int& viewNumber();
    virtual void loadViewInfo(StViewInfo* viewInfo, const StLayoutContext& context);
    virtual void saveViewInfo(StViewInfo* viewInfo);
    virtual bool isContainer() const;
    virtual void setCurrent(bool current);
    virtual void setMaximized(bool maximized);
    // The number of views extracted from this one that would close with it.
    virtual int extractedViewCount();
    // Whether the item may be closed now; an override may ask the user.
    virtual bool confirmClose();
    virtual void activate();
    virtual void deactivate();

    // The title override, else the "title" of the session view entry; throws
    // the tree's child-not-found exception when the file or the entry is
    // missing.
    QString title() const;

    // Registered factory name, and the container class that frames the item.
    const QString& layoutClassName() const { return mClassName; }
    const QString& containerClassName() const { return mContainerClassName; }
    int subType() const { return mSubType; }
    bool isCurrent() const { return mIsCurrent; }

    // Installed on inner widgets: a click activates, a focus-out deactivates;
    // never consumes an event.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signalFocusIn(LayoutItem* item);
    void signalFocusOut(LayoutItem* item);
    void signalCursorGotFocus(QString cursorName);
    void signalCursorListChanged();
    void signalMinMaxEvent();
    void signalUnmaximize();
    void signalCloseEvent(bool force);

public slots:
    void slotCursorGotFocus(QString cursorName);
    void slotUIPaletteChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // The frame palette of the current preference, active or normal.
    void applyFramePalette(bool active);
    // Renders this widget alone into a pixmap of its size.
    QPixmap renderSelf();

    QString mClassName;
    QString mContainerClassName;
    QString mFileId;
    QString mViewId;
    int mViewNumber = 0;
    QString mCursorId;
    QString mTitle;
    int mSubType = -1;
    bool mIsCurrent = false;
};
