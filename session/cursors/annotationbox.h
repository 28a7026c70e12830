#pragma once

#include "session/cursors/box.h"

#include <QList>

// A measurement box that annotates an indication: one row of the annotation
// table, of its CSV export and of the report, with free comment texts that
// the table shows and edits. It follows everything it holds and the depth or
// amplitude mode of its view, so that any change inside it marks it
// affected. It reports itself as a box.

namespace zel::session {

class AnnotationBox : public Box
{
public:
    using Text = param::LeafT<BaseType<QString>>;

    // Adds the four texts "annotationText", "annotationText2" to
    // "annotationText4". An owner view the session does not know is logged
    // and followed by no mode dependency; the box is still complete.
    AnnotationBox(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
        const cursor::AxisPair& axes, const QString& ownerView);
    ~AnnotationBox() override;

    // Appends count texts; nothing for count <= 0.
    void addAnnotationTexts(int count);
    int annotationTextCount() const { return mAnnotationTexts.size(); }
    Text* annotationText(int index) const;

    // The text of entry index; the first text's for an index out of range.
    QString textAt(int index) const;
    QString commentText(int index) const;
    // Sets entry index through its setter; an index out of range does nothing.
    void setTextAt(const QString& text, int index);

private:
    void followOwnerViewMode();

    QList<Text*> mAnnotationTexts;
};

} // namespace zel::session
