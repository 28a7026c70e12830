#pragma once

#include "config/csv/csvdoc.h"

namespace zel::config {

// The configuration of the file a window shows as CSV: after the common
// header, the inspection settings, the part, every probe with its wedges and
// the scans, one parameter per line with its long name, its value in the
// units the user sees and its unit symbol. The sheet's CSV export makes it.
class Q_DECL_EXPORT ConfigCSVDoc : public CSVDoc
{
    Q_OBJECT
public:
    // scanIndex -1 writes every scan, else only that item of "scans".
    ConfigCSVDoc(QWidget* parent, int scanIndex);
    ~ConfigCSVDoc() override;

    void build(QIODevice* device) override;
    void perform() override;

protected:
    // One parameter and, for a list or a parameter of two children or more,
    // everything below it. pathText lists the enclosing names, each followed
    // by a comma; empty at the top of a section.
    void writeParam(const param::Param* param, const QString& pathText);

private:
    void addPathCells(const QString& pathText);
};

} // namespace zel::config
