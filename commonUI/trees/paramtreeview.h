// The parameter panel of the program: a BaseTreeView over the configuration
// item model, with two columns (long name, value), the cell editor on the
// value column, the panels' font and row height, and the current row's help
// page forwarded towards the help dock. No name is cut short: the name
// column takes the width its longest name needs, up to three fifths of the
// panel (two thirds for a long word), and a longer name wraps onto more
// lines of a taller row.
#pragma once

#include "commonUI/trees/basetreeview.h"

#include <QStringList>

class ParamTreeView : public BaseTreeView
{
    Q_OBJECT
public:
    // `name` is the object name and prefixes the names of its models.
    ParamTreeView(QWidget* parent, const QString& name);
    ~ParamTreeView() override;

    // For a list of readings: a reading without a value (a gate without a
    // peak, a difference of such) reads "--" without a mark, as the view
    // headers say it, rather than its last number and a fault's mark.
    void showReadings();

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

private:
    // Sets the column widths from the panel's width and the names shown.
    void fitColumns();
    // A fit after the model's changes, once however many come.
    void scheduleFit();
    // The widths the name column needs for its longest name on one line,
    // for its longest word and for its longest part between spaces and
    // hyphens of those not wider than `partLimit` (wider ones break
    // anyway), indentation included.
    struct NameWidths
    {
        int line = 0;
        int word = 0;
        int part = 0;
    };
    NameWidths nameWidths(const QModelIndex& parent, int partLimit) const;
    // The width the value column needs to show every choice its cells show
    // whole, wrapped between words on the lines of a row.
    int choiceWidth(const QModelIndex& parent) const;
    // Every row's level, name and shown choice, depth first.
    QStringList shownNames(const QModelIndex& parent, int depth) const;

    bool mFitPending = false;
    QStringList mFittedNames;
};
