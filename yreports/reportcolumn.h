#pragma once

#include <QString>
#include <QStringList>

// One column of a grouped report table: the title of its group (empty for a
// column of no group), its own title and one cell per row.
struct ReportColumn
{
    QString groupTitle;
    QString title;
    QStringList cells;
};
