#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class YView;
class YViewCursor;
class YViewFrame;

namespace zel {
namespace config {
class File;
}
} // namespace zel

namespace viewtest {

/// Hosts views of given classes in view frames built as the layout builds
/// them (loadViewInfo of a record of the class's view type), on an open
/// file, and grabs what they show. Drop it before the parameter system goes.
class RecordedViewHost
{
public:
    /// How the frame sees the file: analysed, live time-based or live
    /// encoded; the frame adapts the stored view type to it.
    enum class Context { Analysis, LiveTimeBased, LiveEncoded };

    RecordedViewHost();
    ~RecordedViewHost();
    RecordedViewHost(const RecordedViewHost&) = delete;
    RecordedViewHost& operator=(const RecordedViewHost&) = delete;

    /// The view type whose frame shows `className` in the context, -1 for none.
    static int viewTypeOf(const QString& className, Context context);
    /// The first context in which a frame shows `className`.
    static Context contextOf(const QString& className);

    /// A shown frame of `size` with a view of `className` on scan `scanIndex`
    /// of the file, in the first context that makes that class; null when
    /// the frame makes no view of it.
    YViewFrame* show(zel::config::File* file, const QString& className, int scanIndex = 0,
        QSize size = QSize(640, 400));
    YViewFrame* show(zel::config::File* file, const QString& className, int scanIndex, QSize size, Context context);
    /// Drops one frame (its view stops its thread first).
    void close(YViewFrame* frame);
    /// Drops every frame.
    void clear();

    /// Runs the event loop until the view has rendered `count` more times.
    static bool waitForRenders(YView* view, int count = 1, int timeoutMs = 5000);
    /// Runs `action`, then the event loop until the view has rendered once
    /// since the action began: a render that comes before the action
    /// returns counts too.
    template <class F> static bool rendersAfter(YView* view, F&& action, int timeoutMs = 5000)
    {
        const int target = renderCountOf(view) + 1;
        action();
        return waitForRenderCount(view, target, timeoutMs);
    }
    /// Runs the event loop until the view's render count reaches `target`.
    static bool waitForRenderCount(YView* view, int target, int timeoutMs = 5000);
    static int renderCountOf(YView* view);
    /// Runs the event loop until a round trip through the GUI and view
    /// threads brings no render and none came for `quietMs`.
    static void settle(YView* view, int quietMs = 150, int timeoutMs = 3000);
    /// The frame's picture once its view has settled, as RGB32.
    static QImage grab(YViewFrame* frame);
    /// The view's own widget's picture once it has settled, as RGB32.
    static QImage grabView(YViewFrame* frame);
    /// The extraction cursor the analysis puts on the view; null for none.
    static YViewCursor* extractorOf(YView* view);
    /// The frame the first point of the cursor stands on.
    static int scanFrameOf(YViewCursor* cursor);
    /// Whether the view shows its frames along one of its axes.
    static bool showsFramesAlong(YView* view);
    /// The pointer pressed at `from` over the view's cursors, moved to `to`
    /// and released there; false when the press grabbed no cursor.
    static bool drag(YView* view, const QPoint& from, const QPoint& to);
    /// Drags the cursor by its line across the view's frame axis to the
    /// other half of the view, as the pointer does; false when the press
    /// grabbed nothing.
    static bool dragAcrossFrames(YView* view, YViewCursor* cursor);
    /// Saves the picture as `name` in the folder ECHOPLAN_SCREENSHOTS names,
    /// when it is set; returns the path written, empty otherwise.
    static QString saveScreenshot(const QImage& image, const QString& name);

private:
    std::vector<std::unique_ptr<YViewFrame>> mFrames;
};

} // namespace viewtest
