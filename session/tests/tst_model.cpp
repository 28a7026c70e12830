// The session's parameter side: lookups, encoder positions, view entries,
// view options, the data-feed lock.
#include "sessionfixture.h"

#include "session/cursors/cursorlist.h"
#include "session/datafeedmutexlocker.h"
#include "session/device/scaninputs.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/view3dmodel.h"
#include "session/views/viewoptions.h"

#include "config/inspection/encodercoverage.h"
#include "config/inspection/encoderfirstframepos.h"
#include "paramsys/paramdoc.h"

#include <QRegularExpression>

#include <thread>

namespace sessiontest {
namespace {

using Model = SessionFixture;

// Both lists hold an "M" and only the cursors hold an "R", so the two lookups tell precedence from
// fallback: "M" gives the annotation although the cursor was made first, "R" falls through to the
// cursor. A name in neither list throws, so callers get no null to test for.
TEST_F(Model, AnAnnotationShadowsACursorAndAMissingNameThrows)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    Transaction guard;
    // As the view layer makes cursors: the lists make none by name.
    const auto add = [](session::CursorList* list, const QString& name) {
        // No add call follows: handing the list to the constructor is what attaches the cursor, so
        // the construction itself sits between the begin and end of the children change.
        list->beginChildrenChange();
        param::Param* made = new session::Cursor(list, name);
        list->endChildrenChange();
        return made;
    };
    param::Param* cursor = add(s->cursors(), QStringLiteral("M"));
    param::Param* onlyCursor = add(s->cursors(), QStringLiteral("R"));
    param::Param* annotation = add(s->annotations(), QStringLiteral("M"));
    EXPECT_EQ(s->findCursorOrAnnotation(QStringLiteral("M")), annotation);
    EXPECT_NE(cursor, annotation);
    EXPECT_EQ(s->findCursorOrAnnotation(QStringLiteral("R")), onlyCursor);
    EXPECT_THROW(s->findCursorOrAnnotation(QStringLiteral("none")), Exception);
    EXPECT_EQ(s->currentFrame().id(), 0u);
    // An opened file's session is enabled, in contrast to the loose file of the next test.
    EXPECT_TRUE(s->enabled()->value().value());
}

TEST_F(Model, AFileOffTheListNeverAcquires)
{
    Transaction guard;
    // The null parent keeps this file off the list. Declared after the guard, it is destroyed
    // first, while the transaction is still open.
    config::File loose(nullptr, QStringLiteral("loose"));
    auto* s = static_cast<session::Session*>(loose.session());
    EXPECT_FALSE(s->enabled()->value().value());
    // Recorder and source are null for such a session, so code reaching them through it has to
    // check first.
    EXPECT_EQ(s->recorder(), nullptr);
    EXPECT_EQ(s->source(), nullptr);
}

TEST_F(Model, ANewScanTellsTheDeviceToScale)
{
    Transaction guard;
    config::File fresh(nullptr, QStringLiteral("fresh"));
    const QVector<session::devicesetup::Scan> scans = session::devicesetup::scanInputs(fresh.config());
    // Without this stop an empty result would pass the loop below with nothing checked.
    ASSERT_FALSE(scans.isEmpty());
    for (const session::devicesetup::Scan& scan : scans) {
        EXPECT_TRUE(scan.scaling);
        // The device flag is the inverse of the scan's: scaling true has to arrive as scalingOff
        // 0.
        EXPECT_EQ(int(session::devicesetup::scanSettings(scan, -1.0).scalingOff), 0);
    }
}

TEST_F(Model, EncoderPositionsRoundToTheGridAndPlaceTheMatrix)
{
    config::File* file = openFile(QStringLiteral("weld"));
    session::EncoderPos* pos = sessionOf(file)->encoderPos();
    config::EncodersConfig* encoders = file->config()->encoders();
    struct Case
    {
        double step, actual, rounded;
    };
    // The rounded column is relative to the first frame position. On a grid of 10, 14.9 goes down
    // to 10, the half at 15.0 goes up to 20, and 20.0 stays. A step of 0 has no grid, so 37.0 ends
    // at the first frame position itself.
    const Case cases[] = {{10.0, 14.9, 10.0}, {10.0, 15.0, 20.0}, {10.0, 20.0, 20.0}, {0.0, 37.0, 0.0}};
    // Taken by reference because the loop compares the address of c with that of cases[1] to pick
    // the setter; a copy would never match.
    for (const Case& c : cases) {
        Transaction guard;
        encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAxisOnly));
        encoders->scanAxis()->start()->setValue(datatype::Position(0.0));
        encoders->scanAxis()->stop()->setValue(datatype::Position(100.0));
        encoders->scanAxis()->step()->setValue(datatype::Length(c.step));
        // The positions' older setter name rounds the same.
        if (&c == &cases[1])
            pos->setActualPositions(c.actual, 0.0);
        else
            pos->setActual(c.actual, 0.0);
        // Read after this case's start, stop and step are set, so the expectation uses the
        // position that belongs to them.
        const double first = encoders->scanAxis()->firstFramePos()->value().value();
        EXPECT_DOUBLE_EQ(pos->scanAxisRounded()->value().value(), c.step == 0.0 ? first : c.rounded + first)
            << c.step << " " << c.actual;
    }
    Transaction guard;
    encoders->setup()->setValue(enums::Encoder::Setup::Value(enums::Encoder::Setup::ScanAndIndexAxes));
    for (config::EncodersConfig::Encoder* axis : {encoders->scanAxis(), encoders->indexAxis()}) {
        axis->start()->setValue(datatype::Position(0.0));
        axis->stop()->setValue(datatype::Position(100.0));
        axis->step()->setValue(datatype::Length(1.0));
    }
    const double scanFirst = encoders->scanAxis()->firstFramePos()->value().value();
    const double indexFirst = encoders->indexAxis()->firstFramePos()->value().value();
    // The rounded position adds the first frame position back, so it is subtracted here. With a
    // first position of 0, 12 and 3 lie on the grid of 1 and stay as they are.
    pos->setActual(12.0 - scanFirst, 3.0 - indexFirst);
    const Eigen::Vector3d mapped
        = param::Transform::apply(pos->posTransfoMatrix()->value(), Eigen::Vector3d(0.0, 0.0, 0.0));
    // The axes swap: setActual takes scan then index, but the matrix moves the origin by the index
    // position in x (3) and by the scan position in y (12).
    EXPECT_NEAR(mapped.x(), 3.0, 1e-9);
    EXPECT_NEAR(mapped.y(), 12.0, 1e-9);
    EXPECT_NEAR(mapped.z(), 0.0, 1e-9);
    // Only the scan position moves: the index side stays.
    pos->setActual(40.0, 3.0 - indexFirst);
    EXPECT_NEAR(param::Transform::apply(pos->posTransfoMatrix()->value(), Eigen::Vector3d::Zero()).x(), 3.0, 1e-9);
}

TEST_F(Model, ViewEntriesAreTypedLockedNamedAndRoundTripByClass)
{
    session::registerViewClasses();
    session::registerViewClasses(); // once only
    config::File* file = openFile(QStringLiteral("weld"));
    session::Session* s = sessionOf(file);
    QByteArray saved;
    {
        Transaction guard;
        param::Param* view2d = s->views()->addChild(QStringLiteral("session::View2dData"));
        param::Param* view3d = s->views()->addChild(QStringLiteral("session::View3dModel"));
        param::Param* plain = s->views()->addChild(QStringLiteral("session::View"));
        // The three classes share one name prefix, so an object name doesn't tell the class. The
        // number has at least three digits: session_View001 matches, session_View12 does not.
        const QRegularExpression name(QStringLiteral("^session_View\\d{3,}$"));
        struct Case
        {
            param::Param* entry;
            int type;
            const char* text;
        };
        // The class alone fixes the type: nothing here sets 1, 2 or 0 on the entries.
        for (const Case& c : {Case {view2d, 1, "View"}, Case {view3d, 2, "3D View"}, Case {plain, 0, "No Type"}}) {
            auto* view = dynamic_cast<session::View*>(c.entry);
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(name.match(view->objectName()).hasMatch()) << view->objectName().toStdString();
            EXPECT_EQ(view->viewType()->value().toInt(), c.type);
            // Since the type follows from the class, it is locked and disabled in the interface;
            // an edit could make the two disagree.
            EXPECT_TRUE(view->viewType()->isLocked());
            EXPECT_FALSE(view->viewType()->isUiEnabled());
            EXPECT_EQ(view->typeString(), QString::fromLatin1(c.text));
            EXPECT_FALSE(view->title()->value().value().isNull());
            EXPECT_TRUE(view->scanRefId()->value().value().isEmpty());
            EXPECT_FALSE(view->isUpstreamOf(view));
        }
        EXPECT_NE(static_cast<session::View2dData*>(view2d)->encoderPos(), nullptr);
        // Removed before saving, so the document holds two views, and plain must not be used from
        // here on.
        s->views()->removeChild(plain);
        saved = param::ParamDoc(s->views(), param::ParamDoc::normal).toByteArray(-1);
    }
    // The class attribute is what lets a restore build each entry as its own type instead of a
    // bare View.
    EXPECT_TRUE(saved.contains("class=\"session::View2dData\""));
    EXPECT_TRUE(saved.contains("class=\"session::View3dModel\""));
    config::File* other = openFile(QStringLiteral("other"));
    Transaction guard;
    param::ParamDoc doc;
    doc.parse(saved);
    doc.restore(sessionOf(other)->views());
    QStringList classes;
    for (param::Param* child : sessionOf(other)->views()->children())
        classes << child->className();
    // Compares the whole list, so a lost, extra or reordered view fails as well as a wrong class.
    EXPECT_EQ(classes, (QStringList {QStringLiteral("session::View2dData"), QStringLiteral("session::View3dModel")}));
    // Written out instead of EXPECT_THROW because the severity of the exception is checked too;
    // the ADD_FAILURE line catches the case where nothing is thrown.
    try {
        session::ViewGroup::classNameOf(enums::ViewType::Value(enums::ViewType::E(3)));
        ADD_FAILURE() << "no class for 3";
    } catch (const Exception& e) {
        EXPECT_EQ(int(e.severity()), 5);
    }
}

TEST_F(Model, AViewOptionAnswersItsOwnFlagWhateverItsParents)
{
    Transaction guard;
    // Declared before its two options, the group is destroyed after them, so no option outlives
    // its parent.
    session::ViewOptions group(nullptr, QStringLiteral("options"));
    EXPECT_TRUE(group.children().isEmpty());
    session::ViewOptions::LeafOption<BaseType<bool>> option(&group, QStringLiteral("topRuler"), BaseType<bool>(true));
    session::ViewOptions::LeafOption<datatype::Index> index(&group, QStringLiteral("frameStart"));
    // The argument makes no difference: null and a sibling option give the same answer.
    EXPECT_TRUE(option.isApplicable(nullptr));
    EXPECT_TRUE(option.isApplicable(&index));
    EXPECT_EQ(option.typeString(), QStringLiteral("LeafOption:Input:bool"));
    EXPECT_TRUE(index.typeString().endsWith(QStringLiteral("unsigned int")));
    // Locking the parent leaves the option enabled, as it goes by its own flag. Clearing that flag
    // below turns off applicability, editing and visibility together.
    group.setLockState(param::Param::LOCKED);
    EXPECT_TRUE(option.isUiEnabled());
    option.setEnabled(false);
    EXPECT_FALSE(option.isApplicable());
    EXPECT_FALSE(option.isUiEnabled());
    EXPECT_FALSE(option.isShown());
    // Changing the flag also marks the option as affected in the open transaction, though its
    // value is untouched.
    EXPECT_TRUE(Transaction::isAffected(&option));
}

TEST(DatafeedLock, CountsNestedUsersAndReportsALockTakenInsideATransaction)
{
    session::DatafeedRecord record;
    int violations = 0;
    // The handler is shared by all lockers and captures a local by reference, so the previous one
    // has to be put back before this test returns.
    const auto previous = session::DatafeedMutexLocker::setViolationHandler([&] { ++violations; });
    {
        // Held by pointer so that it can be released in mid-scope, while the other thread is still
        // waiting.
        auto outer = std::make_unique<session::DatafeedMutexLocker>(&record);
        {
            // The same thread may lock again without blocking; each locker adds one user and takes
            // it away when it goes.
            session::DatafeedMutexLocker inner(&record);
            EXPECT_EQ(record.userCount, 2);
        }
        EXPECT_EQ(record.userCount, 1);
        // Another thread cannot take the record while the outermost locker
        // holds it, and takes it once that goes.
        bool taken = true;
        // taken starts as true, so the check fails unless the probe really ran and was refused.
        // The join comes before the read, so the plain bool is enough.
        std::thread probe([&] {
            taken = record.mutex.try_lock();
            if (taken)
                record.mutex.unlock();
        });
        probe.join();
        EXPECT_FALSE(taken);
        std::atomic<bool> entered {false};
        std::thread other([&] {
            session::DatafeedMutexLocker locker(&record);
            entered = true;
        });
        // Holds whether or not the thread has started yet: it can't get past its locker while
        // outer lives. The user count stays 1, as a waiting thread isn't counted.
        EXPECT_FALSE(entered.load());
        EXPECT_EQ(record.userCount, 1);
        // The release has to precede the join; the other way round, this thread would wait for one
        // that waits for its lock.
        outer.reset();
        other.join();
        EXPECT_TRUE(entered.load());
    }
    EXPECT_EQ(record.userCount, 0);
    EXPECT_EQ(violations, 0);
    {
        // Here the transaction is opened before the lock, the order that gets reported. Two
        // lockers raise the count only from 0 to 1, because the nested one reports nothing.
        param::Transaction guard;
        session::DatafeedMutexLocker outer(&record);
        session::DatafeedMutexLocker inner(&record);
    }
    EXPECT_EQ(violations, 1);
    session::DatafeedMutexLocker::setViolationHandler(previous);
}

} // namespace
} // namespace sessiontest
