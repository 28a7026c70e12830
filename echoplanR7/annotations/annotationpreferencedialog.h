#pragma once

#include <QDialog>

class QTreeView;

// "Annotations Columns": the annotation preferences as a tree of groups and
// check boxes, each switching one column of every annotation table at once.
// Nothing to confirm or cancel.
class AnnotationPreferenceDialog : public QDialog
{
    Q_OBJECT
public:
    AnnotationPreferenceDialog(QWidget* parent, const QString& name);
    ~AnnotationPreferenceDialog() override;

    QTreeView* columnsTree() const { return mColumnsTree; }

private:
    QTreeView* mColumnsTree;
};
