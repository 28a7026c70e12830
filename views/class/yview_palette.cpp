// The view's palette: the colour table made from the options' palette and
// thresholds.
#include "views/class/yview.h"

#include "views/class/yviewvalues.h"
#include "session/views/options/options2d.h"
#include "views/draw/colorstages.h"
#include "views/draw/ydraw2d.h"
#include "views/process/limitsprocess.h"

#include "enums/catalogue.h"
#include "paramsys/breaker.h"
#include "paramsys/transaction.h"
#include "session/session.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"
#include "ylib/colorpalette.h"
#include "ylib/gradientstops.h"
#include "ylib/logexceptions.h"
#include "ylib/logger.h"

#include <QLinearGradient>
#include <QPainter>

using zel::param::Param;
using zel::param::Transaction;
using zel::session::DatafeedMutexLocker;
using namespace yviewvalues;

// Reads the options and rebuilds the palette, then refreshes the data as a separate guarded step.
// The returns in the first step leave just its lambda, so the refresh follows even when the
// palette was kept.
void YView::updatePalette()
{
    zel::logger::logExceptions(QStringLiteral("YView::updatePalette"), [this] {
        DatafeedMutexLocker lock(this);
        QString name;
        // The range stays 200 outside amplitude mode, which makes the offset in setPalette() zero.
        double low = 0.0, high = 100.0, range = 200.0;
        try {
            Transaction guard;
            mWatch.palette()->setValue(false);
            auto* entry = dynamic_cast<zel::session::View2dData*>((*session()->views())[mViewName]);
            if (!entry)
                return;
            const zel::session::ViewOptions2dData* o = entry->options();
            name = valueOf(o->palette()).toString();
            low = numberOf(o->lowThreshold());
            high = numberOf(o->highThreshold());
            // Amplitude mode spans the A-scan display range of the
            // preferences (100, 150 or 200 % of full screen height).
            if (intOf(o->depthPathMode()) == zel::enums::viewoptions::DepthAmplitude::AmplitudeMode)
                range = aScanPercentFsh();
        } catch (const zel::Exception& e) {
            // A view whose entry is gone keeps the palette it has.
            zel::logger::error(QStringLiteral("Failed to update the palette: %1").arg(e.message()));
            return;
        }
        // Called after the transaction has closed, with values copied out of it. The datafeed lock
        // is still held and setPalette() takes it again, so it must allow nesting on one thread.
        setPalette(name, low, high, range);
    });
    zel::logger::logExceptions(QStringLiteral("YView::updatePalette"), [this] { refreshData(); });
}

void YView::setPalette(const QString& name, double low, double high, double displayRange)
{
    DatafeedMutexLocker lock(this);
    auto found = zel::gui::colorPalettes.constFind(name);
    if (found == zel::gui::colorPalettes.constEnd()) {
        // No name is the options' default, which is the Rainbow palette.
        if (!name.isEmpty())
            zel::logger::error(QStringLiteral("palette \"%1\" does not exist, reverting to Rainbow palette").arg(name));
        found = zel::gui::colorPalettes.constFind(QStringLiteral("Rainbow"));
        if (found == zel::gui::colorPalettes.constEnd())
            return;
    }
    const ColorPalette& palette = found.value();
    const bool mirrored = mScan.rectification() != 0 || mData.depthMode();
    // Thresholds are in percent on a scale of 200. With low 0, high 100 and a display range of
    // 100, the offset is 0.25 and the stops lie between 0.25 and 0.75. With a range of 200 they
    // lie between 0 and 0.5. Mirrored stops take no offset.
    const double offset = mirrored ? 0.0 : (200.0 - displayRange) / 400.0;
    mData.setPalette(palette.name, low, high,
        zel::gui::rescaleGradientStops(palette.stops, low / 200.0 + offset, high / 200.0 + offset, mirrored));
    const int n = 8189;
    QImage ramp(n + 1, 1, QImage::Format_RGB32);
    {
        // The gradient ends at 8184 and the pad spread fills the pixels after it with the last
        // stop's colour. The block ends the painter before the pixels are read.
        QLinearGradient gradient(0, 0, n - 5, 0);
        gradient.setStops(mData.paletteStops());
        gradient.setSpread(QGradient::PadSpread);
        QPainter p(&ramp);
        p.fillRect(ramp.rect(), gradient);
    }
    // The ramp has 8190 pixels and the table 8193 entries, three more than the loop fills.
    QVector<QRgb> table(ramp.width() + 3);
    for (int k = 0; k <= n; ++k)
        table[k] = ramp.pixel(k, 0);
    // No amplitude may share the no-data colour, or a coverage gap would
    // read as an indication.
    table[kNoDataColorIndex] = distinctNoDataColor(table, palette.noDataColor.rgb());
    table[kNoInterfaceColorIndex] = palette.noIftColor.rgb();
    table[kFilteredColorIndex] = palette.filteredColor.rgb();
    mData.setColorTable(table);
    // The drawer may not exist yet; the colour table is stored in either case.
    if (mData.drawer())
        y2dSetBackgroundColor(mData.drawer(), emptyAreaColor());
}
