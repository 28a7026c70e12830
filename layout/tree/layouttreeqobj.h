#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

class ChildSheet;
class LayoutItem;

// The QObject side of a sheet's layout tree: it keeps one current item per
// sheet. Whenever a pane reports that its content became active, the
// previous current item loses the mark and the active one gets it. The
// layout tree template derives from it and shares its meta-object.
class Q_DECL_EXPORT LayoutTreeQObj : public QObject
{
    Q_OBJECT
public:
    explicit LayoutTreeQObj(QObject* parent = nullptr);
    ~LayoutTreeQObj() override;

    // One connection covers the whole tree: panes relay their children.
    void watchChildSheet(ChildSheet* pane);
    // Null once the current item is destroyed.
    LayoutItem* currentItem() const;

public slots:
    void slotContentGotFocus(LayoutItem* item, int uuid);

protected:
    QPointer<LayoutItem> mCurrentItem;
};
