#pragma once

#include "i3d/multiactorobjectvtk.h"
#include "i3d/partkind.h"

// The inspected part in a 3D box, plate or pipe, with its skip planes, weld
// images and thickness dimension. The boxes make it through create(), set
// its skip count, call createFrom and createWelds, and rebuild it anew
// whenever the part changes.

namespace zel::i3d {

class PartVTK : public MultiActorObjectVTK
{
    Q_OBJECT
public:
    // A new plate or pipe object; null for any other kind. The caller owns it.
    static PartVTK* create(const PartKind& kind);

    virtual void createFrom(const QString& fileName, double extent) = 0;
    virtual void createWelds(const QString& fileName) = 0;
    virtual void setHazVisible(bool visible) = 0;
    // False when the count was already that number.
    virtual bool setSkipCount(const int& count) = 0;
    virtual void setStreamDirectionVisible(bool visible) = 0;
    virtual void rebuild() = 0;

    // A part is rebuilt by its box, never by prePaint().
    bool refresh() override { return false; }
    void setVisible(const bool& visible) override = 0;
    QList<vtkSmartPointer<vtkProp3D>> actors() override = 0;
};

} // namespace zel::i3d
