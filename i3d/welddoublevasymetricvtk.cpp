/*
 * Draws a V-shaped groove as a fixed mesh of 16 points: the constructor makes the cells once, and
 * a build only moves the points. One vtkPoints object feeds both a half-transparent surface and an
 * outline, so the two cannot drift apart. createFrom() copies the dimensions out of the
 * configuration, writes the points and ends with finishBuild(). In the probe view it first calls
 * updateAnnotations(), which reads the fresh points back to place the dimensions. The file name
 * and extent it stores are what lightRefresh() builds from again.
 */
#include "i3d/welddoublevasymetricvtk.h"

#include "config/geometry/part.h"
#include "config/geometry/weldasymetricaldoublev.h"
#include "i3d/measurementsvtk.h"
#include "i3d/partextent.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/numbertext.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>

#include <cmath>

namespace zel::i3d {

using config::WeldAsymetricalDoubleV;

WeldDoubleVAsymetricVTK::WeldDoubleVAsymetricVTK(const double& haz)
    : WeldVTK(haz), mPolys(vtkSmartPointer<vtkCellArray>::New()), mLines(vtkSmartPointer<vtkCellArray>::New())
{
    mPoints = vtkSmartPointer<vtkPoints>::New();
    // InsertPoint makes room for the 16 ids here, because createFrom() uses SetPoint, which
    // neither allocates nor checks the range.
    for (int k = 0; k < 16; ++k)
        mPoints->InsertPoint(k, 0, 0, 0);
    // Even ids lie on the left side, odd ids on the right. The first eight quads run along the
    // weld and join a profile edge to its copy, as 1-3 to 11-9. The last three close the zMin end
    // in three bands: upper bevels, root face, lower bevels.
    const int quads[][4] = {{0, 1, 9, 8},   {1, 3, 11, 9},  {0, 2, 10, 8}, {6, 7, 15, 14},
                            {7, 5, 13, 15}, {6, 4, 12, 14}, {2, 4, 12, 10}, {3, 5, 13, 11},
                            {0, 1, 3, 2},   {2, 3, 5, 4},   {4, 5, 7, 6}};
    for (const auto& q : quads)
        addQuad(mPolys, q[0], q[1], q[2], q[3]);
    // Eight lines for each end and eight along the weld. The cross edges 2-3 and 4-5 are left out,
    // so the seams between the three end bands are not drawn.
    const int lines[][2] = {{0, 1}, {0, 8},  {8, 9},   {9, 1},   {6, 7},   {6, 14},  {15, 7},  {14, 15},
                            {0, 2}, {2, 4},  {2, 10},  {4, 6},   {4, 12},  {1, 3},   {3, 5},   {3, 11},
                            {5, 7}, {5, 13}, {8, 10},  {10, 12}, {12, 14}, {9, 11},  {11, 13}, {13, 15}};
    for (const auto& l : lines)
        addLine(mLines, l[0], l[1]);

    auto surface = vtkSmartPointer<vtkPolyData>::New();
    surface->SetPoints(mPoints);
    surface->SetPolys(mPolys);
    // Has to come before mMapper and mProp are used: each of the two calls supplies the pair that
    // the lines after it fill.
    createActor();
    mMapper->SetInputData(surface);
    styleActor(mProp, false, 0.5, 0, 5.8);

    auto outline = vtkSmartPointer<vtkPolyData>::New();
    // The same points object as the surface, so one SetPoint moves faces and outline together.
    outline->SetPoints(mPoints);
    outline->SetLines(mLines);
    createActor();
    mMapper->SetInputData(outline);
    styleActor(mProp, true, 1.0, 2, 5.6);

    // createFrom() uses mMeasurements without a null check, so it must exist from construction on.
    createMeasurements();
}

WeldDoubleVAsymetricVTK::~WeldDoubleVAsymetricVTK() = default;

bool WeldDoubleVAsymetricVTK::lightRefresh()
{
    // Before the first createFrom() there is no extent: nothing is built, yet the refresh still
    // counts as done.
    if (mExtent)
        createFrom(mFileName, mExtent);
    return true;
}

QVector3D WeldDoubleVAsymetricVTK::point(int k) const
{
    double p[3];
    // k must be 0 to 15, since GetPoint does not check the range.
    mPoints->GetPoint(k, p);
    return QVector3D(float(p[0]), float(p[1]), float(p[2]));
}

void WeldDoubleVAsymetricVTK::createFrom(const QString& fileName, const PartExtent* extent)
{
    // Stored ahead of the null test, so a null extent also turns later light refreshes into no-ops
    // while the points keep their last places.
    mFileName = fileName;
    mExtent = extent;
    if (!extent)
        return;
    // Each side moves outwards by half of mHaz, which widens the profile by mHaz in all; with 0 it
    // is the groove itself.
    const double d = 0.5 * mHaz;
    double t, g, wTL, wTR, wBL, wBR, hTL, hTR, hBL, hBR;
    try {
        // All values are copied into locals while the transaction is held, so the geometry below
        // needs no further access to the parameters.
        param::Transaction guard(true);
        config::Part* part = scenePart(fileName);
        if (!part->isPipe())
            unitSystemPreference()->connectAffectedTo(this, SLOT(slotLightRefresh()));
        // A light refresh may come between a change of weld type and the
        // part's rebuild: a weld of the other family is no V groove.
        auto* weld = dynamic_cast<WeldAsymetricalDoubleV*>(part->weld());
        if (!weld) {
            logger::debug(QStringLiteral("WeldDoubleVAsymetricVTK::createFrom: the weld is no V groove, skipped"));
            return;
        }
        t = part->thickness()->value().value();
        wTL = weld->topLeftBevel()->width()->value().value();
        wTR = weld->topRightBevel()->width()->value().value();
        wBL = weld->bottomLeftBevel()->width()->value().value();
        wBR = weld->bottomRightBevel()->width()->value().value();
        hTL = weld->topLeftBevel()->height()->value().value();
        hTR = weld->topRightBevel()->height()->value().value();
        hBL = weld->bottomLeftBevel()->height()->value().value();
        hBR = weld->bottomRightBevel()->height()->value().value();
        g = weld->rootGap()->value().value();
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("WeldDoubleVAsymetricVTK::createFrom"), e);
        return;
    }
    // Bevel widths count from the centre line, not from the edge of the gap. With mHaz 0, t 10, g
    // 2, wTL 5, hTL 4, wBL 5 and hBL 3 the left side runs (-5, 0), (-1, -4), (-1, -7), (-5, -10).
    // When both heights add up to t, points 2 and 4 coincide and there is no root face.
    const double profile[8][2] = {{-wTL - d, 0},          {wTR + d, 0},          {-g / 2 - d, -hTL},
                                  {g / 2 + d, -hTR},      {-g / 2 - d, -(t - hBL)}, {g / 2 + d, -(t - hBR)},
                                  {-wBL - d, -t},         {wBR + d, -t}};
    for (int k = 0; k < 8; ++k) {
        mPoints->SetPoint(k, float(profile[k][0]), float(profile[k][1]), float(extent->zMin));
        mPoints->SetPoint(8 + k, float(profile[k][0]), float(profile[k][1]), float(extent->zMax));
    }
    // Only the probe view places the annotations anew. The other views leave them where they were,
    // and the wedge view does not send the signal either.
    if (mDisplayMode == enums::Model3D::DisplayMode::ProbeView) {
        updateAnnotations(t, g);
        mMeasurements->emitTransformationApplied();
    } else if (mDisplayMode != enums::Model3D::DisplayMode::WedgeView) {
        mMeasurements->emitTransformationApplied();
    }
    finishBuild(extent);
}

void WeldDoubleVAsymetricVTK::updateAnnotations(double thickness, double rootGap)
{
    QVector3D q[8];
    // The annotations hang on the zMax end, hence the copies at 8 + k.
    for (int k = 0; k < 8; ++k)
        q[k] = point(8 + k);
    // The heat-affected zone shows just its width at the top; gap, root face and angles belong to
    // the groove.
    if (mHaz != 0) {
        mMeasurements->setDistanceCentered(0, q[0], q[1], QVector3D(0, 18, 0));
        return;
    }
    // Both ends take the height of the upper root corner, so the line stays level and measures the
    // gap alone even when the top bevels differ in depth: hTL 4 and hTR 6 give y -4 for both.
    const float yR = qMax(q[2].y(), q[3].y());
    const QVector3D gapFrom(q[2].x(), yR, q[2].z());
    const QVector3D gapTo(q[3].x(), yR, q[3].z());
    const float gap = (gapTo - gapFrom).length();
    // The offset grows with the depth of the left bevel, so a deep groove does not swallow the
    // dimension: hTL 4 gives 6.
    mMeasurements->setDistanceCentered(2, gapFrom, gapTo, QVector3D(0, std::abs(q[2].y() - q[0].y()) + 2, 0));
    // A top as wide as the gap would only repeat the gap's number.
    if ((q[1] - q[0]).length() != gap)
        mMeasurements->setDistanceCentered(0, q[0], q[1], QVector3D(0, 8, 0));
    // Taken on the left side, as t - hTL - hBL: 10 - 4 - 3 gives 3. It is left out when it
    // vanishes or when it equals the whole thickness, which means an edge without bevels.
    const float rootFace = (q[4] - q[2]).length();
    if (rootFace > 0.01f && std::abs(rootFace - thickness) > 0.01)
        mMeasurements->setDistanceLeft(1, q[2], q[4], QVector3D(-4, 0, 0));
    if ((q[7] - q[6]).length() != gap)
        mMeasurements->setDistanceBelow(3, q[6], q[7], QVector3D(0, -3, 0));

    struct Angle {
        double width = 0;
        double angle = 0;
    } bevels[4];
    // The transaction of createFrom() has ended by now, so the weld is looked up and its type
    // tested again instead of passing a pointer along.
    try {
        param::Transaction guard(true);
        auto* weld = dynamic_cast<WeldAsymetricalDoubleV*>(scenePart(mFileName)->weld());
        if (!weld)
            return;
        // The order must match `labels` below: top right, top left, bottom right, bottom left, for
        // entries 4 to 7.
        const WeldAsymetricalDoubleV::Bevel* order[4] = {weld->topRightBevel(), weld->topLeftBevel(),
                                                         weld->bottomRightBevel(), weld->bottomLeftBevel()};
        for (int i = 0; i < 4; ++i) {
            bevels[i].width = order[i]->width()->value().value();
            bevels[i].angle = order[i]->angle()->value().value();
        }
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("WeldDoubleVAsymetricVTK::createFrom"), e);
        return;
    }
    const struct {
        int entry;
        int anchor;
        QVector3D offset;
        bool left;
    } labels[4] = {{4, 1, QVector3D(15, 10, 10), false},
                   {5, 0, QVector3D(-15, 10, 10), true},
                   {6, 7, QVector3D(15, -10, 10), false},
                   {7, 6, QVector3D(-15, -10, 10), true}};
    const double half = rootGap / 2;
    for (int i = 0; i < 4; ++i) {
        const double w = bevels[i].width;
        // The tolerance is relative to the smaller of the two values. If either is 0 it would
        // shrink to nothing, so 1 takes its place and the limit becomes 1e-12 itself. With a gap
        // of 2, a width of 1 hides the label and a width of 5 shows it.
        double m = qMin(std::abs(w), std::abs(half));
        if (m == 0)
            m = 1;
        // A bevel as wide as half the gap is a square edge: no slope.
        if (std::abs(w - half) <= 1e-12 * m) {
            mMeasurements->setEntryVisible(labels[i].entry, false);
            continue;
        }
        // An earlier build may have hidden this entry, so it is switched on again explicitly.
        mMeasurements->setEntryVisible(labels[i].entry, true);
        const QString text = zel::datatype::fixedText(bevels[i].angle, 1) + QStringLiteral("deg");
        if (labels[i].left)
            mMeasurements->setLeftLabel(labels[i].entry, q[labels[i].anchor], text, labels[i].offset);
        else
            mMeasurements->setLabel(labels[i].entry, q[labels[i].anchor], text, labels[i].offset);
    }
}

} // namespace zel::i3d
