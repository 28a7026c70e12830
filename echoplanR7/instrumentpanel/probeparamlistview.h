// The Probe page: the configuration's probes, with their files in "db/probe"
// and the common add and delete dialogs.
#pragma once

#include "echoplanR7/instrumentpanel/paramlistview.h"

class ProbeParamListView : public ParamListView
{
    Q_OBJECT
public:
    ProbeParamListView(QString fileId, QWidget* parent, QString objectName);
    ~ProbeParamListView() override;

protected:
    QString itemUiName(QString name) override;
    zel::param::Param* paramList() override;
    QStringList itemMenu(zel::param::Param* item) override;
    void loadFromDb(QString name) override;
    void saveToDb(QString name) override;
    void add() override;
    void deleteItem(QString name) override;
};
