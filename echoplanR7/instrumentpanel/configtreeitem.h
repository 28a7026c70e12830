// The nodes of the views tree that come from an open file's configuration:
// the summary and measurement pages, the 3D views, the layout recorded with
// the file, the built-in layouts that fit its scans (for all scans and for
// each scan) and the user's saved layouts. Kept in step with the file's
// name, probes and scans; the views tree owns it and reads the nodes.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QTreeWidgetItem;
class YLayoutDoc;

namespace zel::config {
class Config;
}

class ConfigTreeItem : public QObject
{
    Q_OBJECT
public:
    ConfigTreeItem(QString fileId, QTreeWidgetItem* parentItem);
    ~ConfigTreeItem() override;

    QString fileId() const { return mFileId; }
    QTreeWidgetItem* threeDViewsItem() const { return m3DViewsItem; }
    QTreeWidgetItem* acquisitionLayoutItem() const { return mAcquisitionLayoutItem; }
    QTreeWidgetItem* multiScanItem() const { return mMultiScanItem; }
    QTreeWidgetItem* userLayoutsItem() const { return mUserLayoutsItem; }
    const QList<QTreeWidgetItem*>& scanItems() const { return mScanItems; }

    // The folder of the user's saved layouts: the user folder's "db/layouts".
    static QString userLayoutsFolder();

public slots:
    void slotFileNameChanged();
    void slotScanListChanged();
    void slotProbeListChanged();

private slots:
    void scheduleLayoutRefresh();
    void refreshIfSetupChanged();

private:
    // What the nodes and the layouts offered are made from: the scans, their
    // kinds and names, whether the set-up can run, the stored layout.
    QString setupKey() const;
    void fillScanItem(QTreeWidgetItem* item, const QString& scanName);
    void rebuildMultiScan();
    void rebuildUserLayouts();
    static QTreeWidgetItem* addHeading(QTreeWidgetItem* parent);
    void addLayouts(QTreeWidgetItem* parent, const QList<YLayoutDoc>& docs, const QString& column2,
                    const zel::config::Config* config);
    QTreeWidgetItem* newItem(const QString& text, int type, const QString& column2 = QString()) const;

    QString mFileId;
    QTreeWidgetItem* mMultiScanItem = nullptr;
    QTreeWidgetItem* mParentItem = nullptr;
    QTreeWidgetItem* m3DViewsItem = nullptr;
    QTreeWidgetItem* mAcquisitionLayoutItem = nullptr;
    QTreeWidgetItem* mUserLayoutsItem = nullptr;
    QList<QTreeWidgetItem*> mScanItems;
    QTimer mRefreshTimer;
    QString mSetupKey;
};
