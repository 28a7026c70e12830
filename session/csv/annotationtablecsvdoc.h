#pragma once

#include "config/csv/csvdoc.h"

#include <QStringList>

namespace zel::session {

// The annotation table of an open data file as CSV: one row per annotation
// box, with the columns the user enabled in the annotation preferences. The
// annotation table's export command makes it.
class Q_DECL_EXPORT AnnotationTableCSVDoc : public config::CSVDoc
{
    Q_OBJECT
public:
    explicit AnnotationTableCSVDoc(QWidget* parent);
    ~AnnotationTableCSVDoc() override;

    void build(QIODevice* device) override;

    // The object names of the session's annotations when the export began.
    const QStringList& annotationNames() const { return mAnnotationNames; }

private:
    QStringList mAnnotationNames;
};

} // namespace zel::session
