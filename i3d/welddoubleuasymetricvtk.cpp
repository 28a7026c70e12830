/*
 * Builds the body of a weld with curved upper walls and, depending on its type, curved or straight
 * lower ones, and adds its dimensions. The constructor allocates a fixed set of point ids and four
 * actors that share them; later builds move the points and refill the cell arrays. createFrom()
 * copies the values out of the configuration, places the corners, resets the cells and only then
 * adds the arcs, which read the corners back. lightRefresh() repeats this with the remembered file
 * name and extent.
 */
#include "i3d/welddoubleuasymetricvtk.h"

#include "config/geometry/part.h"
#include "config/geometry/weldasymetricaldoubleu.h"
#include "enums/basetype.h"
#include "i3d/measurementsvtk.h"
#include "i3d/partextent.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>

#include <algorithm>
#include <cmath>

namespace zel::i3d {

using config::WeldAsymetricalDoubleU;

namespace {
// Ids 0 to 7 are the corners on the zMin side and 8 to 15 the same corners on the zMax side. Four
// arcs of 16 front and back pairs follow: 16 + 4 * 32 = 144. The arcs start at 16 (top left), 48
// (bottom left), 80 (top right) and 112 (bottom right), with even ids in front. The cell tables
// below rely on this numbering.
constexpr int pointCount = 144;
constexpr int pairsPerArc = 16;

// Treats rounding residues as zero, so that a closed gap or a pointed bottom is not widened by
// mistake.
bool nonZero(double v)
{
    return std::abs(v) > 1e-12;
}

// A length as the interface shows it: the value of its companion leaf, which
// converts to the user's unit system; the stored millimetres when it has none.
double shownLength(param::LeafT<datatype::Length>* leaf)
{
    if (auto* shown = dynamic_cast<param::LeafT<datatype::Length>*>(leaf->uiLeaf()))
        return shown->value().value();
    // A dynamic_cast of a null pointer gives null, so a missing companion leads here as well as
    // one of another type.
    return leaf->value().value();
}
} // namespace

// Creates the points and the cells that do not depend on the weld type. The coordinates stay at
// the origin until createFrom() runs.
WeldDoubleUAsymetricVTK::WeldDoubleUAsymetricVTK(const double& haz)
    : WeldVTK(haz), mPolys(vtkSmartPointer<vtkCellArray>::New()), mArcPolys(vtkSmartPointer<vtkCellArray>::New()),
      mFrontPolys(vtkSmartPointer<vtkCellArray>::New()), mLines(vtkSmartPointer<vtkCellArray>::New())
{
    mPoints = vtkSmartPointer<vtkPoints>::New();
    // InsertPoint() allocates the id, which SetPoint() does not do; setPoint() relies on this loop
    // having run.
    for (int k = 0; k < pointCount; ++k)
        mPoints->InsertPoint(k, 0, 0, 0);

    // The top, the left and right root faces and the bottom, each spanning from the front corners
    // k to the back corners k + 8.
    mBasePolys = {{0, 1, 9, 8}, {2, 4, 12, 10}, {3, 5, 13, 11}, {6, 7, 15, 14}};
    mBaseFrontPolys.append({110, 16, 0, 1});
    // Strips between the two upper arcs, from the surface down to the root. The left arc counts
    // downwards into the groove and the right one upwards out of it, so the ids run against each
    // other: c = 108 joins 108, 18, 16 and 110, c = 80 joins 80, 46, 44 and 82.
    for (vtkIdType c = 108; c >= 80; c -= 2)
        mBaseFrontPolys.append({c, 126 - c, 124 - c, c + 2});
    mBaseFrontPolys.append({3, 2, 46, 80});
    mBaseFrontPolys.append({2, 3, 5, 4});
    mBaseLines = {{0, 1}, {8, 9}, {6, 7}, {14, 15}, {0, 8}, {1, 9}, {6, 14}, {7, 15},
                  {2, 4}, {3, 5}, {10, 12}, {11, 13}, {0, 16}, {8, 17}};
    // The step of 2 keeps to one side: even ids connect along the front outline, odd ones along
    // the back. The last line is 45 to 47.
    for (vtkIdType i = 16; i <= 45; ++i)
        mBaseLines.append({i, i + 2});
    mBaseLines.append({47, 10});
    mBaseLines.append({46, 2});
    mBaseLines.append({3, 80});
    mBaseLines.append({11, 81});
    for (vtkIdType i = 80; i <= 109; ++i)
        mBaseLines.append({i, i + 2});
    mBaseLines.append({111, 9});
    mBaseLines.append({110, 1});
    resetCells();

    const struct {
        vtkCellArray* cells;
        bool lines;
    } actors[] = {{mPolys, false}, {mArcPolys, false}, {mLines, true}, {mFrontPolys, false}};
    // The position in the table matters below: 2 is the outline and 3 the front face. The actors
    // share mPoints, so moving a point moves it in all four.
    for (int a = 0; a < 4; ++a) {
        auto data = vtkSmartPointer<vtkPolyData>::New();
        data->SetPoints(mPoints);
        if (actors[a].lines)
            data->SetLines(actors[a].cells);
        else
            data->SetPolys(actors[a].cells);
        // Must come before the next lines, which use the mMapper and mProp of the actor just
        // created.
        createActor();
        mMapper->SetInputData(data);
        if (a == 2)
            styleActor(mProp, true, 1.0, 2, 5.6);
        else
            styleActor(mProp, false, 0.5, 0, 5.8);
        // The front face is made of many strips; their inner edges would otherwise show as lines
        // across it.
        if (a == 3)
            vtkActor::SafeDownCast(mProp)->GetProperty()->EdgeVisibilityOff();
    }
    // After the actors, so that the body's own come before those of the dimensions.
    createMeasurements();
}

WeldDoubleUAsymetricVTK::~WeldDoubleUAsymetricVTK() = default;

// Rebuilds with the inputs of the last createFrom(). The extent is kept as a plain pointer, so the
// object behind it must still exist. Before the first build there is none, and nothing happens.
bool WeldDoubleUAsymetricVTK::lightRefresh()
{
    if (mExtent)
        createFrom(mFileName, mExtent);
    return true;
}

// Brings the cells back to the part common to the weld types. The arc array stays empty until
// addUArc() fills it, so this must run before the arcs and the type-dependent cells are added, or
// they would be lost.
void WeldDoubleUAsymetricVTK::resetCells()
{
    mPolys->Reset();
    mArcPolys->Reset();
    mFrontPolys->Reset();
    mLines->Reset();
    for (const Quad& q : qAsConst(mBasePolys))
        addQuad(mPolys, q[0], q[1], q[2], q[3]);
    buildUpperFrontFace();
    for (const Line& l : qAsConst(mBaseLines))
        addLine(mLines, l[0], l[1]);
    mPolys->Modified();
    mArcPolys->Modified();
    mFrontPolys->Modified();
    mLines->Modified();
}

void WeldDoubleUAsymetricVTK::buildUpperFrontFace()
{
    for (const Quad& q : qAsConst(mBaseFrontPolys))
        addQuad(mFrontPolys, q[0], q[1], q[2], q[3]);
}

// The id must be below pointCount, since SetPoint() does not check it.
void WeldDoubleUAsymetricVTK::setPoint(int id, double x, double y, double z)
{
    mPoints->SetPoint(id, float(x), float(y), float(z));
}

// Returns the coordinates as stored, already rounded to float, so arcs that take their limits from
// here meet the corners exactly.
QVector3D WeldDoubleUAsymetricVTK::point(int k) const
{
    double p[3];
    mPoints->GetPoint(k, p);
    return QVector3D(float(p[0]), float(p[1]), float(p[2]));
}

// Samples a circular arc at 16 equally spaced x positions and spans quads between z0 and z1.
// Locations 0 to 3 are top left, top right, bottom left and bottom right. Corners 2 to 7 must be
// in place, because they give the end of the arc and its limits in y.
void WeldDoubleUAsymetricVTK::addUArc(int location, double radius, double offsetX, double offset, double z0,
                                      double z1)
{
    if (location < 0 || location > 3)
        return;
    const QVector3D p2 = point(2), p3 = point(3), p4 = point(4), p5 = point(5), p6 = point(6), p7 = point(7);
    const double r = radius;
    // The centre is (cx, cy); s picks the lower half of the circle for the upper walls and the
    // upper half for the lower ones. The arc starts at corner pair f and b and ends at f2 and b2.
    double x0, xEnd, lower, upper, cx, cy, s;
    int first, b, f, f2, b2;
    // Where a skipped arc collapses: its root-face end pair.
    int rootFront, rootBack;
    switch (location) {
    case 0:
        x0 = -r - offsetX; xEnd = p2.x(); lower = p2.y(); upper = 0; cx = -offsetX; cy = offset; s = -1;
        first = 16; b = 8; f = 0; f2 = 2; b2 = 10; rootFront = 2; rootBack = 10;
        break;
    case 1:
        x0 = p3.x(); xEnd = offsetX + r; lower = p3.y(); upper = 0; cx = offsetX; cy = offset; s = -1;
        first = 80; b = 11; f = 3; f2 = 1; b2 = 9; rootFront = 3; rootBack = 11;
        break;
    case 2:
        x0 = -r - offsetX; xEnd = p4.x(); lower = p6.y(); upper = p4.y(); cx = float(-offsetX);
        cy = float(p6.y() + offset); s = 1;
        first = 48; b = 14; f = 6; f2 = 4; b2 = 12; rootFront = 4; rootBack = 12;
        break;
    default:
        x0 = p5.x(); xEnd = offsetX + r; lower = p7.y(); upper = p5.y(); cx = float(offsetX);
        cy = float(p7.y() + offset); s = 1;
        first = 112; b = 13; f = 5; f2 = 7; b2 = 15; rootFront = 5; rootBack = 13;
        break;
    }
    // Sixteen samples have fifteen gaps. With r = 6, no x offset, offset -4 and corner 2 at (-1,
    // -10), x runs from -6 to -1 in steps of 1/3, and y falls from -4 to -4 - sqrt(35) = -9.92.
    const double step = (xEnd - x0) / 15;
    // True when the arc would run backwards, because the root-face corner lies beyond its outer
    // end.
    if (x0 > xEnd + step) {
        // No length rather than reaching points of an earlier build.
        const QVector3D front = point(rootFront), back = point(rootBack);
        // The outline and the front face refer to these ids whether or not the arc has quads, so
        // the points need a sensible place.
        for (int i = 0; i < pairsPerArc; ++i) {
            setPoint(first + 2 * i, front.x(), front.y(), front.z());
            setPoint(first + 2 * i + 1, back.x(), back.y(), back.z());
        }
        return;
    }
    // The height used while a sample lies outside the circle: the surface of the part on the arc's
    // own side.
    double previous = location < 2 ? 0.0 : (location == 2 ? p6.y() : p7.y());
    int last = first;
    for (int i = 0; i < pairsPerArc; ++i) {
        const double x = x0 + i * step;
        if (x > xEnd + step)
            break;
        const double q = r * r - (x - cx) * (x - cx);
        // Rounding can push q just below zero at the rim, where the root is taken as 0. Further
        // outside, the last height is kept, which continues the wall horizontally instead of
        // producing a NaN.
        double y = q >= -0.0001 ? cy + s * std::sqrt(std::max(q, 0.0)) : previous;
        // Keeps the wall between the part's surface and the root-face corner, even where the
        // circle reaches beyond them.
        y = std::min(std::max(y, lower), upper);
        previous = y;
        setPoint(first + 2 * i, x, y, z0);
        setPoint(first + 2 * i + 1, x, y, z1);
        // The first quad ties the arc to its starting corners; the later ones join a sample pair
        // to the one before.
        if (i == 0)
            addQuad(mArcPolys, b, f, first, first + 1);
        else
            addQuad(mArcPolys, first + 2 * i - 1, first + 2 * i - 2, first + 2 * i, first + 2 * i + 1);
        last = first + 2 * i;
    }
    // Closes the distance between the last sample and the end corners, which need not lie on the
    // circle.
    addQuad(mArcPolys, f2, b2, last + 1, last);
    mArcPolys->Modified();
}

void WeldDoubleUAsymetricVTK::createFrom(const QString& fileName, const PartExtent* extent)
{
    // Remembered before the first exit, as lightRefresh() reads them.
    mFileName = fileName;
    mExtent = extent;
    if (!extent)
        return;
    // Half of mHaz goes on either side, so the top becomes wider by mHaz in total.
    const double d = 0.5 * mHaz;
    struct Bevel {
        double r = 0, x = 0, o = 0, w = 0, h = 0;
    } tl, tr, bl, br;
    double g = 0;
    int type = 0;
    try {
        // The guard covers the reading only. The values are copied into locals, and the geometry
        // is built after it has been released.
        param::Transaction guard(true);
        config::Part* part = scenePart(fileName);
        // For a plate, a change of the unit system triggers a light refresh, which writes the
        // dimension texts anew.
        if (!part->isPipe())
            unitSystemPreference()->connectAffectedTo(this, SLOT(slotLightRefresh()));
        auto* weld = dynamic_cast<WeldAsymetricalDoubleU*>(part->weld());
        // Leaves before any point or cell is touched, so an earlier build stays as it was. The
        // failure path below does the same.
        if (!weld) {
            logger::debug(QStringLiteral("WeldDoubleUAsymetricVTK::createFrom: the weld is no U groove, skipped"));
            return;
        }
        type = weld->classType();
        const auto read = [](const WeldAsymetricalDoubleU::CurveBevel* bevel) {
            Bevel v;
            v.r = bevel->radius()->value().value();
            v.x = bevel->offsetX()->value().value();
            v.o = bevel->offset()->value().value();
            v.w = bevel->width()->value().value();
            v.h = bevel->height()->value().value();
            return v;
        };
        tl = read(weld->topLeftBevel());
        tr = read(weld->topRightBevel());
        bl = read(weld->bottomLeftBevel());
        br = read(weld->bottomRightBevel());
        g = weld->rootGap()->value().value();
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("WeldDoubleUAsymetricVTK::createFrom"), e);
        return;
    }
    const double t = extent->thickness;
    // Half the height of the root face. With a thickness of 20 and bevels of 8 and 8 it is (20 -
    // 16) / 2 = 2; bevels that together exceed the thickness give 0 rather than a negative face.
    const double fL = std::max(t - bl.h - tl.h, 0.0) / 2;
    const double fR = std::max(t - br.h - tr.h, 0.0) / 2;
    // Indices run left then right: 0 and 1 at the top, 2 and 3 at the upper ends of the root
    // faces, 4 and 5 at their lower ends, 6 and 7 at the bottom.
    double x[8] = {-tl.w - d, tr.w + d, -g / 2, g / 2, -g / 2, g / 2, -bl.w, br.w};
    double y[8] = {0, 0, -tl.h, -tr.h, 0, 0, -t, -t};
    y[4] = y[2] - 2 * fL;
    y[5] = y[3] - 2 * fR;
    // Only an open root is widened; without a gap the two root faces stay together on the centre
    // line.
    if (nonZero(g)) {
        x[2] -= d;
        x[4] -= d;
        x[3] += d;
        x[5] += d;
    }
    if (nonZero(bl.w)) {
        x[6] -= d;
        x[7] += d;
    }
    if (d != 0) {
        // The root-face ends move apart, never past the middle of the root
        // face nor out of the part.
        const auto spread = [&](int top, int bottom, double face, double height) {
            // Compared as floats, because -t and the summed heights may differ in their last
            // digits. A lower end on the underside of the part stays there, and only the upper one
            // moves, at most down to it.
            if (float(y[bottom]) == float(-t)) {
                y[top] = std::max(y[top] - d, -t);
            } else {
                // The lower end is computed first, from the upper end's unchanged height. With
                // ends at -8 and -12, so face = 2, d = 1 gives -11 and -9, while d = 3 stops both
                // at the middle, -10.
                y[bottom] = std::min(y[bottom] + d, y[top] - face);
                y[top] = std::max({y[top] - d, -height - face, -t});
            }
        };
        spread(2, 4, fL, tl.h);
        spread(3, 5, fR, tr.h);
    }
    // Unused ids lie at the origin: the polydata's bounds count them.
    for (int k = 16; k < pointCount; ++k)
        setPoint(k, 0, 0, 0);
    // Corners before arcs: addUArc() reads them back through point().
    for (int k = 0; k < 8; ++k) {
        setPoint(k, x[k], y[k], extent->zMin);
        setPoint(8 + k, x[k], y[k], extent->zMax);
    }
    resetCells();
    // The radius grows by d around an unchanged centre, so the wall moves outwards evenly along
    // the curve.
    addUArc(0, tl.r + d, tl.x, tl.o, extent->zMin, extent->zMax);
    addUArc(1, tr.r + d, tr.x, tr.o, extent->zMin, extent->zMax);
    // These two types have curved lower walls; the others get a straight one between corners 4 and
    // 6 and between 5 and 7.
    if (type == enums::Weld::Type::DoubleU || type == enums::Weld::Type::CustomUJ) {
        addLine(mLines, 6, 48);
        addLine(mLines, 14, 49);
        for (vtkIdType i = 48; i <= 77; ++i)
            addLine(mLines, i, i + 2);
        addLine(mLines, 78, 4);
        addLine(mLines, 79, 12);
        addLine(mLines, 5, 112);
        addLine(mLines, 13, 113);
        for (vtkIdType i = 112; i <= 141; ++i)
            addLine(mLines, i, i + 2);
        addLine(mLines, 142, 7);
        addLine(mLines, 143, 15);
        addQuad(mFrontPolys, 112, 78, 4, 5);
        // Pairs the lower arcs in opposite directions, like the upper ones: i = 114 joins 114, 76,
        // 78 and 112, i = 142 joins 142, 48, 50 and 140.
        for (vtkIdType i = 114; i <= 142; i += 2)
            addQuad(mFrontPolys, i, 190 - i, 192 - i, i - 2);
        addQuad(mFrontPolys, 7, 6, 48, 142);
        // The sign is turned because the centre is measured from the underside. An offset of -4
        // puts it at y = -4 for an upper arc and, with a thickness of 20, at -16 for a lower one.
        addUArc(2, bl.r + d, bl.x, -bl.o, extent->zMin, extent->zMax);
        addUArc(3, br.r + d, br.x, -br.o, extent->zMin, extent->zMax);
    } else {
        addQuad(mPolys, 4, 6, 14, 12);
        addQuad(mPolys, 5, 7, 15, 13);
        addLine(mLines, 4, 6);
        addLine(mLines, 5, 7);
        addLine(mLines, 12, 14);
        addLine(mLines, 13, 15);
        addQuad(mFrontPolys, 4, 6, 7, 5);
    }
    mPolys->Modified();
    mLines->Modified();
    mFrontPolys->Modified();
    // Texts are recomputed in the probe view only. The wedge view sends no signal from here, and
    // the other modes send it without new texts.
    if (mDisplayMode == enums::Model3D::DisplayMode::ProbeView) {
        updateAnnotations(g);
        mMeasurements->emitTransformationApplied();
    } else if (mDisplayMode != enums::Model3D::DisplayMode::WedgeView) {
        mMeasurements->emitTransformationApplied();
    }
    finishBuild(extent);
}

// Measures the points as built, on the zMax side, so the widths include what mHaz added.
void WeldDoubleUAsymetricVTK::updateAnnotations(double)
{
    QVector3D q[8];
    for (int k = 0; k < 8; ++k)
        q[k] = point(8 + k);
    if (mHaz != 0) {
        mMeasurements->setDistanceCentered(0, q[0], q[1], QVector3D(0, 18, 0));
        return;
    }
    mMeasurements->setDistanceCentered(0, q[0], q[1], QVector3D(0, 8, 0));
    // Skips a root face shorter than about 0.03 (the square root of 0.001), where the dimension
    // would have no direction.
    if ((q[4] - q[2]).lengthSquared() >= 0.001f)
        mMeasurements->setDistanceLeft(1, q[2], q[4], QVector3D(-4, 0, 0));
    double g = 0;
    struct Radius {
        double width = 0;
        double radius = 0;
        double shown = 0; // the radius in the user's unit
    } radii[4];
    try {
        // A guard of its own, since the one in createFrom() has ended by now.
        param::Transaction guard(true);
        auto* weld = dynamic_cast<WeldAsymetricalDoubleU*>(scenePart(mFileName)->weld());
        if (!weld)
            return;
        g = weld->rootGap()->value().value();
        // The order must match the labels table below: top right, top left, bottom right, bottom
        // left, with anchors 1, 0, 7 and 6.
        const WeldAsymetricalDoubleU::CurveBevel* order[4] = {weld->topRightBevel(), weld->topLeftBevel(),
                                                              weld->bottomRightBevel(), weld->bottomLeftBevel()};
        for (int i = 0; i < 4; ++i) {
            radii[i].width = order[i]->width()->value().value();
            radii[i].radius = order[i]->radius()->value().value();
            radii[i].shown = shownLength(order[i]->radius());
        }
    } catch (const param::ChildNotFoundException& e) {
        logFailure(QStringLiteral("WeldDoubleUAsymetricVTK::createFrom"), e);
        return;
    }
    if (g > 0) {
        const float yR = qMax(q[2].y(), q[3].y());
        mMeasurements->setDistanceCentered(2, QVector3D(q[2].x(), yR, q[2].z()), QVector3D(q[3].x(), yR, q[3].z()),
                                           QVector3D(0, std::abs(q[2].y() - q[0].y()) + 2, 0));
    }
    mMeasurements->setDistanceBelow(3, q[6], q[7], QVector3D(0, -5, 0));
    const struct {
        int entry;
        int anchor;
        QVector3D offset;
        bool left;
    } labels[4] = {{4, 1, QVector3D(10, 10, 10), false},
                   {5, 0, QVector3D(-10, 10, 10), true},
                   {6, 7, QVector3D(10, -10, 10), false},
                   {7, 6, QVector3D(-10, -10, 10), true}};
    for (int i = 0; i < 4; ++i) {
        // A narrow bevel or one without a radius gets no label. Hiding it explicitly matters,
        // because the entry may still hold the text of an earlier build.
        if (!(radii[i].width > 1 && BaseType<double>(radii[i].radius) != 0.0)) {
            mMeasurements->setEntryVisible(labels[i].entry, false);
            continue;
        }
        mMeasurements->setEntryVisible(labels[i].entry, true);
        // The test above uses the stored radius, the text the one in the user's unit. A shown
        // value of 3 reads "R:3.0".
        const QString text = QStringLiteral("R:") + QString::number(radii[i].shown, 'f', 1);
        if (labels[i].left)
            mMeasurements->setLeftLabel(labels[i].entry, q[labels[i].anchor], text, labels[i].offset);
        else
            mMeasurements->setLabel(labels[i].entry, q[labels[i].anchor], text, labels[i].offset);
    }
}

} // namespace zel::i3d
