// The Scan page: the configuration's scans, with the common add and delete
// dialogs; no files.
#pragma once

#include "echoplanR7/instrumentpanel/paramlistview.h"

class ScanParamListView : public ParamListView
{
    Q_OBJECT
public:
    ScanParamListView(QString fileId, QWidget* parent, QString objectName);
    ~ScanParamListView() override;

protected:
    QString itemUiName(QString name) override;
    zel::param::Param* paramList() override;
    QStringList itemMenu(zel::param::Param* item) override;
    void add() override;
    void deleteItem(QString name) override;
};
