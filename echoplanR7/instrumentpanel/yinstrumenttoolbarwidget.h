// The content of an open file's instrument panel: a tool box of nine pages
// (views tree, inspection, part, probe, wedge, scan, geometry, encoder and
// measurements). It relays help requests and layout-list refreshes between
// its pages and the dock, and keeps the probe and scan pages' Add and Delete
// buttons within the product's limits.
#pragma once

#include <QString>
#include <QToolBox>

class ParamTreeView;
class ProbeParamListView;
class QVBoxLayout;
class ScanParamListView;
class ViewsAndExtractionsTreeView;
class WedgeParamListView;

class YInstrumentToolbarWidget : public QToolBox
{
    Q_OBJECT
public:
    YInstrumentToolbarWidget(QString fileId, QWidget* parent, QString name);
    ~YInstrumentToolbarWidget() override;

    QString fileId() const { return mFileId; }
    ViewsAndExtractionsTreeView* viewsTree() const { return mViewsTree; }
    ParamTreeView* inspectionView() const { return mInspectionView; }
    ParamTreeView* partView() const { return mPartView; }
    ProbeParamListView* probeListView() const { return mProbeListView; }
    WedgeParamListView* wedgeListView() const { return mWedgeListView; }
    ScanParamListView* scanListView() const { return mScanListView; }
    ParamTreeView* encoderView() const { return mEncoderView; }
    ParamTreeView* geometryView() const { return mGeometryView; }
    ParamTreeView* measurementsPoolView() const { return mMeasurementsPoolView; }
    ParamTreeView* encodedAxisReferenceView() const { return mEncodedAxisReferenceView; }

signals:
    void signalHelpWanted(QString help);
    void refreshLayoutList();
    void layoutFilesChanged();

public slots:
    void slotRefreshScanButtons();
    void slotRefreshProbeButtons();

private:
    ViewsAndExtractionsTreeView* mViewsTree = nullptr;
    ParamTreeView* mInspectionView = nullptr;
    ParamTreeView* mPartView = nullptr;
    ProbeParamListView* mProbeListView = nullptr;
    WedgeParamListView* mWedgeListView = nullptr;
    ScanParamListView* mScanListView = nullptr;
    ParamTreeView* mEncoderView = nullptr;
    ParamTreeView* mGeometryView = nullptr;
    ParamTreeView* mMeasurementsPoolView = nullptr;
    QVBoxLayout* mMeasurementsLayout = nullptr;
    ParamTreeView* mEncodedAxisReferenceView = nullptr;
    QWidget* mMeasurementsPage = nullptr;
    QString mFileId;
};
