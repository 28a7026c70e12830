/*
 * Turns parameter changes into repaints of a VTK scene inside a Qt widget. connetToConfig() wires
 * parameters to the refresh slots; a slot only sets a flag and calls update(), and paintGL() later
 * runs the virtual paint(), where a subclass rebuilds what the flags ask for. Qt's paint shows the
 * last rendered frame, so paintGL() queues a render after a paint that changed something. The
 * legend takes its own path: a Qt widget is drawn into an image, copied to VTK pixels and shown by
 * a 2D actor. The pinching flag, shared by gestures and outside callers, makes event() swallow
 * mouse input.
 */
#include "i3d/box3d.h"

#include "config/config.h"
#include "config/geometry/part.h"
#include "config/geometry/probelist.h"
#include "config/geometry/weld.h"
#include "config/geometry/weldshape.h"
#include "dorvutils/catchall.h"
#include "dorvutils/exception.h"
#include "config/inspection/encoder.h"
#include "config/inspection/encoderdistance.h"
#include "config/inspection/encoderstart.h"
#include "config/inspection/encodersconfig.h"
#include "config/scans/scanlist.h"
#include "enums/catalogue.h"
#include "i3d/legendbox.h"
#include "i3d/sceneconfig.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/param.h"
#include "paramsys/paramlist.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QEvent>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QPixmap>
#include <QTimer>

#include <vtkActor2D.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkImageData.h>
#include <vtkImageMapper.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRendererCollection.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>
#include <vtkWindowToImageFilter.h>

#include <cstring>

namespace zel::i3d {

using param::Param;
using param::Transaction;

struct Box3d::Private
{
    QString fileName;
    bool connected = false;
    bool darkLegendText = false;
    bool probesRequested = false;
    bool partRequested = false;
    bool legendRequested = false;
    bool pinching = false;
    // Set while a paint runs: the paint in progress shows every change, so
    // update() from inside it schedules nothing.
    bool painting = false;
    // A scene change asked for the paint: the paint itself only blits the
    // frame VTK rendered last, so a render follows it.
    bool renderWanted = false;
    // Created without a parent widget, so Qt does not delete it; the destructor below does.
    LegendBox* legend = new LegendBox(nullptr);
    QImage legendImage;
    vtkSmartPointer<vtkActor2D> legendActor = vtkSmartPointer<vtkActor2D>::New();
    vtkSmartPointer<vtkImageMapper> legendMapper = vtkSmartPointer<vtkImageMapper>::New();
    // The legend image as VTK pixels. VTK's own QImage source frees its
    // previous buffer with the wrong deallocator when the image changes.
    vtkSmartPointer<vtkImageData> legendData;

    ~Private() { delete legend; }
};

Box3d::Box3d(QWidget* parent) : QVTKOpenGLNativeWidget(parent), d(new Private)
{
    setRenderWindow(vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New());
    // Window 255 around level 127.5 maps the bytes unchanged: 0 stays 0 and 255 stays 255, so the
    // legend keeps its colours.
    d->legendMapper->SetColorWindow(255);
    d->legendMapper->SetColorLevel(127.5);
    d->legendActor->SetMapper(d->legendMapper);
    // Nothing to draw until the first legend image exists.
    d->legendActor->SetVisibility(false);
    // Qt sends QEvent::Gesture to event() only for gestures grabbed here.
    grabGesture(Qt::PinchGesture);
}

Box3d::~Box3d()
{
    disconnect();
}

// The base has no camera to move, so these three do nothing. applyPinch() calls zoom() virtually
// and so reaches a subclass's version.
void Box3d::zoom(double) {}

void Box3d::moveHorizontal(double, bool) {}

void Box3d::moveVertical(double, bool) {}

void Box3d::refreshView()
{
    applyTransformation();
}

// The pointer cast gives null for an exception of another type, which then falls back to what(),
// read in the local 8-bit encoding.
void Box3d::logFailure(const char* operation, const std::exception& e)
{
    const auto* z = dynamic_cast<const Exception*>(&e);
    logFailure(operation, z ? z->message() : QString::fromLocal8Bit(e.what()));
}

void Box3d::logFailure(const char* operation, const QString& message)
{
    logger::error(QStringLiteral("Box3d::") + QLatin1String(operation) + QStringLiteral(" failed... ") + message);
}

// The connected flag is set as the last step, so an exception on the way leaves it false and a
// later call tries again. Until then fileName() answers with an empty string, although the name is
// already stored.
void Box3d::connetToConfig(const QString& fileName)
{
    if (d->connected)
        return;
    d->fileName = fileName;
    try {
        Transaction guard(true);
        if (!param::System::instance())
            throw Exception(QStringLiteral("no parameter root"), Exception::Severity(4));
        config::Config* config = sceneConfig(fileName);
        config::Part* part = config->part();
        config::EncodersConfig* encoders = config->encoders();
        const char* partSlot = SLOT(refreshPart());
        const char* probes = SLOT(refreshProbes());
        // One row for each parameter and slot pair. The thickness has two rows because a change of
        // it asks for a new part and for new probes.
        const struct {
            Param* param;
            const char* slot;
        } table[] = {
            {encoders, SLOT(refreshScanPlan())},
            {config->probes(), probes},
            {config->scans(), probes},
            {part->thickness(), partSlot},
            {part->thickness(), probes},
            {part->haz(), partSlot},
            {part->weldHolder(), partSlot},
            {part->geometry(), partSlot},
            {part->radius(), partSlot},
            {encoders->scanAxis()->start(), partSlot},
            {encoders->scanAxis()->distance(), partSlot},
            {encoders->indexAxis()->start(), partSlot},
            {encoders->indexAxis()->distance(), partSlot},
        };
        // The scan plan's slot belongs to the subclasses; a box without it
        // (the base, in tests) skips that row.
        const bool hasScanPlan = metaObject()->indexOfSlot("refreshScanPlan()") >= 0;
        for (const auto& row : table) {
            // Compares pointers, not text: only the first row holds this pointer, so only the scan
            // plan row can be skipped.
            if (row.slot == table[0].slot && !hasScanPlan)
                continue;
            row.param->connectAffectedTo(this, row.slot);
        }
        unitSystemPreference()->connectAffectedTo(this, SLOT(refreshLegend()));
        d->connected = true;
    } catch (...) {
        // Must be called inside the handler, while the caught exception is still the current one.
        zel::reportCaught([&](const QString& message) {
            logFailure("connetToConfig", message);
        });
    }
}

// Adds the units entry and redraws the image. It does not clear the legend, so an override clears
// it and adds its own entries before calling this. Without a parameter root, or when reading the
// preference throws an Exception, the units are millimetres.
void Box3d::doRefreshLegend()
{
    bool imperial = false;
    {
        // The inner block ends the transaction before any widget drawing starts.
        Transaction guard(true);
        if (param::System::instance()) {
            try {
                imperial = unitSystemPreference()->variantValue().toInt() == enums::Prefs::UnitSystem::Imperial;
            } catch (const Exception& e) {
                logFailure("doRefreshLegend", e);
            }
        }
    }
    // Source texts: the legend translates them in its own context.
    static const char* const units[] = {QT_TRANSLATE_NOOP("InspectionBox", "Units:mm"),
                                        QT_TRANSLATE_NOOP("InspectionBox", "Units:in")};
    d->legend->addEntry(QString::fromLatin1(units[imperial ? 1 : 0]), QString());
    renderLegendImage();
}

// Only drops the request. An override calls this first, so that a request raised during its own
// rebuild sets the flag again and is still seen by paintGL().
void Box3d::doRefreshProbes()
{
    d->probesRequested = false;
}

void Box3d::doRefreshPart()
{
    d->partRequested = false;
}

// Connects the current weld's parameters to refreshPart(); a part rebuild calls it, because
// another weld type has other outline parameters. A type of None has no outline, so only the
// direction is connected. It returns quietly when the file is no longer in the list, and logs a
// shape that turns out empty.
void Box3d::refreshWeldConnection()
{
    Transaction guard(true);
    auto* files = param::System::instance() ? dynamic_cast<param::ParamList*>(param::System::instance()->files())
                                            : nullptr;
    if (!files || !files->hasChild(d->fileName))
        return;
    config::Weld* weld = scenePart(d->fileName)->weld();
    const int type = weld->classType();
    const char* slot = SLOT(refreshPart());
    if (type == enums::Weld::Type::None) {
        weld->direction()->connectAffectedTo(this, slot);
        return;
    }
    const config::WeldShape shape(weld);
    if (shape.isEmpty()) {
        logger::error(QStringLiteral("Box3d::refreshWeldConnection failed... "));
        return;
    }
    for (Param* leaf : shape.outlineLeaves())
        leaf->connectAffectedTo(this, slot);
    weld->direction()->connectAffectedTo(this, slot);
}

// Reports every gesture event as handled, though only a pinch has an effect.
bool Box3d::gestureEvent(QGestureEvent* event)
{
    if (QGesture* pinch = event->gesture(Qt::PinchGesture))
        pinchTriggered(static_cast<QPinchGesture*>(pinch));
    return true;
}

// Reduces the Qt gesture to three plain values, so applyPinch() can be run without a gesture
// object.
void Box3d::pinchTriggered(QPinchGesture* gesture)
{
    applyPinch(gesture->changeFlags() & QPinchGesture::ScaleFactorChanged,
               gesture->property("scaleFactor").toDouble(), gesture->state() == Qt::GestureFinished);
}

// An event can carry both a scale change and the end of the gesture: it then zooms first and
// leaves the flag cleared. applyTransformation() after zoom() is what marks a render as wanted.
void Box3d::applyPinch(bool scaleChanged, double scale, bool finished)
{
    if (scaleChanged) {
        d->pinching = true;
        zoom(scale);
        applyTransformation();
    }
    if (finished)
        d->pinching = false;
}

bool Box3d::isPinching() const
{
    return d->pinching;
}

// Shares the flag with the pinch, so mouse buttons, moves and the wheel are held back in the same
// way until it is cleared. A pinch that ends in between clears it too.
void Box3d::setInteractionFlag()
{
    d->pinching = true;
}

void Box3d::clearInteractionFlag()
{
    d->pinching = false;
}

QString Box3d::fileName() const
{
    return d->connected ? d->fileName : QString();
}

bool Box3d::isConnected() const
{
    return d->connected;
}

LegendBox* Box3d::legend() const
{
    return d->legend;
}

vtkActor2D* Box3d::legendActor() const
{
    return d->legendActor;
}

bool Box3d::isLegendTextDark() const
{
    return d->darkLegendText;
}

// Only stores the choice; the image changes at the next renderLegendImage(), so a caller follows
// it with refreshLegend().
void Box3d::setLegendTextDark(bool dark)
{
    d->darkLegendText = dark;
}

bool Box3d::isProbesRefreshRequested() const
{
    return d->probesRequested;
}

bool Box3d::isPartRefreshRequested() const
{
    return d->partRequested;
}

bool Box3d::isLegendRefreshRequested() const
{
    return d->legendRequested;
}

QImage Box3d::legendImage() const
{
    return d->legendImage;
}

// Draws the legend widget off screen and hands the pixels to the VTK mapper as RGBA bytes.
// Whichever caller gets here, the result is up to date, so the legend request is dropped at the
// end.
void Box3d::renderLegendImage()
{
    // Must come before the pixmap is made, which takes its size from the widget.
    d->legend->adjustSize();
    QPixmap pixmap(d->legend->size());
    // Only the dots and texts may reach the scene.
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setBackgroundMode(Qt::TransparentMode);
        // Source mode replaces the target pixels together with their alpha instead of blending
        // into them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        d->legend->setTextDark(d->darkLegendText);
        d->legend->render(&painter, QPoint(0, 0), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // This format has 32 bits per pixel and colours not multiplied by alpha, which is what the
    // QRgb reads below rely on.
    d->legendImage = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const int w = d->legendImage.width();
    const int h = d->legendImage.height();
    auto data = vtkSmartPointer<vtkImageData>::New();
    // An empty legend still gets a valid image of 1 x 1: the loops below do not run, and memset
    // leaves that one pixel transparent.
    data->SetDimensions(qMax(w, 1), qMax(h, 1), 1);
    data->AllocateScalars(VTK_UNSIGNED_CHAR, 4);
    auto* out = static_cast<unsigned char*>(data->GetScalarPointer());
    std::memset(out, 0, size_t(qMax(w, 1)) * size_t(qMax(h, 1)) * 4);
    // VTK's rows run bottom-up.
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(d->legendImage.constScanLine(h - 1 - y));
        for (int x = 0; x < w; ++x, out += 4) {
            out[0] = uchar(qRed(line[x]));
            out[1] = uchar(qGreen(line[x]));
            out[2] = uchar(qBlue(line[x]));
            out[3] = uchar(qAlpha(line[x]));
        }
    }
    d->legendData = data;
    d->legendMapper->SetInputData(data);
    d->legendActor->SetVisibility(!d->legendImage.isNull());
    d->legendRequested = false;
}

// Puts the legend in the top right corner. The position is the actor's lower left corner, counted
// from the window's lower left: a 120 x 80 legend in an 800 x 600 window goes to (680, 520). It
// depends on both sizes, so it must be set again after either changes.
void Box3d::placeLegend(const int* windowSize)
{
    if (d->legendImage.isNull())
        return;
    d->legendActor->SetPosition(windowSize[0] - d->legendImage.width(), windowSize[1] - d->legendImage.height());
}

// Runs the pending rebuilds through paint(), renders at once and copies the pixels. On a failure
// the caller gets the image as far as it was filled, black if nothing was copied.
QImage Box3d::grabScene()
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    try {
        d->painting = true;
        paint();
        d->painting = false;
        vtkRenderWindow* window = renderWindow();
        window->Render();
        vtkNew<vtkWindowToImageFilter> reader;
        reader->SetInput(window);
        reader->SetInputBufferTypeToRGB();
        // Reads the back buffer and does not render again, so the pixels are those of the Render()
        // call above.
        reader->ReadFrontBufferOff();
        reader->ShouldRerenderOff();
        reader->Update();
        vtkImageData* data = reader->GetOutput();
        int dims[3];
        data->GetDimensions(dims);
        auto* pixels = static_cast<unsigned char*>(data->GetScalarPointer());
        // The window's pixel size can differ from the widget's, so only the common area is copied
        // and neither buffer is overrun.
        const int w = qMin(dims[0], image.width());
        const int h = qMin(dims[1], image.height());
        // VTK's rows run bottom-up.
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(h - 1 - y));
            // The step from row to row is the full window width dims[0], not the clipped w; with
            // three bytes per pixel, row 2 of a 100 pixel wide window starts at byte 600.
            const unsigned char* src = pixels + size_t(y) * dims[0] * 3;
            for (int x = 0; x < w; ++x)
                line[x] = qRgb(src[3 * x], src[3 * x + 1], src[3 * x + 2]);
        }
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logFailure("grabScene", message);
        });
    }
    // Also reached when paint() threw; with the flag left set, applyTransformation() would ignore
    // later changes.
    d->painting = false;
    return image;
}

// The common way to ask for a repaint. Qt merges repeated update() calls, so many changes in a row
// cost one paint, and renderWanted tells that paint to queue a render.
void Box3d::applyTransformation()
{
    if (!d->painting) {
        d->renderWanted = true;
        update();
    }
}

void Box3d::paint() {}

// Only records the request, so several parameter signals before the next paint cause one rebuild.
// During a paint no update is scheduled, but the flag stays set and paintGL() looks at it
// afterwards.
void Box3d::refreshProbes()
{
    d->probesRequested = true;
    requestRepaint("refreshProbes");
}

void Box3d::refreshPart()
{
    d->partRequested = true;
    requestRepaint("refreshPart");
}

void Box3d::refreshLegend()
{
    d->legendRequested = true;
    requestRepaint("refreshLegend");
}

// The slot name is used only for the log line.
void Box3d::requestRepaint(const char* slot)
{
    // The refresh slots are reached from parameter signals: nothing may
    // leave them. The request stays for the next paint.
    try {
        applyTransformation();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logFailure(slot, message);
        });
    }
}

// Filters input before VTK's interactor sees it. The right button is tested before the pinch, so
// it goes to the parent even during one. Returning true without calling the base ends an event
// here.
bool Box3d::event(QEvent* event)
{
    try {
        switch (event->type()) {
        case QEvent::Gesture:
            return gestureEvent(static_cast<QGestureEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The parent layout item takes the right button.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                event->ignore();
                return false;
            }
            if (d->pinching)
                return true;
            break;
        case QEvent::MouseMove:
        case QEvent::Wheel:
            if (d->pinching)
                return true;
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Never to VTK, whose keys would quit, pick or reset; the layout
            // item drives the cameras.
            event->ignore();
            return false;
        default:
            break;
        }
        return QVTKOpenGLNativeWidget::event(event);
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logFailure("event", message);
        });
        return true;
    }
}

// Runs the rebuilds, shows the last frame, then decides whether another paint or a render must
// follow. For a units change, legendRequested is set, paint() clears it while redrawing the
// legend, and the queued render brings the new text to the screen.
void Box3d::paintGL()
{
    // Read before paint(), because the rebuilds clear these flags.
    const bool requested = d->partRequested || d->probesRequested || d->legendRequested || d->renderWanted;
    d->renderWanted = false;
    d->painting = true;
    try {
        paint();
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            // Keep the previous scene; the failed requests are not made again,
            // so one failure gives one line and no repaint loop.
            logFailure("paint", message);
            d->partRequested = false;
            d->probesRequested = false;
            d->legendRequested = false;
        });
    }
    QVTKOpenGLNativeWidget::paintGL();
    d->painting = false;
    // A request made during the paint (an object that found itself corrupt)
    // gets exactly one further paint.
    if (d->partRequested || d->probesRequested || d->legendRequested) {
        // The flag that led here is still set, so the next paint counts as requested and queues
        // the render itself.
        update();
    } else if (requested) {
        // The paint above only blits the frame VTK rendered last: the scene
        // changed here (a new unit in the legend, a rebuilt part, a wedge of
        // another cut angle, a new view orientation) shows on the next
        // render, which nothing else asks for until the user touches the
        // view.
        QTimer::singleShot(0, this, [this] {
            try {
                if (isVisible())
                    renderWindow()->Render();
            } catch (...) {
                zel::reportCaught([&](const QString& message) {
                    logFailure("paintGL", message);
                });
            }
        });
    }
}

// A language change makes the legend image stale, as its texts are pixels. The failure is caught
// before the base call, so the base still gets the event.
void Box3d::changeEvent(QEvent* event)
{
    try {
        if (event->type() == QEvent::LanguageChange) {
            d->legend->retranslate();
            renderLegendImage();
            applyTransformation();
        }
    } catch (...) {
        zel::reportCaught([&](const QString& message) {
            logFailure("changeEvent", message);
        });
    }
    QVTKOpenGLNativeWidget::changeEvent(event);
}

} // namespace zel::i3d
