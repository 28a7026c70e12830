#pragma once

#include "i3d/multiactorobjectvtk.h"

#include <vtkCommand.h>

#include <vtkSphereSource.h>
#include <vtkVectorText.h>

// The dimension annotations of one scene object: numbered entries, each a
// text that keeps facing the camera and a guide of lines. An entry is a
// distance (the length between two points, in the user's unit) or a label
// with a leader. Actor 2i is the text of entry i, actor 2i + 1 its anchor,
// whose transform follows the owner and carries the text along.

namespace zel::i3d {

class MeasureGuideLineVTK;

class MeasurementsVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    // Puts the text of its entry on the anchor as the anchor's transform
    // moves it; the text itself is never transformed, so it keeps facing
    // the camera.
    class PositionCallback : public vtkCommand
    {
    public:
        static PositionCallback* New() { return new PositionCallback; }
        void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

        vtkSmartPointer<vtkFollower> text;
        vtkSmartPointer<vtkTransform> anchorTransform;
        vtkSmartPointer<vtkSphereSource> anchor;
    };

    explicit MeasurementsVTK(const int& count = 0);
    ~MeasurementsVTK() override;

    // True when the "unitSystem" preference is 1 (inches).
    static bool isImperial();

    // Where the text of a distance stands against the middle of its
    // dimension line; a value beyond these puts it on the middle itself.
    enum Placement : unsigned {
        Centered = 0,   // centred on the middle
        Below = 1,      // centred, under the dimension line
        Left = 2,       // ending 4 to the left of the middle, vertically centred
        Right = 3,      // starting 1 to the right of the middle
        TowardsZ = 4,   // centred, moved along +z beyond the text's height
        AgainstZ = 5,   // centred, moved along -z by the text's height
    };

    int count() const { return mTexts.size(); }
    void setDistance(const int& i, const QVector3D& from, const QVector3D& to, const QVector3D& offset,
                     const bool& percent, const double& reference, unsigned placement);
    // The distance of entry i with the text at one placement each; the text
    // is a percentage of `reference` when `percent` is set.
    void setDistanceCentered(const int& i, const QVector3D& from, const QVector3D& to, const QVector3D& offset,
                             const bool& percent = false, const double& reference = 0);
    void setDistanceBelow(const int& i, const QVector3D& from, const QVector3D& to, const QVector3D& offset,
                          const bool& percent = false, const double& reference = 0);
    void setDistanceLeft(const int& i, const QVector3D& from, const QVector3D& to, const QVector3D& offset,
                         const bool& percent = false, const double& reference = 0);
    void setDistanceRight(const int& i, const QVector3D& from, const QVector3D& to, const QVector3D& offset,
                          const bool& percent = false, const double& reference = 0);
    void setDistanceTowardsZ(const int& i, const QVector3D& from, const QVector3D& to, const QVector3D& offset,
                             const bool& percent = false, const double& reference = 0);
    void setDistanceAgainstZ(const int& i, const QVector3D& from, const QVector3D& to, const QVector3D& offset,
                             const bool& percent = false, const double& reference = 0);
    void setLabel(const int& i, const QVector3D& point, const QString& text, const QVector3D& offset);
    void setLeftLabel(const int& i, const QVector3D& point, const QString& text, const QVector3D& offset);
    void setEntryVisible(int i, const bool& visible);
    virtual bool isEntryTransformable(const int& i);
    virtual void setEntryTransformable(const int& i, const bool& follows);

    void setVisible(const bool& visible) override;
    bool refresh() override { return false; }
    QList<vtkSmartPointer<vtkProp3D>> actors() override;
    void resetActorTransforms() override;
    void transformActor(int i, const QVector3D& translation, const QVector3D& rotation,
                        const QVector3D& origin) override;

    // What an entry shows (tests and the boxes' lookups).
    QString text(int i) const;
    vtkFollower* textFollower(int i);
    MeasureGuideLineVTK* guide(int i) const { return mGuides.value(i); }

private:
    bool checkIndex(int i, const char* operation) const;
    void setText(int i, const QString& text);
    void placeText(int i);

    QVector<vtkSmartPointer<vtkVectorText>> mTexts;
    QVector<MeasureGuideLineVTK*> mGuides;
    QVector<vtkSmartPointer<vtkSphereSource>> mAnchors;
};

} // namespace zel::i3d
