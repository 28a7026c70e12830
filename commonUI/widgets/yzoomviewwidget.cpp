#include "commonUI/widgets/yzoomviewwidget.h"

#include "commonUI/guardedcall.h"

#include "config/file.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/options/options2d.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"

#include <algorithm>
#include <cmath>

using zel::param::Transaction;
using zel::session::ViewOptions2dData;

YZoomViewWidget::YZoomViewWidget(QWidget* parent)
    : YCumulWidget(parent)
{
    connect(this, &YCumulWidget::insideRectChanged, this, &YZoomViewWidget::slotRangeChanged, Qt::DirectConnection);
}

YZoomViewWidget::~YZoomViewWidget() = default;

zel::session::View2dData* YZoomViewWidget::boundView() const
{
    zel::param::System* system = zel::param::System::instance();
    if (!system || mFileId.isEmpty() || mViewId.isEmpty())
        return nullptr;
    try {
        auto* file = dynamic_cast<zel::config::File*>((*system->files())[mFileId]);
        if (!file)
            return nullptr;
        auto* views = static_cast<zel::session::Session*>(file->session())->views();
        return dynamic_cast<zel::session::View2dData*>((*views)[mViewId]);
    } catch (const zel::param::ChildNotFoundException&) {
        return nullptr;
    }
}

void YZoomViewWidget::setView(const QString& fileId, const QString& viewId)
{
    mFileId = fileId;
    mViewId = viewId;
    {
        Transaction guard;
        if (zel::session::View2dData* view = boundView()) {
            view->options()->frameStart()->connectAffectedTo(this, SLOT(slotParamSysChanged()));
            view->options()->frameRange()->connectAffectedTo(this, SLOT(slotParamSysChanged()));
        }
    }
    slotParamSysChanged();
}

void YZoomViewWidget::slotParamSysChanged()
{
    commonui::guardedCall("YZoomViewWidget::slotParamSysChanged", [this] {
        int start = 0;
        int range = 0;
        int maximum = 0;
        {
            Transaction guard;
            zel::session::View2dData* view = boundView();
            if (!view)
                return;
            ViewOptions2dData* o = view->options();
            start = int(o->frameStart()->value().value());
            range = int(o->frameRange()->value().value());
            maximum = int(o->frameRange()->max().value()) + start;
        }
        setMaximum(maximum);
        setRectInterval(start, start + range);
    });
}

void YZoomViewWidget::slotRangeChanged(int start, int end)
{
    commonui::guardedCall("YZoomViewWidget::slotRangeChanged", [&] {
        if (maximum() <= 0)
            return;
        {
            Transaction guard;
            zel::session::View2dData* view = boundView();
            if (!view)
                return;
            ViewOptions2dData* o = view->options();
            const int newRange = end - start;
            const int currentRange = int(o->frameRange()->value().value());
            double zoom = o->zoom()->value().value();
            if (newRange != currentRange) {
                zoom = 1.0 / (double(newRange) / maximum()) * 100.0;
                if (zoom > o->zoom()->max().value()) {
                    // The range cannot shrink further: the strip stays where it is.
                    start = int(o->frameStart()->value().value());
                    zoom = o->zoom()->max().value();
                } else if (zoom < o->zoom()->min().value()) {
                    zoom = o->zoom()->min().value();
                }
            }
            // A body dragged past an end would write a start outside the
            // file (negative into an unsigned leaf): keep it inside, so the
            // user gets the start he dragged to.
            start = std::clamp(start, 0, std::max(0, maximum() - newRange));
            o->frameStart()->setValue(zel::datatype::Index(unsigned(start)));
            o->zoom()->setValue(zel::datatype::Percent(zoom));
            // A change the validation refuses is rolled back here, and the
            // strip snaps back to what the leaves hold.
            Transaction::finish();
        }
        slotParamSysChanged();
    });
}
