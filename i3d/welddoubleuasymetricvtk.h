#pragma once

#include "i3d/weldvtk.h"

#include <QVector>

#include <array>

// The U and J grooves (Single U, Double U, Custom U/J): the V object's
// profile places with bevels as circular arcs of 16 point pairs each (144
// points), drawn as flat faces, arc faces, outline and front face, with the
// bevel radii as annotations in the probe view.

namespace zel::i3d {

class WeldDoubleUAsymetricVTK : public WeldVTK
{
    Q_OBJECT
public:
    explicit WeldDoubleUAsymetricVTK(const double& haz);
    ~WeldDoubleUAsymetricVTK() override;

    void createFrom(const QString& fileName, const PartExtent* extent) override;
    bool lightRefresh() override;

    // Places one arc (location 0 to 3) and adds its faces; else nothing.
    void addUArc(int location, double radius, double offsetX, double offset, double z0, double z1);
    void buildUpperFrontFace();

    QVector3D point(int k) const;
    vtkCellArray* polys() const { return mPolys; }
    vtkCellArray* arcPolys() const { return mArcPolys; }
    vtkCellArray* frontPolys() const { return mFrontPolys; }
    vtkCellArray* lines() const { return mLines; }

private:
    using Quad = std::array<vtkIdType, 4>;
    using Line = std::array<vtkIdType, 2>;
    // The cells every build starts from: those of the constructor.
    void resetCells();
    void setPoint(int id, double x, double y, double z);
    void updateAnnotations(double rootGap);

    vtkSmartPointer<vtkCellArray> mPolys;
    vtkSmartPointer<vtkCellArray> mArcPolys;
    vtkSmartPointer<vtkCellArray> mFrontPolys;
    vtkSmartPointer<vtkCellArray> mLines;
    QVector<Quad> mBasePolys;
    QVector<Quad> mBaseFrontPolys;
    QVector<Line> mBaseLines;
};

} // namespace zel::i3d
