/*
 * Draws a fixed number of dimension entries, each made of a camera-facing text, a guide line and a
 * tiny hidden anchor sphere. For entry i the base class holds the text as actor 2 * i and the
 * anchor as actor 2 * i + 1, while the guides are separate objects in mGuides. The setters fill in
 * the text, measure it and move the anchor. For entries that follow transformations, a UserEvent
 * on the anchor then makes PositionCallback carry the anchor's transformed centre over to the
 * text, which moves without being turned itself.
 */
#include "i3d/measurementsvtk.h"

#include "i3d/measureguidelinevtk.h"
#include "paramsys/prefs.h"
#include "ylib/logger.h"
#include "ylib/numbertext.h"

#include <vtkFollower.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkVectorText.h>

namespace zel::i3d {

// Puts the text where the anchor's centre lands after its transform.
void MeasurementsVTK::PositionCallback::Execute(vtkObject*, unsigned long, void*)
{
    if (!text || !anchorTransform || !anchor)
        return;
    double c[3];
    anchor->GetCenter(c);
    anchorTransform->Update();
    // The fourth component 0 limits the product to rotation and scale; the translation is added
    // from GetPosition() below. A centre (10, 0, 0) turned by 90 degrees about z and moved by (0,
    // 0, 5) ends at (0, 10, 5).
    const double in[4] = {c[0], c[1], c[2], 0};
    double r[4];
    anchorTransform->GetMatrix()->MultiplyPoint(in, r);
    double t[3];
    anchorTransform->GetPosition(t);
    text->SetPosition(r[0] + t[0], r[1] + t[1], r[2] + t[2]);
}

MeasurementsVTK::MeasurementsVTK(const int& count)
{
    // A negative count is treated as 0 and gives an object without entries.
    const int n = qMax(0, count);
    mTexts.resize(n);
    mGuides.resize(n);
    mAnchors.resize(n);
    for (int i = 0; i < n; ++i) {
        mTexts[i] = vtkSmartPointer<vtkVectorText>::New();
        mTexts[i]->SetText("");
        vtkNew<PositionCallback> callback;

        // The text must be created before the anchor: this order gives them the even and odd actor
        // indexes used throughout. The mapper and filter members refer to the latest actor, so
        // they are connected right after its creation.
        vtkFollower* text = createFollower();
        mMapper->SetInputConnection(mTexts[i]->GetOutputPort(0));
        text->GetProperty()->SetColor(1, 1, 1);
        text->GetProperty()->SetOpacity(1.0);
        text->GetProperty()->SetAmbient(0.9);
        // The marker MeasurementsBox::fitLabels() looks for as textTag.
        text->GetProperty()->SetSpecularPower(5.5);
        // An entry without text stays hidden and out of the camera fit until setText() turns it
        // on.
        text->SetVisibility(0);
        text->SetScale(2, 2, 2);
        text->SetUseBounds(false);
        callback->text = text;

        // Owned by this object and deleted in the destructor.
        mGuides[i] = new MeasureGuideLineVTK;

        mAnchors[i] = vtkSmartPointer<vtkSphereSource>::New();
        mAnchors[i]->SetCenter(0, 0, 0);
        mAnchors[i]->SetRadius(0.01);
        callback->anchor = mAnchors[i];

        vtkFollower* anchor = createTransformedFollower();
        lastFilter()->SetInputConnection(mAnchors[i]->GetOutputPort(0));
        lastFilter()->Update();
        anchor->SetVisibility(0);
        anchor->SetUseBounds(false);
        anchor->GetProperty()->SetColor(0.6, 0.6, 0.6);
        // Differs from both tags in MeasurementsBox, so fitLabels() leaves the anchors alone.
        anchor->GetProperty()->SetSpecularPower(5.0);
        callback->anchorTransform = actorTransform(2 * i + 1);
        // The anchor holds the callback's only reference: one owner, no leak.
        anchor->AddObserver(vtkCommand::UserEvent, callback, 0);
    }
}

// A renderer may hold a reference to an anchor actor beyond this object's life, so the observers
// go first and no later event can run a callback on a dead entry.
MeasurementsVTK::~MeasurementsVTK()
{
    for (int i = 0; i < actorCount(); i += 2)
        actor(i + 1)->RemoveAllObservers();
    qDeleteAll(mGuides);
}

bool MeasurementsVTK::isImperial()
{
    return param::Prefs::isImperial();
}

// Guards the public setters that take an entry index: a bad index is logged and the call dropped.
// setText(), placeText() and textFollower() do not check, so their callers must.
bool MeasurementsVTK::checkIndex(int i, const char* operation) const
{
    if (i >= 0 && i < mTexts.size())
        return true;
    logger::debug(QStringLiteral("MeasurementsVTK::%1: no entry %2 of %3")
                      .arg(QLatin1String(operation))
                      .arg(i)
                      .arg(mTexts.size()));
    return false;
}

// Shows the entry's text and counts it in the camera fit again, even if it was hidden before.
void MeasurementsVTK::setText(int i, const QString& text)
{
    mTexts[i]->SetText(text.toLocal8Bit().constData());
    // Brings the geometry up to date at once, because setDistance() and setLeftLabel() read the
    // text's bounds right after this call.
    mTexts[i]->Update();
    vtkFollower* follower = textFollower(i);
    follower->SetVisibility(1);
    follower->SetUseBounds(true);
}

// Runs PositionCallback synchronously through the anchor's observer, so the text is in place on
// return.
void MeasurementsVTK::placeText(int i)
{
    actor(2 * i + 1)->InvokeEvent(vtkCommand::UserEvent, nullptr);
}

// Draws the guide between the points, writes their distance as text and places the text around the
// point the guide returns. The distance is that of from and to; the offset does not change it.
void MeasurementsVTK::setDistance(const int& i, const QVector3D& from, const QVector3D& to,
                                  const QVector3D& offset, const bool& percent, const double& reference,
                                  unsigned placement)
{
    if (!checkIndex(i, "setDistance"))
        return;
    const QVector3D m = mGuides[i]->setDimension(from, to, offset);
    const float d = (to - from).length();
    QString text;
    if (percent)
        text = zel::datatype::fixedText(d / reference, 2) + QStringLiteral("%");
    else if (isImperial())
        text = zel::datatype::fixedText(d / 25.4, 3);
    else
        text = zel::datatype::fixedText(d, 2);
    setText(i, text);
    // Measured after setText(), as the placement depends on the size of the new text at its
    // present scale.
    double b[6];
    textFollower(i)->GetBounds(b);
    const double w = b[1] - b[0];
    const double v = b[3] - b[2];
    double dx = 0, dy = 0, dz = 0;
    // Vector text extends to the right and up from its origin, hence the shifts by its size. With
    // w 10 and v 4, Centered gives dx -6, Below adds dy -5, Left gives dx -14 and dy -2, TowardsZ
    // gives dx -5 and dz 6, and AgainstZ dx -5 and dz -5.
    switch (placement) {
    case Centered: dx = -w / 2 - 1; break;
    case Below: dx = -w / 2 - 1; dy = -1 - v; break;
    case Left: dx = -4 - w; dy = -v / 2; break;
    case Right: dx = 1; break;
    case TowardsZ: dx = -w / 2; dz = v + 2; break;
    case AgainstZ: dx = -w / 2; dz = -1 - v; break;
    default: break;
    }
    // The anchor is moved even for an entry that does not follow transformations, so the position
    // is there if the entry is made transformable later.
    mAnchors[i]->SetCenter(m.x() + dx, m.y() + dy, m.z() + dz);
    if (isEntryTransformable(i))
        placeText(i);
    else
        textFollower(i)->SetPosition(m.x() + dx, m.y() + dy, m.z() + dz);
}

// This setter and the five after it differ just in the placement they pass on; the index check is
// left to setDistance().
void MeasurementsVTK::setDistanceCentered(const int& i, const QVector3D& from, const QVector3D& to,
                                          const QVector3D& offset, const bool& percent, const double& reference)
{
    setDistance(i, from, to, offset, percent, reference, Centered);
}

void MeasurementsVTK::setDistanceBelow(const int& i, const QVector3D& from, const QVector3D& to,
                                       const QVector3D& offset, const bool& percent, const double& reference)
{
    setDistance(i, from, to, offset, percent, reference, Below);
}

void MeasurementsVTK::setDistanceLeft(const int& i, const QVector3D& from, const QVector3D& to,
                                      const QVector3D& offset, const bool& percent, const double& reference)
{
    setDistance(i, from, to, offset, percent, reference, Left);
}

void MeasurementsVTK::setDistanceRight(const int& i, const QVector3D& from, const QVector3D& to,
                                       const QVector3D& offset, const bool& percent, const double& reference)
{
    setDistance(i, from, to, offset, percent, reference, Right);
}

void MeasurementsVTK::setDistanceTowardsZ(const int& i, const QVector3D& from, const QVector3D& to,
                                          const QVector3D& offset, const bool& percent, const double& reference)
{
    setDistance(i, from, to, offset, percent, reference, TowardsZ);
}

void MeasurementsVTK::setDistanceAgainstZ(const int& i, const QVector3D& from, const QVector3D& to,
                                          const QVector3D& offset, const bool& percent, const double& reference)
{
    setDistance(i, from, to, offset, percent, reference, AgainstZ);
}

// Links the point with a leader to the spot at the given offset, which is also the new anchor
// centre.
void MeasurementsVTK::setLabel(const int& i, const QVector3D& point, const QString& text, const QVector3D& offset)
{
    if (!checkIndex(i, "setLabel"))
        return;
    setText(i, text);
    const QVector3D q = point + offset;
    mAnchors[i]->SetCenter(q.x(), q.y(), q.z());
    mGuides[i]->setLeader(point, q);
    if (isEntryTransformable(i))
        placeText(i);
}

void MeasurementsVTK::setLeftLabel(const int& i, const QVector3D& point, const QString& text,
                                   const QVector3D& offset)
{
    if (!checkIndex(i, "setLeftLabel"))
        return;
    setText(i, text);
    double b[6];
    textFollower(i)->GetBounds(b);
    const double w = b[1] - b[0];
    // Moves the anchor left by the text width, so that the text ends at the leader instead of
    // starting there. With point x 20, offset -5 and width 8 the anchor is at 7 and the text runs
    // to 15, where the leader ends.
    mAnchors[i]->SetCenter(point.x() + offset.x() - w, point.y() + offset.y(), point.z() + offset.z());
    const QVector3D q = point + offset;
    mGuides[i]->setLeader(point, q);
    if (isEntryTransformable(i))
        placeText(i);
}

void MeasurementsVTK::setEntryVisible(int i, const bool& visible)
{
    if (!checkIndex(i, "setEntryVisible"))
        return;
    mGuides[i]->setVisible(visible);
    textFollower(i)->SetVisibility(visible);
    // Bounds follow visibility, so a hidden text does not widen the camera fit.
    textFollower(i)->SetUseBounds(visible);
}

// The flag of the text actor stands for the whole entry, including its guide and anchor.
bool MeasurementsVTK::isEntryTransformable(const int& i)
{
    return isActorTransformable(2 * i);
}

void MeasurementsVTK::setEntryTransformable(const int& i, const bool& follows)
{
    setActorTransformable(2 * i, follows);
}

void MeasurementsVTK::setVisible(const bool& visible)
{
    MultiActorObjectVTK::setVisible(visible);
    // The base class does not know the guides, so they are switched here entry by entry.
    for (int i = 0; i < mTexts.size(); ++i)
        setEntryVisible(i, visible);
}

// Adds the guides' actors to those of the base class, so a renderer filled from this list shows
// complete dimensions.
QList<vtkSmartPointer<vtkProp3D>> MeasurementsVTK::actors()
{
    QList<vtkSmartPointer<vtkProp3D>> all = MultiActorObjectVTK::actors();
    for (MeasureGuideLineVTK* guide : qAsConst(mGuides))
        all += guide->actors();
    return all;
}

// Returns the entries that follow transformations to their untransformed place; the others were
// not moved and are skipped.
void MeasurementsVTK::resetActorTransforms()
{
    for (int i = 0; i < mTexts.size(); ++i) {
        if (!isEntryTransformable(i))
            continue;
        mGuides[i]->resetActorTransforms();
        resetActorTransform(2 * i + 1);
        actor(2 * i + 1)->Modified();
        // Must follow the reset, since the callback reads the anchor's transform as it is at that
        // moment.
        placeText(i);
    }
}

// Here i is an entry index, unlike in the base class method, which takes an actor index: entry 3
// moves actor 7. Indexes out of range and entries that do not follow are skipped silently. The
// text is not transformed but placed again, so it stays readable.
void MeasurementsVTK::transformActor(int i, const QVector3D& translation, const QVector3D& rotation,
                                     const QVector3D& origin)
{
    if (i < 0 || i >= mTexts.size() || !isEntryTransformable(i))
        return;
    mGuides[i]->transformActors(translation, rotation, origin);
    MultiActorObjectVTK::transformActor(2 * i + 1, translation, rotation, origin);
    actor(2 * i + 1)->Modified();
    placeText(i);
}

// Decodes with the same local encoding setText() used. An index out of range gives a null string.
QString MeasurementsVTK::text(int i) const
{
    return i >= 0 && i < mTexts.size() ? QString::fromLocal8Bit(mTexts[i]->GetText()) : QString();
}

vtkFollower* MeasurementsVTK::textFollower(int i)
{
    return vtkFollower::SafeDownCast(actor(2 * i));
}

} // namespace zel::i3d
