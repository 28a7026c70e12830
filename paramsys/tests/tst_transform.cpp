// Transforms and transform chains: double-precision mapping to and from the
// reference, recalculation order, singular and projective links, and the
// same mappings on a legacy OpenGL matrix stack.
#include "testparams.h"

#include "paramsys/framemaps.h"
#include "paramsys/transform.h"
#include "paramsys/transformstack.h"
#include "ylib/logger.h"

#include "testsupport/gldriver.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace zel::param;
using zel::datatype::Point3d;

namespace {

// The list is one for the whole process, because recalculate() is const and a Link has nowhere of
// its own to record the call. Links append their names in the order in which they are
// recalculated, and tests clear the list before the part they want to observe.
QStringList& recalcLog()
{
    static QStringList log;
    return log;
}

// A link with a fixed matrix and a next link outward.
class Link : public Transform
{
public:
    // next is kept as a bare pointer, so the outer link has to outlive this one; null makes this
    // the last link before the reference. The parent is a separate matter: it owns the object but
    // plays no part in the mapping.
    Link(Param* parent, const QString& name, const Eigen::Matrix4d& m, const Link* next = nullptr)
        : Transform(parent, name), matrix(m), next(next)
    {
    }
    // The argument is ignored: a Link has the same outward neighbour whoever asks.
    const Transform* parentTransform(const Transform*) const override { return next; }
    // Runs when the value is wanted while the link is dirty. Logging here rather than in change()
    // lets the tests tell a link that was merely marked from one that was really computed.
    bool recalculate() const override
    {
        recalcLog() << objectName();
        storedValue() = matrix;
        return true;
    }
    // Replacing matrix alone would leave the old result in storedValue(). The notification marks
    // the link dirty, so that the next mapping through it calls recalculate() and picks up the new
    // matrix.
    void change(const Eigen::Matrix4d& m)
    {
        Transaction guard;
        matrix = m;
        notifyDependencyAffected(nullptr);
    }

    Eigen::Matrix4d matrix;
    const Link* next;
};

// The chain runs inner, middle, outer, reference. A point is taken through inner first, so the
// whole mapping is outer * middle * inner on column vectors.
class TransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transaction guard;
        root = new Param(nullptr, QStringLiteral("root"));
        outer = new Link(root, QStringLiteral("outer"),
                         Transform::translation(1234.5, -987.25, 55.125) *
                             Transform::rotation(33.3, Eigen::Vector3d(1, 2, 3)));
        // Rotation about y and unequal scaling of x and z do not commute, so factors multiplied in
        // the wrong order give a visibly different matrix.
        middle = new Link(root, QStringLiteral("middle"),
                          Transform::rotation(-71.7, Eigen::Vector3d(0, 1, 0)) * Transform::scaling(2.0, 0.5, 1.0),
                          outer);
        inner = new Link(root, QStringLiteral("inner"),
                         Transform::translation(-3.0, 4.0, 1e3) * Transform::rotation(12.0, Eigen::Vector3d(0, 0, 1)),
                         middle);
        // The log outlives a test; names left by an earlier one would spoil the order compared
        // later.
        recalcLog().clear();
    }
    // The links are children of root and are deleted with it, inside a transaction as they were
    // created.
    void TearDown() override
    {
        Transaction guard;
        delete root;
    }

    Param* root = nullptr;
    Link* outer = nullptr;
    Link* middle = nullptr;
    Link* inner = nullptr;
};

} // namespace

TEST_F(TransformTest, RoundTripInDoublePrecision)
{
    Transaction guard;
    const TransformStack stack(inner, nullptr);
    // The fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
    for (int i = 0; i < 200; ++i) {
        const Point3d p(coordinate(random), coordinate(random), coordinate(random));
        const Point3d there = stack.mapToReference(p);
        const Point3d back = stack.mapFromReference(there);
        // Near 1e6 neighbouring doubles are about 1.2e-10 apart, so 1e-9 allows some eight steps
        // of rounding. Single precision has steps of 0.0625 there and would fail at once; this is
        // what proves that no float is used on the way.
        ASSERT_NEAR(back.x(), p.x(), 1e-9);
        ASSERT_NEAR(back.y(), p.y(), 1e-9);
        ASSERT_NEAR(back.z(), p.z(), 1e-9);
    }
    // The chain is Tn(...T1(p)), agreeing with the whole matrix.
    const Eigen::Vector3d p(1.0, 2.0, 3.0);
    // The rightmost matrix acts first, hence inner stands last in the product.
    const Eigen::Vector3d expected = Transform::apply(outer->matrix * middle->matrix * inner->matrix, p);
    EXPECT_LT((stack.mapToReference(p) - expected).norm(), 1e-9);
    EXPECT_LT((stack.toReferenceMatrix() - outer->matrix * middle->matrix * inner->matrix).norm(), 1e-9);
    EXPECT_LT((stack.fromReferenceMatrix() * stack.toReferenceMatrix() - Eigen::Matrix4d::Identity()).norm(), 1e-9);
    // chainMatrix() has the same factors in the opposite order, from inner to outer. Since these
    // links do not commute, it is not interchangeable with toReferenceMatrix().
    EXPECT_LT((stack.chainMatrix() - inner->matrix * middle->matrix * outer->matrix).norm(), 1e-9);
}

TEST_F(TransformTest, WithoutLinksPointsStay)
{
    Transaction guard;
    const Point3d p(1.0 / 3.0, -2e6, 7.25);
    // A null first link means an empty chain, even when a second link is named as the end.
    for (const TransformStack& stack : {TransformStack(), TransformStack(nullptr, inner)}) {
        EXPECT_EQ(stack.mapToReference(p).toString(), p.toString());
        EXPECT_EQ(stack.mapFromReference(p).toString(), p.toString());
    }
    // A Transform that overrides nothing holds the identity and has no next link, so a chain of
    // just this one must also leave the point alone.
    Transform plain(nullptr, QStringLiteral("plain"));
    EXPECT_TRUE(plain.value().isIdentity());
    EXPECT_EQ(plain.parentTransform(nullptr), nullptr);
    EXPECT_EQ(TransformStack(&plain, nullptr).mapToReference(p).toString(), p.toString());
}

TEST_F(TransformTest, DirtyLinksRecalculateOutermostFirstOnTheWayBack)
{
    Transaction guard;
    const TransformStack stack(inner, nullptr);
    // All three links are still dirty here. The way back undoes outer first, then middle, then
    // inner, and each is recalculated when its turn comes, which the log shows.
    stack.mapFromReference(Eigen::Vector3d(1, 1, 1));
    EXPECT_EQ(recalcLog(), (QStringList{"outer", "middle", "inner"}));
    recalcLog().clear();
    stack.mapToReference(Eigen::Vector3d(1, 1, 1));
    EXPECT_TRUE(recalcLog().isEmpty()) << "clean links are not recalculated";

    // Only middle becomes dirty: its neighbours hold their own matrices and do not depend on it.
    // The existing stack sees the change without being built again.
    middle->change(Transform::translation(0, 0, 5));
    EXPECT_TRUE(middle->isDirty());
    const Eigen::Vector3d r = stack.mapToReference(Eigen::Vector3d::Zero());
    EXPECT_EQ(recalcLog(), QStringList{"middle"});
    // The origin goes to (-3, 4, 1000) through inner and to (-3, 4, 1005) through the new middle,
    // before outer moves it on.
    EXPECT_LT((r - Transform::apply(outer->matrix * middle->matrix * inner->matrix, Eigen::Vector3d::Zero())).norm(),
              1e-9);
}

TEST_F(TransformTest, SingularAndProjectiveLinks)
{
    Transaction guard;
    // Declared after the guard and without a parent, so it is destroyed on leaving the scope while
    // the transaction is still open.
    Link flat(nullptr, QStringLiteral("flat"), Transform::scaling(1.0, 1.0, 0.0));
    const TransformStack stack(&flat, nullptr);
    EXPECT_EQ(stack.mapToReference(Point3d(1, 2, 3)).toString(), QStringLiteral("1,2,0"));
    // A scaling by 0 has no inverse. The way back passes over such a link and keeps the point, z =
    // 3 included, instead of producing infinities.
    EXPECT_EQ(stack.mapFromReference(Point3d(1, 2, 3)).toString(), QStringLiteral("1,2,3"));

    Eigen::Matrix4d projective = Eigen::Matrix4d::Identity();
    projective(3, 3) = 2.0;
    // The homogeneous result is (2, 4, 6, 2); dividing by the last component gives (1, 2, 3).
    EXPECT_EQ(Transform::apply(projective, Eigen::Vector3d(2, 4, 6)), Eigen::Vector3d(1, 2, 3));
    EXPECT_EQ(Transform::apply(Eigen::Matrix4d::Identity(), Eigen::Vector3d(2, 4, 6)), Eigen::Vector3d(2, 4, 6));
}

TEST_F(TransformTest, ExactQuarterTurnsAndIdentity)
{
    const Eigen::Matrix4d quarter = Transform::rotation(90.0, Eigen::Vector3d(0, 0, 1));
    // Exact equality is intended. The cosine of 90 degrees taken through radians is about 6e-17
    // rather than 0, so rotation() has to give quarter turns exact entries.
    EXPECT_EQ(Transform::apply(quarter, Eigen::Vector3d(1, 0, 0)), Eigen::Vector3d(0, 1, 0));
    // -270 degrees is the same turn as 90, and the axis of length 2 must act like the unit axis.
    EXPECT_EQ(Transform::apply(Transform::rotation(-270.0, Eigen::Vector3d(0, 0, 2)), Eigen::Vector3d(1, 0, 0)),
              Eigen::Vector3d(0, 1, 0));
    EXPECT_EQ(Transform::apply(Transform::rotation(180.0, Eigen::Vector3d(1, 0, 0)), Eigen::Vector3d(0, 1, 1)),
              Eigen::Vector3d(0, -1, -1));

    Transaction guard;
    EXPECT_FALSE(inner->isApplicable());
    EXPECT_FALSE(inner->isApplicable(&inner->inputWatcher()));
    // Link declares no class name of its own, so it reports that of its base.
    EXPECT_EQ(inner->className(), QStringLiteral("param::Transform"));
    EXPECT_EQ(Transform::staticClassTag(),
              QStringLiteral("[QObject][Param][param::OutputBase][param::Output<QMatrix4x4>][param::Transform]"));
}

TEST_F(TransformTest, DependentsAndConnectionsReachEveryLink)
{
    Transaction guard;
    test::TestLeaf dependent(root, QStringLiteral("dependent"));
    // Links do not depend on one another, so a dependent registered with inner alone would miss a
    // change of outer. The stack is a temporary; the registrations stay with the links after it is
    // gone.
    TransformStack(inner, nullptr).addDependent(&dependent);
    const QList<Param*> links = dependent.dependencySet();
    EXPECT_EQ(links.size(), 3);
    for (Param* link : {static_cast<Param*>(inner), static_cast<Param*>(middle), static_cast<Param*>(outer)})
        EXPECT_TRUE(links.contains(link)) << link->objectName().toStdString();
}

namespace {
// Equal bit for bit, or both not a number.
bool same(double a, double b)
{
    // memcmp tells -0.0 from 0.0, which == does not. Two NaNs may differ in their bits, so they
    // are matched separately.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}
bool same(const Eigen::Vector3d& a, const Eigen::Vector3d& b)
{
    return same(a.x(), b.x()) && same(a.y(), b.y()) && same(a.z(), b.z());
}
// Equal to rounding, or both not finite.
bool close(const Eigen::Vector3d& a, const Eigen::Vector3d& b)
{
    // Multiplying the matrices first can turn an infinity into NaN or spread it to other
    // components, so for such points only the loss of finiteness is compared.
    if (!b.allFinite())
        return !a.allFinite();
    // The bound is relative with a floor: 1e-12 for points within 1 of the origin, 1e-8 for a norm
    // of 1e4.
    return a.allFinite() && (a - b).norm() <= 1e-12 * std::max(1.0, b.norm());
}
} // namespace

// One point maps bit for bit as through the stack; many points too, unless
// every link is affine, when they go through the links' product.
TEST_F(TransformTest, FrameMapsMapAsTheStack)
{
    Transaction guard;
    Eigen::Matrix4d projective = Transform::rotation(5.0, Eigen::Vector3d(1, 0, 1));
    // This bottom row makes the divisor depend on the point: at (1000, 0, 0) it is 1e-3 * 1000 +
    // 1.25 = 2.25.
    projective.row(3) << 1e-3, -2e-3, 0.5e-3, 1.25;
    Link perspective(nullptr, QStringLiteral("perspective"), projective, inner);
    // The longest chain is flat, perspective, inner, middle, outer. Starting at perspective or
    // inner leaves out the links before it, which gives the three cases of the loop below.
    Link flat(nullptr, QStringLiteral("flat"), Transform::scaling(1.0, 0.0, 3.0), &perspective);
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> coordinate(-1e4, 1e4);
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinities, NaN and negative zeros come first because shortcuts in the arithmetic show up
    // there, such as skipping a multiplication by 0 or 1.
    std::vector<Eigen::Vector3d> points {{inf, 0, 1}, {1, -inf, 2}, {nan, 1, 1}, {0, 0, 0}, {-0.0, 0, -0.0}};
    for (int i = 0; i < 500; ++i)
        points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    // Affine links only, then a projective one, then a singular one too.
    for (const Transform* first : {static_cast<const Transform*>(inner), static_cast<const Transform*>(&perspective),
                                   static_cast<const Transform*>(&flat)}) {
        SCOPED_TRACE(first->objectName().toStdString());
        const TransformStack stack(first, nullptr);
        const FrameMaps maps(stack);
        std::vector<Eigen::Vector3d> there = points;
        std::vector<Eigen::Vector3d> back = points;
        // The array overloads overwrite their input, so each direction gets its own copy and
        // points stays as the source for the comparison.
        maps.toReference(there.data(), there.size());
        maps.fromReference(back.data(), back.size());
        // Only the chain from inner is wholly affine. A product of matrices rounds differently
        // from applying them in turn, so its bulk results are compared with close() and the others
        // with same().
        const bool affine = first == inner;
        for (size_t i = 0; i < points.size(); ++i) {
            const Eigen::Vector3d& p = points[i];
            ASSERT_TRUE(same(maps.toReference(p), stack.mapToReference(p))) << i;
            ASSERT_TRUE(same(maps.fromReference(p), stack.mapFromReference(p))) << i;
            if (affine) {
                ASSERT_TRUE(close(there[i], stack.mapToReference(p))) << i;
                ASSERT_TRUE(close(back[i], stack.mapFromReference(p))) << i;
            } else {
                ASSERT_TRUE(same(there[i], stack.mapToReference(p))) << i;
                ASSERT_TRUE(same(back[i], stack.mapFromReference(p))) << i;
            }
            const Point3d q(p.x(), p.y(), p.z());
            const Point3d r = maps.toReference(q);
            ASSERT_TRUE(same(Eigen::Vector3d(r.x(), r.y(), r.z()), stack.mapToReference(p))) << i;
        }
    }
    // Each side is built separately, so equality has to rest on the contents and not on the
    // object.
    EXPECT_TRUE(FrameMaps(TransformStack(inner, nullptr)) == FrameMaps(TransformStack(inner, nullptr)));
    EXPECT_TRUE(FrameMaps(TransformStack(inner, nullptr)) != FrameMaps(TransformStack(&flat, nullptr)));
}

namespace {

// A current context of the given profile on an offscreen surface, or none
// where the machine gives no OpenGL (no display): the tests then skip.
struct CurrentContext
{
    explicit CurrentContext(QSurfaceFormat::OpenGLContextProfile profile)
    {
        testsupport::keepGlDriverLoaded();
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        // Core profiles exist only from OpenGL 3.2 on; 2.1 still has the fixed-function matrix
        // stack.
        if (profile == QSurfaceFormat::CoreProfile)
            format.setVersion(3, 2);
        else
            format.setVersion(2, 1);
        format.setProfile(profile);
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        // The order matters: each step needs the one before it, and && stops at the first failure.
        // A driver may grant another profile than the one asked for, so the profile received is
        // checked too.
        made = surface.isValid() && context.create() && context.makeCurrent(&surface)
            && context.format().profile() == profile;
        if (made && profile != QSurfaceFormat::CoreProfile) {
            // The 1.1 functions are not to be had in a core profile. There gl stays null, and
            // modelView() and loadIdentity() must not be called.
            gl = context.versionFunctions<QOpenGLFunctions_1_1>();
            made = gl && gl->initializeOpenGLFunctions();
        }
    }
    ~CurrentContext()
    {
        // Another context may have been made current since; that one is left alone.
        if (QOpenGLContext::currentContext() == &context)
            context.doneCurrent();
    }
    Eigen::Matrix4d modelView() const
    {
        Eigen::Matrix4d m;
        // OpenGL writes the matrix by columns, which is also Eigen's default layout, so no
        // transposition is needed.
        gl->glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
        return m;
    }
    void loadIdentity() const
    {
        gl->glMatrixMode(GL_MODELVIEW);
        gl->glLoadIdentity();
    }

    // Declared before context so that it is destroyed after it.
    QOffscreenSurface surface;
    QOpenGLContext context;
    QOpenGLFunctions_1_1* gl = nullptr;
    bool made = false;
};

// The matrices agree to the stack's single precision, relative to the
// largest entry.
void expectNear(const Eigen::Matrix4d& actual, const Eigen::Matrix4d& expected)
{
    // With a largest entry of 1000 the tolerance is 0.01; without the floor of 1, small matrices
    // would be held to less than 1e-5.
    const double scale = std::max(1.0, expected.cwiseAbs().maxCoeff());
    EXPECT_LT((actual - expected).cwiseAbs().maxCoeff(), 1e-5 * scale) << actual << "\n\n" << expected;
}

} // namespace

// The three multiplications leave on the matrix stack what the stack's own
// matrices say, each after what was there; a vertex lands where
// mapToReference puts it.
TEST_F(TransformTest, TheMatrixStackMultipliesAsTheChainMaps)
{
    CurrentContext current(QSurfaceFormat::CompatibilityProfile);
    if (!current.made)
        GTEST_SKIP() << "no legacy OpenGL context on this machine";
    Transaction guard;
    const TransformStack stack(inner, nullptr);
    // Starting from a matrix other than the identity shows whether an operation multiplies, and on
    // which side, or merely overwrites.
    const Eigen::Matrix4d before = Transform::translation(1.0, 2.0, 3.0);
    const struct
    {
        const char* what;
        void (TransformStack::*multiply)() const;
        Eigen::Matrix4d expected;
    } cases[] = {
        { "to the reference", &TransformStack::glMultToReference, stack.toReferenceMatrix() },
        { "from the reference", &TransformStack::glMultFromReference, stack.fromReferenceMatrix() },
        { "in chain order", &TransformStack::glMultChain, stack.chainMatrix() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        current.loadIdentity();
        current.gl->glMultMatrixd(before.data());
        (stack.*c.multiply)();
        expectNear(current.modelView(), before * c.expected);
    }

    // A chain near the origin, so that the point stays inside the view; the
    // feedback buffer gives its window coordinates in a 2 x 2 viewport.
    Link* turn = new Link(root, QStringLiteral("turn"), Transform::rotation(90.0, Eigen::Vector3d(0, 0, 1)));
    // The point (0.25, 0.125, -0.5) becomes (0.35, -0.075, -0.2) through shift and (0.075, 0.35,
    // -0.2) through turn, well inside the view volume from -1 to 1.
    Link* shift = new Link(root, QStringLiteral("shift"), Transform::translation(0.1, -0.2, 0.3), turn);
    const TransformStack small(shift, nullptr);
    current.loadIdentity();
    current.gl->glMatrixMode(GL_PROJECTION);
    current.gl->glLoadIdentity();
    current.gl->glViewport(0, 0, 2, 2);
    current.gl->glDepthRange(0.0, 1.0);
    GLfloat feedback[8] = {};
    // The buffer has to be set before feedback mode is entered.
    current.gl->glFeedbackBuffer(8, GL_3D, feedback);
    current.gl->glRenderMode(GL_FEEDBACK);
    current.gl->glBegin(GL_POINTS);
    small.glVertex(0.25f, 0.125f, -0.5f);
    current.gl->glEnd();
    // Leaving feedback mode returns the number of values written: one token and x, y, z for a
    // single point. A clipped point would give 0.
    ASSERT_EQ(current.gl->glRenderMode(GL_RENDER), 4);
    const QVector3D mapped = small.mapToReference(QVector3D(0.25f, 0.125f, -0.5f));
    EXPECT_EQ(feedback[0], GLfloat(GL_POINT_TOKEN));
    // With identity matrices and a viewport of 2, window x is x + 1 = 1.075 and y is 1.35; depth
    // runs from 0 to 1, so z = -0.2 gives 0.4.
    EXPECT_NEAR(feedback[1], mapped.x() + 1.0f, 1e-5);
    EXPECT_NEAR(feedback[2], mapped.y() + 1.0f, 1e-5);
    EXPECT_NEAR(feedback[3], (mapped.z() + 1.0f) / 2.0f, 1e-5);
}

// With no current context, or the core profile the 3D scene renders with,
// there is no matrix stack: nothing is multiplied or drawn, and the log says so.
TEST_F(TransformTest, WithoutAMatrixStackTheOperationsLogAndDoNothing)
{
    zel::logger::init();
    Transaction guard;
    const TransformStack stack(inner, nullptr);
    // Runs the four operations under one capture of stderr, so that the same calls can be checked
    // with no context and then with a core one.
    const auto logged = [&] {
        testing::internal::CaptureStderr();
        stack.glMultToReference();
        stack.glMultFromReference();
        stack.glMultChain();
        stack.glVertex(1.0f, 2.0f, 3.0f);
        return QString::fromStdString(testing::internal::GetCapturedStderr());
    };
    // Holds after the test above because CurrentContext releases its context when it is destroyed.
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    const QString none = logged();
    for (const char* operation : { "glMultToReference", "glMultFromReference", "glMultChain", "glVertex" })
        EXPECT_TRUE(none.contains(QStringLiteral("TransformStack::%1: no current OpenGL context with a fixed-function "
                                                 "matrix stack").arg(QLatin1String(operation))))
            << operation << ": " << none.toStdString();
    CurrentContext core(QSurfaceFormat::CoreProfile);
    if (!core.made)
        GTEST_SKIP() << "no core-profile OpenGL context on this machine";
    // One message for each of the four operations.
    EXPECT_EQ(logged().count(QStringLiteral("no current OpenGL context with a fixed-function matrix stack")), 4);
}
