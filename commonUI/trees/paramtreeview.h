// The parameter panel of the program: a BaseTreeView over the configuration
// item model, with two columns (long name, value), the cell editor on the
// value column, the panels' font and row height, and the current row's help
// page forwarded towards the help dock.
#pragma once

#include "commonUI/trees/basetreeview.h"

class ParamTreeView : public BaseTreeView
{
    Q_OBJECT
public:
    // `name` is the object name and prefixes the names of its models.
    ParamTreeView(QWidget* parent, const QString& name);
    ~ParamTreeView() override;

signals:
    // Declared for the panels that connect to it; never emitted here.
    void currentConfigChanged(QString fileId);
    // The help page of the current row, a heading's HTML summary, or empty.
    void signalHelpWanted(QString help);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Opens the editor of an editable cell; on a cell the file's state locks,
    // shows why instead.
    void editClicked(const QModelIndex& index);
    void requestHelp(const QModelIndex& index) override;
};
