#include "flc/probegeometry.h"

#include "flc/result.h"
#include "flc/vectoroperations.h"

#include <cmath>

namespace zel::flc {

namespace {

// Calls f on every point that moves with the geometry (not the normal).
template <typename F> void forEachPoint(ProbeWedge3D& g, F f)
{
    for (Element3D& e : g.elements) {
        f(e.center);
        f(e.normalPoint);
        for (Point3d& c : e.corners)
            f(c);
    }
    for (Point3d& p : g.outline)
        f(p);
    f(g.bodyCenter);
    f(g.curvatureCenter);
}

void rotateXYZ(Point3d& p, double ax, double ay, double az)
{
    rotateAboutX(p, ax);
    rotateAboutY(p, ay);
    rotateAboutZ(p, az);
}

} // namespace

ProbeGeometry::ProbeGeometry(
    const ProbeWedgeInput& input, const ProbeGeometry* reference, ProbeWedge3D& output)
    : mInput(input)
    , mOutput(output)
{
    const ProbeInput& probe = input.probe;
    const WedgeInput& wedge = input.wedge;
    const qint64 product = qint64(probe.nbElementsDim1) * qint64(probe.nbElementsDim2);
    if (probe.nbElements <= 0 || probe.nbElementsDim1 <= 0 || probe.nbElementsDim2 <= 0
        || product != probe.nbElements || (wedge.cutAngle == 0 && wedge.height != wedge.backHeight))
        throw Result(Error::InvalidArguments);

    buildElements();
    if (wedge.hasWedge) {
        applySeat();
        buildOutline();
    } else {
        mOutput.outline.fill(Point3d());
        mOutput.curvatureCenter = Point3d();
        mOutput.contactSurface = wedge.contactSurface;
        mOutput.radius = wedge.radius;
        mOutput.arrayOffsetDim1 = probe.elementOffsetDim1;
        mOutput.arrayOffsetDim2 = probe.elementOffsetDim2;
    }
    if (reference)
        place(*reference);
}

void ProbeGeometry::buildElements()
{
    const ProbeInput& probe = mInput.probe;
    const int n1 = probe.nbElementsDim1;
    const int n2 = probe.nbElementsDim2;
    const double s1 = probe.elementSizeDim1;
    const double s2 = probe.elementSizeDim2;
    const double p1 = s1 + probe.elementGapDim1;
    const double p2 = s2 + probe.elementGapDim2;

    QVector<Element3D> grid(n1 * n2);
    for (int i = 0; i < n2; ++i) {
        for (int j = 0; j < n1; ++j) {
            Element3D& e = grid[i * n1 + j];
            e.center = Point3d(
                j * p1 + s1 / 2 + probe.elementOffsetDim1, i * p2 + s2 / 2 + probe.elementOffsetDim2, 0);
            e.normalPoint = plus(e.center, Point3d(0, 0, 1));
            e.corners[0] = plus(e.center, Point3d(-s1 / 2, s2 / 2, 0));
            e.corners[1] = plus(e.center, Point3d(s1 / 2, s2 / 2, 0));
            e.corners[2] = plus(e.center, Point3d(s1 / 2, -s2 / 2, 0));
            e.corners[3] = plus(e.center, Point3d(-s1 / 2, -s2 / 2, 0));
            e.sizeDim1 = s1;
            e.sizeDim2 = s2;
            e.index = i * n1 + j;
        }
    }

    // Element number k sits where the layout puts it: copy the whole record
    // from its grid position.
    const int layout = probe.elementLayout;
    QVector<Element3D> elements(grid.size());
    if (layout >= 1 && layout <= 7) {
        const bool columns = layout >= 4;
        const bool flipColumn = layout == 1 || layout == 3 || layout == 5 || layout == 7;
        const bool flipRow = layout == 2 || layout == 3 || layout == 6 || layout == 7;
        Element3D* target = elements.data();
        const Element3D* source = grid.constData();
        int k = 0;
        const int outer = columns ? n1 : n2;
        const int inner = columns ? n2 : n1;
        for (int a = 0; a < outer; ++a) {
            for (int b = 0; b < inner; ++b, ++k) {
                const int r = columns ? b : a;
                const int c = columns ? a : b;
                const int row = flipRow ? n2 - 1 - r : r;
                const int column = flipColumn ? n1 - 1 - c : c;
                target[k] = source[row * n1 + column];
            }
        }
    } else {
        elements = grid;
    }

    double x = 0, y = 0, z = 0;
    for (int k = 0; k < elements.size(); ++k) {
        Element3D& e = elements[k];
        e.index = k;
        x += e.center.x();
        y += e.center.y();
        z += e.center.z();
    }
    const double n = elements.size();
    mOutput.bodyCenter = Point3d(x / n, y / n, z / n);
    mOutput.normal = Point3d(0, 0, 1);
    mOutput.elements = elements;
}

void ProbeGeometry::applySeat()
{
    const WedgeInput& wedge = mInput.wedge;
    mOutput.probeInset = wedge.probeInset;
    const Point3d seat(wedge.probeBackDistance, wedge.probeSideDistance, wedge.probeInset);
    auto onSeat = [&](Point3d& p) {
        p = plus(p, seat);
        rotateAboutX(p, wedge.roofAngle);
        rotateAboutY(p, wedge.cutAngle);
        p.setZ(p.z() - wedge.backHeight);
    };
    for (Element3D& e : mOutput.elements) {
        onSeat(e.center);
        onSeat(e.normalPoint);
        for (Point3d& c : e.corners)
            onSeat(c);
    }
    rotateAboutX(mOutput.normal, wedge.roofAngle);
    rotateAboutY(mOutput.normal, wedge.cutAngle);
}

void ProbeGeometry::buildOutline()
{
    const WedgeInput& wedge = mInput.wedge;
    const ProbeInput& probe = mInput.probe;
    const double F = wedge.height;
    const double B = wedge.backHeight;
    const double L = wedge.length;
    const double W = wedge.width;
    const double c = wedge.cutAngle;
    const double r = wedge.roofAngle;
    const double z8 = -(W * std::tan(r) + B);
    const double s = (std::abs(F - B) <= 0.5 || std::abs(c) <= 1e-8) ? 0.0 : (F - B) / std::tan(c);
    const double z6 = -(B + L * std::tan(c));

    std::array<Point3d, 10>& P = mOutput.outline;
    P[0] = Point3d(L, 0, 0);
    P[1] = Point3d(0, 0, 0);
    P[2] = Point3d(0, W, 0);
    P[3] = Point3d(L, W, 0);
    P[4] = Point3d(L, W, -F);
    P[5] = Point3d(L, 0, -F);
    P[9] = Point3d(0, 0, -B);

    const bool roof = std::abs(r) >= 1e-8;
    if (c == 0 && r == 0) {
        P[6] = Point3d(0, 0, -F);
        P[7] = Point3d(0, W, -F);
        P[8] = Point3d(0, W, -F);
    } else if (!roof) {
        if (s <= L) {
            P[6] = Point3d(s, 0, -F);
            P[7] = Point3d(s, W, -F);
        } else {
            P[6] = Point3d(L, 0, z6);
            P[7] = Point3d(L, W, z6);
            P[4].setZ(z6);
            P[5].setZ(z6);
        }
        P[8] = Point3d(0, W, -B);
    } else {
        if (s <= L) {
            P[6] = Point3d(s, 0, -F);
        } else {
            P[6] = Point3d(L, 0, z6);
            P[5].setZ(z6);
        }
        double x7 = c == 0 ? s : (z8 + F) / std::tan(c);
        double z7;
        if (x7 > L) {
            x7 = L;
            z7 = z8 - L * std::tan(c);
            P[4].setZ(z7);
        } else if (x7 < 0) {
            x7 = 0;
            z7 = z8;
        } else if (c == 0) {
            z7 = z8;
            P[4].setZ(z8);
        } else {
            z7 = P[6].z();
        }
        P[7] = Point3d(x7, W, z7);
        P[8] = Point3d(0, W, z8);
    }

    mOutput.bodyCenter = Point3d(L / 2, W / 2, -B / 2);
    mOutput.curvatureCenter = curvatureCenter();
    mOutput.contactSurface = wedge.contactSurface;
    mOutput.radius = wedge.radius;
    mOutput.arrayOffsetDim1 = wedge.probeBackDistance + probe.elementOffsetDim1;
    mOutput.arrayOffsetDim2 = wedge.probeSideDistance + probe.elementOffsetDim2;
}

Point3d ProbeGeometry::curvatureCenter(double xMid, double yMid) const
{
    const double R = mInput.wedge.radius;
    switch (mInput.wedge.contactSurface) {
    case 0:
        return Point3d(mInput.wedge.length / 2, mInput.wedge.width / 2, 0);
    case 1:
        return Point3d(0, yMid, std::sqrt(R * R - yMid * yMid));
    case 2:
        return Point3d(xMid, 0, std::sqrt(R * R - xMid * xMid));
    case 3:
        return Point3d(0, yMid, -std::sqrt(R * R - yMid * yMid));
    case 4:
        return Point3d(xMid, 0, -std::sqrt(R * R - xMid * xMid));
    default:
        return Point3d();
    }
}

Point3d ProbeGeometry::curvatureCenter() const
{
    return curvatureCenter(mInput.wedge.length / 2, mInput.wedge.width / 2);
}

Point3d ProbeGeometry::pairCurvatureCenter(const ProbeGeometry& other) const
{
    const WedgeInput& g = mInput.wedge;
    const WedgeInput& o = other.mInput.wedge;
    double xMid = g.length / 2;
    double yMid = g.width / 2;
    const int surface = g.contactSurface;
    const int configuration = mInput.probe.wedgeConfiguration;
    if ((surface == 1 || surface == 3) && configuration == 0)
        yMid = (g.spacing + o.spacing + g.width + o.width) / 2;
    if ((surface == 2 || surface == 4) && configuration == 1)
        xMid = (g.spacing + o.spacing + g.length + o.length) / 2;
    return curvatureCenter(xMid, yMid);
}

void ProbeGeometry::translate(const Point3d& t)
{
    forEachPoint(mOutput, [&](Point3d& p) { p = plus(p, t); });
}

void ProbeGeometry::rotate(double ax, double ay, double az)
{
    forEachPoint(mOutput, [&](Point3d& p) { rotateXYZ(p, ax, ay, az); });
    rotateXYZ(mOutput.normal, ax, ay, az);
}

void ProbeGeometry::place(const ProbeGeometry& reference)
{
    const WedgeInput& own = mInput.wedge;
    const WedgeInput& ref = reference.mInput.wedge;
    const Point3d K = own.center;
    const Point3d Kr = ref.center;
    const Point3d T(own.translation[0], own.translation[1], own.translation[2]);
    const Point3d Tr(ref.translation[0], ref.translation[1], ref.translation[2]);

    translate(scaled(K, -1));
    rotate(own.rotation[0], own.rotation[1], own.rotation[2]);
    translate(K);
    translate(minus(T, Tr));
    translate(scaled(K, -1));
    rotate(-ref.rotation[0], -ref.rotation[1], -ref.rotation[2]);
    translate(K);
    translate(minus(Kr, K));
}

} // namespace zel::flc
