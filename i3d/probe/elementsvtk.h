#pragma once

#include "i3d/multiobjmeasurevtk.h"

#include <QList>
#include <QString>
#include <QVector3D>

#include <array>
#include <memory>
#include <utility>

class vtkCellArray;
class vtkCylinderSource;
class vtkPoints;
class vtkTransform;
class vtkUnsignedCharArray;

// The transducer elements of one probe: a small box per element coloured
// by what it does in the shown scans, the outline of the active face, or a
// disc for a circular probe, and the plan view's element dimensions. The
// probe object rebuilds it and applies the scans' activity.

namespace zel::i3d {

class ElementsVTK : public MultiObjMeasureVTK
{
    Q_OBJECT
public:
    ElementsVTK();
    ~ElementsVTK() override;

    // Rebuilds the elements from the probe's geometry record, shows element
    // 0 as receiving and draws.
    void createFrom(const QString& probeName, const QString& fileName);
    // Every element hidden and idle; the next setActivity is carried out
    // whatever range it has.
    void resetActivity();
    // Marks elements first to last as transmitting or receiving; values are
    // indexed by element. Nothing is drawn until applyActivity.
    void setActivity(const int& first, const int& last, const bool& shown, const QList<double>& values,
                     const bool& transmitter);
    void applyActivity();
    bool refresh() override { return false; }

    // The corner elements X and Y of an outline of n elements in m rows;
    // m <= 0 counts as one row, both stay within the elements.
    static std::pair<int, int> cornerElements(int n, int m, bool rowsAlongX);

    int elementCount() const;
    vtkPoints* points() const;
    vtkCellArray* elementCells() const;
    vtkCellArray* outlineCells() const;
    vtkUnsignedCharArray* colors() const;
    vtkCylinderSource* cylinder() const;

private:
    struct Data;

    void rebuild();
    void addBox(int p, int k, double height);
    std::array<QVector3D, 4> outlineCorners() const;
    void setPlanDimensions(const std::array<QVector3D, 4>& grown);

    std::unique_ptr<Data> d;
};

} // namespace zel::i3d
