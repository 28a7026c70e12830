#pragma once

#include "paramsys/leaft.h"

// The test piece of a configuration: its wall thickness and geometry.
// (Materials, welds and the pipe dimensions come with the geometry model.)

namespace zel::config {

class Part : public param::Param
{
public:
    Part(param::Param* parent, const QString& name);
    ~Part() override;

    param::LeafT<datatype::Length>* thickness() const { return mThickness; }
    param::LeafT<enums::Part::Geometry::Value>* geometry() const { return mGeometry; }
    bool isPipe() const;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
private:
    param::LeafT<datatype::Length>* mThickness;
    param::LeafT<enums::Part::Geometry::Value>* mGeometry;
};

} // namespace zel::config
