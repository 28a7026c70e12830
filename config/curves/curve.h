#pragma once

#include <QList>

// One sizing curve of one focal law: its points in ascending sample order.
// The TCG, DAC and DGS curves derive from it; the curve lists give focal laws
// without an edited curve the linear blend of their edited neighbours.

namespace zel::config {

class Curve
{
public:
    struct Point
    {
        double path = 0.0; // sound path, mm
        qint32 sample = 0; // sample index of the list's A-scan
        double value = 0.0; // gain in dB (TCG) or amplitude in % of full screen height
    };
    using Points = QList<Point>;

    // The most points insertPoint accepts.
    static constexpr int maxInsertedPoints = 44;

    explicit Curve(int focalLaw);
    Curve(const Curve&) = default;
    Curve& operator=(const Curve&) = default;
    virtual ~Curve();

    virtual int addPoint(double path, int sample, double value);
    virtual void movePointValue(int index, int steps);
    virtual void movePointPath(int index, int steps);
    virtual void removePoint(int index);
    virtual void clearPoints();
    virtual Points visiblePoints(int sampleQty) const;
    // The first and last samples of the points the plain visiblePoints
    // lists (the sizing curves keep it; the TCG curve lists its own),
    // without making the list: a sizing cursor asks every frame. False when
    // there is none.
    bool visibleEnds(int sampleQty, int& first, int& last) const;
    virtual void setPoints(const Points& points);
    virtual void pointsChanged();
    virtual void updateOffsetCurves();
    virtual const QList<int>& offsetCurvePositions() const;

    // Ordered insertion: an equal sample is replaced; -1 when full.
    int insertPoint(const Point& point);
    int focalLaw() const { return mFocalLaw; }
    void setFocalLaw(int focalLaw) { mFocalLaw = focalLaw; }
    const Points& points() const { return mPoints; }
    int pointCount() const { return mPoints.size(); }

    // This curve becomes the point-wise blend of two others.
    void blend(const Curve* lower, const Curve* upper, double ratio);
    void blendPoint(const Curve* lower, const Curve* upper, double ratio, short index);

protected:
    static Point blended(const Point& l, const Point& u, double ratio);
    // Set while blend clears the points: a rebuild follows at once.
    bool isBlending() const { return mBlending; }
    Points mPoints;

private:
    qint32 mFocalLaw;
    bool mBlending = false;
};

} // namespace zel::config
