// The Wedge page: one wedge per probe, each probe shown through its current
// wedge, with their files in "db/wedge"; no add or delete.
#pragma once

#include "echoplanR7/instrumentpanel/paramlistview.h"

class WedgeParamListView : public ParamListView
{
    Q_OBJECT
public:
    WedgeParamListView(QString fileId, QWidget* parent, QString objectName);
    ~WedgeParamListView() override;

public slots:
    // Follows each probe's wedge holder too, so that a replaced wedge
    // retitles the page.
    void slotListChanged() override;

protected:
    QString itemUiName(QString name) override;
    zel::param::Param* paramList() override;
    QStringList itemMenu(zel::param::Param* item) override;
    void loadFromDb(QString name) override;
    void saveToDb(QString name) override;
};
