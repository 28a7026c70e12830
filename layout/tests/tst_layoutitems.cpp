// The layout item base, its container and the two class-name factories.
#include "layoutitemtestsupport.h"

#include "config/tests/filefixture.h"

#include "paramsys/prefs.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

using namespace itemtest;

namespace {

using zel::param::Transaction;

// What tells the frame palettes apart: the frame line and the background.
QString frameColours(const QPalette& palette)
{
    // Both colours come from the Active group, whether or not the widget has the focus, and are
    // joined by a space into one comparable text.
    return palette.color(QPalette::Active, QPalette::WindowText).name() + QLatin1Char(' ') +
        palette.color(QPalette::Active, QPalette::Window).name();
}

// A single arg() call fills all the places, because they share the number 1. The container factory
// is expected to give this same text, with the name of the item factory in it.
const QString noSuchClass = QStringLiteral(
    "LayoutItemFactory::createLayoutItem(class: %1) no such class \"%1\"\nERROR: Make sure class %1 is registered "
    "with the layout item factory during your module init (ex: Layout::Init())");

TEST(LayoutFactories, InitRegisterAndCreate)
{
    zel::gui::initUiPalettes();
    // Without Init, and twice: nothing happens.
    LayoutItemFactory::DeInit();
    LayoutItemFactory::DeInit();
    LayoutItemFactory::Init();
    // messageOf() stores the severity of the reported error here. The variable is reused, so each
    // check must follow its own call: a second Init() gives 5, a name registered twice gives 3.
    int severity = 0;
    EXPECT_TRUE(messageOf([] { LayoutItemFactory::Init(); }, &severity)
                    .startsWith(QStringLiteral("LayoutItemFactory::Init() error: already initialized.")));
    EXPECT_EQ(severity, 5);
    LayoutItemFactory::DeInit();
    EXPECT_NO_THROW(LayoutItemFactory::Init());

    LayoutItemFactory::Register<ColourItem>(QStringLiteral("ColourItem"));
    // The message quotes the name being registered, not the C++ class offered for it.
    EXPECT_EQ(messageOf([] { LayoutItemFactory::Register<FailingItem>(QStringLiteral("ColourItem")); }, &severity),
        QStringLiteral("LayoutItemFactory::Register<ColourItem>(), class name already registered."));
    EXPECT_EQ(severity, 3);
    LayoutItem* item = LayoutItemFactory::createLayoutItem(QStringLiteral("ColourItem"));
    // The first creator stays.
    EXPECT_EQ(item->layoutClassName(), QStringLiteral("ColourItem"));
    // The new item has no parent that would delete it, so the caller has to.
    EXPECT_EQ(item->parent(), nullptr);
    delete item;

    LayoutContainerFactory::DeInit();
    LayoutContainerFactory::Init();
    LayoutContainerFactory::Register<LayoutContainer>(QStringLiteral("LayoutContainer"));
    EXPECT_EQ(messageOf([] { LayoutContainerFactory::Register<LayoutContainer>(QStringLiteral("LayoutContainer")); }),
        QStringLiteral("LayoutContainerFactory::Register<LayoutContainer>(), class name already registered."));
    LayoutContainer* container = LayoutContainerFactory::createLayoutItem(QStringLiteral("LayoutContainer"));
    EXPECT_TRUE(container->isContainer());
    delete container;

    struct Case
    {
        const char* name;
        bool containers;
    };
    // The name colouritem differs from a registered one by case alone, so names must match
    // exactly. The last two names are registered, but each with the other factory: the two
    // registries are separate.
    const Case cases[] = { { "Unknown", false }, { "colouritem", false }, { "LayoutContainer", false },
        { "ColourItem", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString message = messageOf(
            [&] {
                // The deletes matter only if a call does return an object; on null they do
                // nothing.
                if (c.containers)
                    delete LayoutContainerFactory::createLayoutItem(name);
                else
                    delete LayoutItemFactory::createLayoutItem(name);
            },
            &severity);
        EXPECT_TRUE(message.startsWith(noSuchClass.arg(name))) << message.toStdString();
        EXPECT_EQ(severity, 5);
    }
    // The factories are reached through static calls, so the registrations would otherwise outlast
    // this test.
    LayoutItemFactory::DeInit();
    LayoutContainerFactory::DeInit();
}

class LayoutItems : public filetest::FileFixture
{
protected:
    void SetUp() override
    {
        filetest::FileFixture::SetUp();
        zel::gui::initUiPalettes();
        // QSignalSpy can record the argument of signalFocusIn only if its pointer type is known to
        // the meta-object system.
        qRegisterMetaType<LayoutItem*>();
    }
    // The inner block ends the transaction before the events are processed. Callers compare
    // palettes straight after this call, so the items must have followed the change by the time it
    // returns.
    static void setUiPalette(int value)
    {
        {
            Transaction guard;
            zel::param::Prefs::systemPrefs()->uiPalette().setValue(zel::enums::Prefs::UIPalette::E(value));
        }
        QCoreApplication::processEvents();
    }
};

TEST_F(LayoutItems, NewItemAndBaseRecords)
{
    ColourItem item;
    LayoutItem plain;
    EXPECT_EQ(plain.layoutClassName(), QStringLiteral("LayoutItem"));
    EXPECT_EQ(plain.containerClassName(), QStringLiteral("LayoutContainer"));
    EXPECT_EQ(plain.subType(), -1);
    EXPECT_EQ(plain.viewNumber(), 0);
    EXPECT_FALSE(plain.isContainer());
    EXPECT_FALSE(plain.isCurrent());
    EXPECT_EQ(plain.extractedViewCount(), 0);
    EXPECT_TRUE(plain.confirmClose());
    EXPECT_EQ(frameColours(plain.palette()), frameColours(zel::gui::uiPaletteNormal));

    // scanId, noDataCursor and options start with values other than those a plain item saves, so a
    // field left unwritten would show: scanId goes from 3 to -1, noDataCursor from false to true,
    // options from a document to null. The uuid is not the item's to write and stays 41.
    StViewInfo view;
    view.subType = 7;
    view.scanId = 3;
    view.noDataCursor = false;
    view.uuid = 41;
    view.options.setContent(QStringLiteral("<options/>"));
    // The name given here must no longer be in cursorId() after the load.
    plain.slotCursorGotFocus(QStringLiteral("gate"));
    StLayoutContext context;
    context.fileName = QStringLiteral("ignored");
    plain.loadViewInfo(&view, context);
    EXPECT_TRUE(plain.cursorId().isEmpty());
    EXPECT_EQ(plain.subType(), 7);
    plain.saveViewInfo(&view);
    EXPECT_EQ(view.scanId, -1);
    EXPECT_EQ(view.className, QStringLiteral("LayoutItem"));
    EXPECT_EQ(view.subType, 7);
    EXPECT_TRUE(view.noDataCursor);
    EXPECT_TRUE(view.options.isNull());
    EXPECT_EQ(view.uuid, 41);

    // The override never reaches the tree; without it a missing file throws.
    item.setTitle(QStringLiteral("Mine"));
    EXPECT_EQ(item.title(), QStringLiteral("Mine"));
    EXPECT_THROW(plain.title(), zel::Exception);
}

TEST_F(LayoutItems, ActivationSignalsAndPalettes)
{
    struct Case
    {
        int preference;
        const QPalette* active;
        const QPalette* normal;
    };
    // Preference 0 goes with the normal pair of palettes, 1 with the high-contrast pair.
    const Case cases[] = { { 0, &zel::gui::uiPaletteNormalFocus, &zel::gui::uiPaletteNormal },
        { 1, &zel::gui::uiPaletteHighContrastFocus, &zel::gui::uiPaletteHighContrast } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference);
        // If the focused and the unfocused palette agreed in both colours, the comparisons below
        // would pass whatever the item did.
        ASSERT_NE(frameColours(*c.active), frameColours(*c.normal));
        // The preference is set before the item exists, so the first comparison covers the palette
        // a new item starts with.
        setUiPalette(c.preference);
        LayoutItem item;
        EXPECT_EQ(frameColours(item.palette()), frameColours(*c.normal));
        // Both handlers write to this one list, which shows that the focus signal comes before the
        // cursor signal. Two separate spies would give counts but not the order.
        QStringList order;
        QObject::connect(&item, &LayoutItem::signalFocusIn, [&](LayoutItem* i) {
            order << (i == &item ? QStringLiteral("in") : QStringLiteral("in:other"));
        });
        QObject::connect(&item, &LayoutItem::signalCursorGotFocus, [&](const QString& name) {
            order << QStringLiteral("cursor '%1'").arg(name);
        });
        item.activate();
        EXPECT_EQ(order, (QStringList { "in", "cursor ''" }));
        EXPECT_EQ(frameColours(item.palette()), frameColours(*c.active));
        QSignalSpy out(&item, &LayoutItem::signalFocusOut);
        item.deactivate();
        EXPECT_EQ(out.count(), 1);
        EXPECT_EQ(frameColours(item.palette()), frameColours(*c.normal));
    }
    // A change of preference leaves an active item on the new normal palette.
    setUiPalette(0);
    LayoutItem item;
    item.activate();
    // The loop above ended on preference 1; going back to 0 first makes this call a real change.
    setUiPalette(1);
    EXPECT_EQ(frameColours(item.palette()), frameColours(zel::gui::uiPaletteHighContrast));
}

TEST_F(LayoutItems, EventFilterNeverSwallows)
{
    LayoutItem item;
    QWidget* child = new QWidget(&item);
    child->installEventFilter(&item);
    QSignalSpy in(&item, &LayoutItem::signalFocusIn);
    QSignalSpy out(&item, &LayoutItem::signalFocusOut);
    struct Case
    {
        QEvent::Type type;
        int in;
        int out;
    };
    // The numbers are signals per event: either mouse press reports focus in once, the loss of
    // focus reports focus out once, and a key press reports nothing.
    const Case cases[] = { { QEvent::MouseButtonPress, 1, 0 }, { QEvent::MouseButtonDblClick, 1, 0 },
        { QEvent::FocusOut, 0, 1 }, { QEvent::KeyPress, 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        in.clear();
        out.clear();
        QEvent* event = nullptr;
        // The filter gets an event of the class that fits the type, in case it casts. The key
        // press is a bare QEvent, so a filter that begins to read key data needs a real QKeyEvent
        // here.
        if (c.type == QEvent::MouseButtonPress || c.type == QEvent::MouseButtonDblClick)
            event = new QMouseEvent(c.type, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        else if (c.type == QEvent::FocusOut)
            event = new QFocusEvent(c.type);
        else
            event = new QEvent(c.type);
        // The direct call makes the return value visible. False lets the event go on to the child.
        EXPECT_FALSE(item.eventFilter(child, event));
        EXPECT_EQ(in.count(), c.in);
        EXPECT_EQ(out.count(), c.out);
        // After a direct call no event loop takes over the event, so it is deleted here.
        delete event;
    }
}

TEST_F(LayoutItems, ContainerForwardsAndRelays)
{
    LayoutContainer container;
    EXPECT_TRUE(container.isContainer());
    EXPECT_TRUE(container.viewId().isEmpty());
    EXPECT_TRUE(container.fileId().isEmpty());
    EXPECT_TRUE(container.cursorId().isEmpty());
    EXPECT_EQ(container.extractedViewCount(), 0);
    EXPECT_TRUE(container.confirmClose());
    // With no item inside, saving has nothing to write, and className stays empty.
    StViewInfo view;
    view.subType = 5;
    container.loadViewInfo(&view, StLayoutContext());
    container.saveViewInfo(&view);
    EXPECT_TRUE(view.className.isEmpty());

    // A QPointer turns null when its object is deleted. No events run between setItem() and the
    // check below, so the container must delete the old item at once and not through
    // deleteLater().
    QPointer<ColourItem> first = new ColourItem;
    container.setItem(first);
    EXPECT_EQ(first->parent(), &container);
    // The container owns the item from setItem() on. This plain pointer must not be used after
    // setItem(nullptr) further down.
    auto* second = new ColourItem;
    container.setItem(second);
    EXPECT_TRUE(first.isNull());
    container.loadViewInfo(&view, StLayoutContext());
    EXPECT_EQ(second->subType(), 5);
    container.setCurrent(true);
    EXPECT_TRUE(container.isCurrent());
    EXPECT_TRUE(second->isCurrent());

    // The item's signals come out of the container under its own identity.
    QSignalSpy in(&container, &LayoutItem::signalFocusIn);
    QSignalSpy cursor(&container, &LayoutItem::signalCursorGotFocus);
    QSignalSpy minMax(&container, &LayoutItem::signalMinMaxEvent);
    QSignalSpy close(&container, &LayoutItem::signalCloseEvent);
    // One activation of the item leads to a single focus signal from the container but to two
    // cursor signals.
    second->activate();
    ASSERT_EQ(in.count(), 1);
    EXPECT_EQ(in[0][0].value<LayoutItem*>(), &container);
    EXPECT_EQ(frameColours(container.palette()), frameColours(zel::gui::uiPaletteNormalFocus));
    EXPECT_EQ(cursor.count(), 2);
    second->slotCursorGotFocus(QStringLiteral("gate"));
    EXPECT_EQ(cursor.last()[0].toString(), QStringLiteral("gate"));
    emit second->signalMinMaxEvent();
    EXPECT_EQ(minMax.count(), 1);
    // The item's own argument must come through as true, while slotCloseEvent() of the container
    // sends false.
    emit second->signalCloseEvent(true);
    container.slotCloseEvent();
    ASSERT_EQ(close.count(), 2);
    EXPECT_TRUE(close[0][0].toBool());
    EXPECT_FALSE(close[1][0].toBool());

    QPointer<ColourItem> last = second;
    container.setItem(nullptr);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(container.item(), nullptr);
}

TEST_F(LayoutItems, ContainerPictureShowsTheItemsOwnPicture)
{
    LayoutContainer container;
    container.setItem(new OwnPictureItem);
    container.resize(100, 80);
    // The item gets its place inside the container only once this is shown and the events are
    // processed; the geometry read below depends on it.
    container.show();
    QCoreApplication::processEvents();
    const QRect place = container.item()->geometry();
    ASSERT_TRUE(place.width() > 0 && place.height() > 0);
    const QImage picture = container.getPicture().toImage();
    // With the picture as large as the widget, widget coordinates serve directly as pixel
    // positions.
    ASSERT_EQ(picture.size(), QSize(100, 80));
    EXPECT_EQ(picture.pixelColor(place.center()), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(place.topLeft()), QColor(Qt::red));
    // The item's picture must not fill the whole container: the outer corner keeps another colour.
    EXPECT_NE(picture.pixelColor(0, 0), QColor(Qt::red));
}

} // namespace
