/*
 * Shows the annotation rows under an ExtendedHeaderView and paints a notice instead when there are
 * none. Whether the header is visible depends on the row count, which both fitColumns() and
 * paintEvent() test, so it follows the model without a signal connection. A language change
 * reaches fitColumns() through the event queue. The context menu borrows its actions from the main
 * window and ties the CSV export to the parent widget.
 */
#include "echoplanR7/annotations/annotationtableview.h"

#include "echoplanR7/annotations/extendedheaderview.h"
#include "echoplanR7/echoplanmainwindow.h"

#include "ylib/logexceptions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>

AnnotationTableView::AnnotationTableView(QWidget* parent)
    : QTableView(parent)
{
    setFont(QFont(QStringLiteral("Liberation Mono"), 8, QFont::Normal, false));
    setHorizontalHeader(new ExtendedHeaderView(this));
    verticalHeader()->setVisible(false);
    // Hidden until fitColumns() or a paint finds rows in the model.
    horizontalHeader()->setVisible(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
}

AnnotationTableView::~AnnotationTableView()
{
    delete horizontalHeader();
}

void AnnotationTableView::fitColumns()
{
    // A hidden header's headings do not count in the widths: with the header
    // hidden until the first paint, "Verrou" got the width of a check box.
    horizontalHeader()->setVisible(model() && model()->rowCount(QModelIndex()) > 0);
    resizeColumnsToContents();
}

void AnnotationTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The headings are read again in the new language; their widths follow
    // once every translator has been installed.
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(
            this,
            [this] { zel::logger::logExceptions(QStringLiteral("AnnotationTableView::changeEvent"), [this] { fitColumns(); }); },
            Qt::QueuedConnection);
}

void AnnotationTableView::paintEvent(QPaintEvent* event)
{
    const bool hasRows = model() && model()->rowCount(QModelIndex()) > 0;
    // Evaluated at every paint, so the header comes and goes with the first and last row. Setting
    // the state it already has costs nothing.
    horizontalHeader()->setVisible(hasRows);
    QTableView::paintEvent(event);
    if (hasRows)
        return;
    zel::logger::logExceptions(QStringLiteral("AnnotationTableView::paintEvent"), [this] {
        // The painter has to open on the viewport, as a scroll area's paint event belongs to that
        // widget and not to the frame around it. It comes after the base call, so the text lies on
        // top of the empty table.
        QPainter painter(viewport());
        painter.setPen(QPen(QBrush(palette().brush(QPalette::Inactive, QPalette::Text).color(), Qt::SolidPattern),
                            1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        QFont italic = font();
        italic.setStyle(QFont::StyleItalic);
        italic.setWeight(QFont::Normal);
        painter.setFont(italic);
        painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, tr("No Annotations"));
    });
}

void AnnotationTableView::contextMenuEvent(QContextMenuEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("AnnotationTableView::contextMenuEvent"), [this, event] {
        // Lives only for this call. QMenu does not take ownership of the actions added to it, so
        // the window's actions outlive the menu.
        QMenu menu(this);
        zel::gui::Actions* actions = EchoplanMainWindow::actionsOf(this);
        if (actions) {
            for (const char* name : { "edit_annotpreference", "edit_annotproperties", "export_annotation_csv" }) {
                // A name the window has no action for is left out of the menu.
                if (QAction* action = actions->action(QString::fromLatin1(name)))
                    menu.addAction(action);
            }
            if (QAction* exportAction = actions->action(QStringLiteral("export_annotation_csv"))) {
                // Made again each time the menu opens; Qt::UniqueConnection keeps it single, so
                // after three openings one click still exports once. Signal and slot are matched
                // by string at run time, so the parent widget must have a slot exportAnnotCSV().
                if (QWidget* dock = parentWidget())
                    connect(exportAction, SIGNAL(triggered()), dock, SLOT(exportAnnotCSV()), Qt::UniqueConnection);
            }
        }
        menu.exec(event->globalPos());
    });
}
