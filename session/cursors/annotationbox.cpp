/*
 * Builds a box that carries comment texts as child leaves and depends on its children and on a
 * display mode of its owner view. The constructor creates the texts before it registers the
 * dependencies, so the texts are covered. Reads go through annotationText, which falls back to the
 * first text, while setTextAt refuses an index out of range.
 */
#include "session/cursors/annotationbox.h"

#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"

#include "config/file.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

namespace zel::session {

AnnotationBox::AnnotationBox(param::Param* parent, const QString& name, int layoutId, enums::CursorType::E kind,
    const cursor::AxisPair& axes, const QString& ownerView)
    : Box(parent, name, layoutId, kind, axes, ownerView)
{
    param::Transaction guard(false);
    // The texts must exist before the loop below, which visits only the children present at that
    // moment.
    addAnnotationTexts(4);
    // Any change inside the box marks the annotation itself: the table and
    // the report follow the annotation, not its leaves.
    for (param::Param* child : children())
        addDependency(child);
    followOwnerViewMode();
}

AnnotationBox::~AnnotationBox()
{
    qDeleteAll(mAnnotationTexts);
    mAnnotationTexts.clear();
}

void AnnotationBox::followOwnerViewMode()
{
    // Declared outside the try block so that the handler can name the view in its message.
    QString viewName;
    try {
        param::Transaction guard(false);
        viewName = ownerView()->value().value();
        if (viewName.isEmpty())
            return;
        auto* session = dynamic_cast<Session*>(config::File::sessionOf(this));
        if (!session)
            return;
        param::Param* view = (*session->views())[viewName];
        if (auto* view2d = dynamic_cast<View2dData*>(view))
            addDependency(view2d->options()->depthPathMode());
    } catch (const Exception& e) {
        // A layout may name a view that is gone: the annotation stays, without
        // following a display mode.
        logger::warn(QStringLiteral("AnnotationBox %1: owner view \"%2\" not found, its display mode is not followed: %3")
                         .arg(objectName(), viewName, e.message()));
    }
}

void AnnotationBox::addAnnotationTexts(int count)
{
    param::Transaction guard(false);
    for (int i = 0; i < count; ++i) {
        // Numbering continues from the current size: the first text has no number, and with one
        // text present the next is "annotationText2".
        const QString name = mAnnotationTexts.isEmpty()
            ? QStringLiteral("annotationText")
            : QStringLiteral("annotationText%1").arg(mAnnotationTexts.size() + 1);
        mAnnotationTexts.append(new Text(this, name, BaseType<QString>(QString()), false));
    }
}

AnnotationBox::Text* AnnotationBox::annotationText(int index) const
{
    if (mAnnotationTexts.isEmpty())
        return nullptr;
    return index >= 0 && index < mAnnotationTexts.size() ? mAnnotationTexts.at(index) : mAnnotationTexts.first();
}

QString AnnotationBox::textAt(int index) const
{
    param::Transaction guard(true);
    const Text* text = annotationText(index);
    return text ? text->toString() : QString();
}

// Gives the stored string itself, where textAt gives the leaf's toString().
QString AnnotationBox::commentText(int index) const
{
    param::Transaction guard(true);
    const Text* text = annotationText(index);
    return text ? text->value().value() : QString();
}

void AnnotationBox::setTextAt(const QString& text, int index)
{
    // Checked here and not left to annotationText, whose fallback would overwrite the first text.
    if (index < 0 || index >= mAnnotationTexts.size())
        return;
    mAnnotationTexts.at(index)->setValue(BaseType<QString>(text));
}

} // namespace zel::session
