/*
 * Fills a tab widget with empty numbered sheets and takes back all but the first on demand.
 */
#include "echoplanR7/shell/sheettabsplaceholder.h"

SheetTabsPlaceholder::SheetTabsPlaceholder(QWidget* parent)
    : QTabWidget(parent)
{
}

SheetTabsPlaceholder::~SheetTabsPlaceholder() = default;

void SheetTabsPlaceholder::slotAddTab()
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("Sheet"));
    setCurrentIndex(addTab(sheet, tr("Sheet %1").arg(mNextNumber++)));
}

void SheetTabsPlaceholder::clearSheets()
{
    // removeTab() leaves the page widget alive, so the page is fetched before its tab goes and
    // deleted after.
    while (count() > 1) {
        QWidget* sheet = widget(count() - 1);
        removeTab(count() - 1);
        delete sheet;
    }
}
