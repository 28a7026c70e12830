/*
 * Builds a tree view over the annotation preferences, with name, check box and definition columns,
 * and a Close button below it. The dialog holds no values of its own: edits go through
 * AnnotationPrefsModel straight to the preferences, so closing only has to close the window.
 */
#include "echoplanR7/annotations/annotationpreferencedialog.h"

#include "echoplanR7/annotations/annotationprefsmodel.h"

#include "config/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

AnnotationPreferenceDialog::AnnotationPreferenceDialog(QWidget* parent, const QString& name)
    : QDialog(parent)
    , mColumnsTree(nullptr)
{
    setObjectName(name);
    resize(500, 500);
    auto* layout = new QVBoxLayout;
    setWindowTitle(tr("Annotations Columns"));
    setLayout(layout);

    mColumnsTree = new QTreeView(this);
    mColumnsTree->setRootIsDecorated(true);
    mColumnsTree->setMinimumHeight(230);
    {
        zel::param::Transaction guard;
        auto* prefs = dynamic_cast<zel::config::Prefs*>(zel::param::System::instance()->prefs());
        // The root is null when the system's preferences are not a zel::config::Prefs.
        auto* model = new AnnotationPrefsModel(prefs ? &prefs->annotationPrefs : nullptr, this,
                                               QStringLiteral("Annotations preferences"));
        // The order of this list is the order of the columns in the tree.
        model->setColumns({ new AnnotationPrefsModel::NameColumn, new AnnotationPrefsModel::ValueColumn,
                            new AnnotationPrefsModel::HelpColumn });
        mColumnsTree->setModel(model);
        mColumnsTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Has to follow setModel(), as it expands only the items of the model the view has at that
        // moment.
        mColumnsTree->expandAll();
    }
    layout->addWidget(mColumnsTree);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* close = new QPushButton(tr("Close"), this);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

AnnotationPreferenceDialog::~AnnotationPreferenceDialog() = default;
