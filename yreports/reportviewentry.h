#pragma once

#include <QString>
#include <QStringList>

// One view of the reported sheet as the sheet hands it to the report maker:
// the view's type, its name in the session's "views" list, the names of the
// cursors it owns (in the order of the session's "cursors" list) and the
// number its layout item shows (0 for none).
struct ReportViewEntry
{
    int viewType = -1;
    QString viewName;
    QStringList cursorNames;
    int viewNumber = 0;
};
