#pragma once

#include "i3d/multiobjmeasurevtk.h"

#include <QString>

// The wedge under one probe of an open file, with up to five dimension
// entries. The probe object makes it through WedgeFactory, rebuilds it with
// createFrom and places it with the rest of the probe.

namespace zel::i3d {

class WedgeVTK : public MultiObjMeasureVTK
{
    Q_OBJECT
public:
    WedgeVTK();
    ~WedgeVTK() override;

    // The wedge is rebuilt only through createFrom; a request is consumed.
    bool refresh() override { return false; }
    virtual void createFrom(const QString& probeName, const QString& fileName) = 0;
    // True when the wedge has no inclined probe face.
    virtual bool isFlat() const = 0;
};

} // namespace zel::i3d
