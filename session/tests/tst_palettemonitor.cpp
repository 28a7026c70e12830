// The palette monitor without a widget application (a headless tool, a
// service): it shows nothing, takes every question as answered No and so
// changes no other view.
#include "sessionfixture.h"

#include "session/views/options/options2d.h"
#include "session/views/palettemonitor.h"
#include "session/views/registerviewclasses.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"

#include "config/prefs.h"
#include "ylib/colorpalette.h"

#include <QApplication>

namespace sessiontest {
namespace {

using Text = BaseType<QString>;

using HeadlessMonitor = SessionFixture;

TEST_F(HeadlessMonitor, AsksNothingAndChangesNoOtherView)
{
    // The cast gives null for a plain QCoreApplication. With a widget application the monitor
    // could ask, so the test stops here.
    ASSERT_EQ(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    session::registerViewClasses();
    // The palette table is global; this copy is put back at the end so that other tests don't see
    // the three entries.
    const auto savedPalettes = gui::colorPalettes;
    for (const char* name : {"Rainbow", "Grayscale", "TOFD"})
        gui::colorPalettes.insert(QString::fromLatin1(name), ::ColorPalette());
    // An empty hook means no prepared answer can stand in for the headless one.
    session::PaletteMonitor::setAnswerHook({});
    config::File* file = openFile(QStringLiteral("weld"));
    QList<session::View2dData*> views;
    {
        // Both views get Rainbow before they are watched, so this first setting isn't a change the
        // monitor sees.
        Transaction guard;
        for (int i = 0; i < 2; ++i) {
            views << static_cast<session::View2dData*>(
                sessionOf(file)->views()->addChild(QStringLiteral("session::View2dData")));
            views.last()->options()->palette()->setValue(Text(QStringLiteral("Rainbow")));
        }
    }
    for (session::View2dData* view : views)
        session::PaletteMonitor::watchPalette(view);
    {
        Transaction guard;
        views.first()->options()->palette()->setValue(Text(QStringLiteral("TOFD")));
    }
    auto* prefs = static_cast<config::Prefs*>(param::System::instance()->prefs());
    {
        Transaction guard;
        prefs->defaultPalette.setValue(Text(QStringLiteral("Grayscale")));
    }
    // Lets queued reactions run, including ones queued by an earlier round; without it the checks
    // could pass before the monitor had acted.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    {
        Transaction guard;
        // Each edit stays where it was made: TOFD in the first view, Grayscale in the preferences,
        // and the second view keeps Rainbow.
        EXPECT_EQ(views.first()->options()->palette()->value().value(), QStringLiteral("TOFD"));
        EXPECT_EQ(views.last()->options()->palette()->value().value(), QStringLiteral("Rainbow"));
        EXPECT_EQ(prefs->defaultPalette.value().value(), QStringLiteral("Grayscale"));
    }
    session::PaletteMonitor::destroy();
    gui::colorPalettes = savedPalettes;
}

} // namespace
} // namespace sessiontest
