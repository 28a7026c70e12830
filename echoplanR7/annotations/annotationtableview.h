#pragma once

#include <QTableView>

// The table of the Annotations dock: whole-row selection under the grouped
// header, "No Annotations" when there is no row, and a context menu with the
// window's annotation commands.
class AnnotationTableView : public QTableView
{
    Q_OBJECT
public:
    explicit AnnotationTableView(QWidget* parent);
    ~AnnotationTableView() override;

    // Sizes the columns to their cells and headings, the header shown when
    // there are rows to head.
    void fitColumns();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
