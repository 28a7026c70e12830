/*
 * Checks path lookup, cutting, path renumbering and the joining of neighbouring rays into quads,
 * all on the zigzag that plateBounce returns. That zigzag passes (0, 0, 0), (10, -10, 0) and (20,
 * 0, 0), about 14.142 apart, and ends in point 4 near path 50. A lookup outside the ray throws,
 * and thrownBy turns the exception into text for comparison. A cut outside the ray returns an
 * empty ray and logs one debug line instead, which DebugCapture gathers in gDebugLines.
 */
#include "raycastfixture.h"

#include "raycast/rayfan.h"

#include "dorvutils/exception.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace zel::i3d;
using namespace raycasttest;

namespace {
// Global because a Qt message handler is a plain function pointer and can carry no object to
// collect into.
QStringList gDebugLines;
void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Other message types are dropped and not passed to the previous handler while a capture is
    // active.
    if (type == QtDebugMsg)
        gDebugLines.append(text);
}

struct DebugCapture
{
    DebugCapture()
    {
        gDebugLines.clear();
        mPrevious = qInstallMessageHandler(collectDebug);
    }
    // Restoring in the destructor also covers a failed ASSERT, which leaves the test early.
    ~DebugCapture() { qInstallMessageHandler(mPrevious); }
    QtMessageHandler mPrevious;
};

// Gives an empty string when nothing is thrown, so the comparison with the expected text fails by
// itself.
QString thrownBy(const ReboundRay& ray, double path)
{
    try {
        ray.indexAtPath(path);
    } catch (const zel::Exception& e) {
        EXPECT_EQ(e.severity(), zel::Exception::SeverityFatal);
        // The most severe exceptions carry a backtrace after the text.
        return e.message().section(QLatin1Char('\n'), 0, 0);
    }
    return QString();
}
} // namespace

TEST(ReboundRay, IndexAtPathAndItsFailures)
{
    const ReboundRay ray = plateBounce();
    // The index names the point that ends the stretch holding the path: 14 is short of 14.142 and
    // gives 1, 20 lies between 14.142 and 28.284 and gives 2.
    EXPECT_EQ(ray.indexAtPath(0), 1);
    EXPECT_EQ(ray.indexAtPath(14), 1);
    EXPECT_EQ(ray.indexAtPath(20), 2);
    EXPECT_EQ(ray.indexAtPath(49.9), 4);
    // The end of the ray is already outside. Its path is a sum of segments and need not be exactly
    // 50, so the expected text is built from the value itself.
    EXPECT_EQ(thrownBy(ray, ray.at(4).path).toStdString(), QStringLiteral("path %1 is outside of rebound array").arg(ray.at(4).path).toStdString());
    EXPECT_EQ(thrownBy(ray, 50).toStdString(), "path 50 is outside of rebound array");
    EXPECT_EQ(thrownBy(ray, -1.5).toStdString(), "negative path -1.5 not allowed in rebound array");
    EXPECT_EQ(thrownBy(ReboundRay(), 0).toStdString(), "path 0 is outside of rebound array");
    EXPECT_THROW(ray.pointAtPath(60), zel::Exception);

    expectPoint(ray.pointAtPath(0), QVector3D(0, 0, 0));
    // Half of 14.142 is the middle of the first stretch; 21.2132 is one and a half stretches.
    expectPoint(ray.pointAtPath(7.0710678), QVector3D(5, -5, 0));
    expectPoint(ray.pointAtPath(21.2132), QVector3D(15, -5, 0));
}

TEST(ReboundRay, CutsAtPathsKeepTheUncutPaths)
{
    const ReboundRay ray = plateBounce();
    EXPECT_EQ(ray.getToPath(0), ray);
    EXPECT_EQ(ray.getFromPath(0), ray);

    const ReboundRay head = ray.getToPath(20);
    ASSERT_EQ(head.size(), 3);
    expectPoint(head.at(2).point, ray.pointAtPath(20));
    EXPECT_EQ(head.at(2).path, 20.0);
    EXPECT_NEAR(head.at(2).segment, 20 - 14.142, 1e-3);

    const ReboundRay tail = ray.getFromPath(10);
    ASSERT_EQ(tail.size(), 5);
    expectPoint(tail.at(0).point, ray.pointAtPath(10));
    EXPECT_EQ(tail.at(0).path, 10.0);
    EXPECT_EQ(tail.at(1).path, ray.at(1).path);

    // A cut of a cut: the stretch of the uncut ray between 10 and 30.
    const ReboundRay middle = tail.getToPath(30);
    ASSERT_EQ(middle.size(), 4);
    EXPECT_EQ(middle.at(0).path, 10.0);
    expectPoint(middle.at(1).point, QVector3D(10, -10, 0));
    expectPoint(middle.at(2).point, QVector3D(20, 0, 0));
    expectPoint(middle.at(3).point, ray.pointAtPath(30));
    EXPECT_EQ(middle.at(3).path, 30.0);

    // Before the first path of a cut ray the first point moves back.
    const ReboundRay extended = tail.getFromPath(5);
    ASSERT_EQ(extended.size(), 5);
    expectPoint(extended.at(0).point, ray.pointAtPath(5));
    EXPECT_EQ(extended.at(0).path, 5.0);
    EXPECT_EQ(extended.at(1).point, tail.at(1).point);
}

TEST(ReboundRay, CutsOutsideTheRayGiveAnEmptyRayAndOneDebugLine)
{
    const ReboundRay ray = plateBounce();
    const ReboundRay tail = ray.getFromPath(10);
    struct Case { const char* name; ReboundRay result; const char* line; };
    // Must exist before the table below: its initialisers make the cuts, and they log in row
    // order, so line i belongs to case i.
    DebugCapture capture;
    const Case cases[] = {
        {"to, beyond the end", ray.getToPath(60),
         "zel::i3d::ReboundRay zel::i3d::ReboundRay::getToPath(double) const \"path 60 is outside of rebound array"},
        {"from, beyond the end", ray.getFromPath(50),
         "zel::i3d::ReboundRay zel::i3d::ReboundRay::getFromPath(double) const \"path 50 is outside of rebound array"},
        {"from, negative", ray.getFromPath(-2),
         "zel::i3d::ReboundRay zel::i3d::ReboundRay::getFromPath(double) const \"negative path -2 not allowed in rebound array"},
        {"to, before a cut ray's start", tail.getToPath(5),
         "zel::i3d::ReboundRay zel::i3d::ReboundRay::getToPath(double) const \"path 5 is before the start of rebound array"},
    };
    // Fewer lines would make at(i) below run out of range, hence ASSERT.
    ASSERT_EQ(gDebugLines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(cases[i].result.isEmpty());
        // The signature, then the quoted message (with its backtrace).
        EXPECT_TRUE(gDebugLines.at(i).startsWith(QString::fromUtf8(cases[i].line))) << gDebugLines.at(i).toStdString();
        EXPECT_TRUE(gDebugLines.at(i).endsWith(QLatin1Char('"')));
    }
    // A single point cut before its path has nothing to extend.
    ReboundRay single;
    single.append(ReboundPoint{QVector3D(1, 0, 0), 10, 0});
    EXPECT_TRUE(single.getFromPath(5).isEmpty());
    EXPECT_EQ(gDebugLines.size(), 4);
}

TEST(ReboundRay, UpdatePathWalksFromTheFirstPoint)
{
    // The sum is carried from call to call, so the indices must rise from 0. The cut begins at
    // path 10, so the next point comes to 14.142 - 10 = 4.142 and the last to 50 - 10 = 40.
    ReboundRay ray = plateBounce().getFromPath(10);
    double accumulated = 0;
    for (int i = 0; i < ray.size(); ++i)
        ray.updatePath(i, accumulated);
    EXPECT_EQ(ray.at(0).path, 0.0);
    EXPECT_EQ(ray.at(0).segment, 0.0);
    EXPECT_NEAR(ray.at(1).path, 4.142, 1e-3);
    EXPECT_NEAR(ray.at(4).path, 40, 1e-3);
    EXPECT_NEAR(accumulated, 40, 1e-3);
}

TEST(RayFan, QuadsJoinNeighbouringRaysByIndex)
{
    RayFan fan;
    fan.rays = {plateBounce(3), plateBounce(2), plateBounce(3)};
    fan.buildQuads();
    ASSERT_EQ(fan.quads.size(), 2);
    // Corners are {ray, point}. The middle ray has only two points, so each neighbouring pair
    // shares one stretch and yields one quad.
    const int expected[2][4][2] = {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {{2, 0}, {1, 0}, {1, 1}, {2, 1}}};
    for (int q = 0; q < 2; ++q) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(fan.quads[q].corners[c].ray, expected[q][c][0]);
            EXPECT_EQ(fan.quads[q].corners[c].point, expected[q][c][1]);
        }
    }
    // A copy detaches its rays when written; its quads still name its points.
    RayFan copy = fan;
    // Corner 3 of quad 0 is {1, 1}, the very point written here.
    copy.rays[1][1].point = QVector3D(7, 7, 7);
    EXPECT_EQ(copy.point(copy.quads[0].corners[3]).point, QVector3D(7, 7, 7));
    EXPECT_EQ(fan.point(fan.quads[0].corners[3]).point, QVector3D(10, -10, 0));
    fan.buildQuads();
    EXPECT_EQ(fan.quads.size(), 4); // existing quads stay
}
