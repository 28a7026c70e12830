// A 3D box that records the calls the 3D item makes, for tests without a
// display: each call as "<box>.<operation>(<arguments>)" in a shared log,
// and a scene picture of a chosen size and colour.
#pragma once

#include "model3d/layoutitemmodel3d.h"
#include "model3d/model3dbox.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

namespace model3dtest {

// One overload per argument type of the box calls, picked at compile time by rec. A string literal
// would land here, since a pointer converts to bool before it converts to QString, so pass text as
// a QString.
inline QString argText(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString argText(int v)
{
    return QString::number(v);
}
// Needed for setNbSkips: without it an unsigned value would fit bool, int and double equally well
// and the call would not compile.
inline QString argText(unsigned v)
{
    return QString::number(v);
}
inline QString argText(double v)
{
    // Six significant digits: 10.0 is logged as 10 and 1.23456789 as 1.23457.
    return QString::number(v, 'g', 6);
}
inline QString argText(const QString& v)
{
    // The quotes keep an empty name visible: a cleared selection reads setSelectedScan("", 0).
    return QLatin1Char('"') + v + QLatin1Char('"');
}
inline QString argText(const QColor& v)
{
    // Gives the form #rrggbb, so black is #000000; the alpha value is not logged.
    return v.name();
}

// Records the calls of both kinds whichever kind it was made as, so a test also sees calls that a
// real box would ignore. The log is not owned and must outlive the box.
class RecordingBox : public Model3DBox
{
public:
    RecordingBox(Kind kind, QWidget* parent, QStringList* log)
        : mName(kind == Inspection ? QStringLiteral("inspection") : QStringLiteral("measurements"))
        , mWidget(new QWidget(parent))
        , mLog(log)
    {
        // Lets a test find the widget by name among the children of its parent.
        mWidget->setObjectName(mName);
    }

    // Puts recorders into every item made while it lives.
    struct Install
    {
        explicit Install(QStringList* log, QSize sceneSize = QSize(50, 50))
        {
            // The factory is set for the class, not for one item. The log pointer is copied into
            // it, so the log must live as long as the boxes made.
            LayoutItemModel3D::setBoxFactory([log, sceneSize](Kind kind, QWidget* parent) {
                auto box = std::make_unique<RecordingBox>(kind, parent, log);
                box->sceneSize = sceneSize;
                return std::unique_ptr<Model3DBox>(std::move(box));
            });
        }
        // Sets an empty factory, not the one before: when one Install is nested in another, the
        // end of the inner one also removes the outer one's recorders.
        ~Install() { LayoutItemModel3D::setBoxFactory({}); }
    };

    QWidget* widget() const override { return mWidget; }
    void connetToConfig(const QString& fileId) override { rec("connetToConfig", fileId); }
    void setNbSkips(const unsigned& count) override { rec("setNbSkips", count); }
    void setSelectedScan(const QString& scanName, int beamIndex) override
    {
        rec("setSelectedScan", scanName, beamIndex);
    }
    void setStreamDirectionVisible(bool v) override { rec("setStreamDirectionVisible", v); }
    void setHazVisible(bool v) override { rec("setHazVisible", v); }
    void setScanAxisVisible(bool v) override { rec("setScanAxisVisible", v); }
    void setColors(const QColor& background, const QColor& second) override
    {
        rec("setColors", background, second);
    }
    void requestPaint() override { rec("requestPaint"); }
    void zoom(double factor) override { rec("zoom", factor); }
    void azimuth(double degrees, bool look) override { rec("azimuth", degrees, look); }
    void elevation(double degrees, bool look) override { rec("elevation", degrees, look); }
    QImage grabScene() override
    {
        rec("grabScene");
        // The picture has the chosen size, not the widget's, and its format has no transparency.
        QImage image(sceneSize, QImage::Format_RGB32);
        image.fill(sceneColor);
        return image;
    }
    void setInteractionFlag() override { rec("setInteractionFlag"); }
    void clearInteractionFlag() override { rec("clearInteractionFlag"); }
    void setElementsVisible(bool v) override { rec("setElementsVisible", v); }
    void setWedgeVisible(bool v) override { rec("setWedgeVisible", v); }
    void setWindowVisible(bool v) override { rec("setWindowVisible", v); }
    void setNearFieldVisible(bool v) override { rec("setNearFieldVisible", v); }
    void setBeamVisible(bool v) override { rec("setBeamVisible", v); }
    void setPartVisible(bool v) override { rec("setPartVisible", v); }
    void setViewOrientation(int v) override { rec("setViewOrientation", v); }
    void setDelayVisible(bool v) override { rec("setDelayVisible", v); }
    void setWireOnly(bool v) override { rec("setWireOnly", v); }
    void setAxisVisible(bool v) override { rec("setAxisVisible", v); }
    void setLegendVisible(bool v) override { rec("setLegendVisible", v); }
    void setBeamDivergence(int v) override { rec("setBeamDivergence", v); }
    void setDimensionsVisible(bool v) override { rec("setDimensionsVisible", v); }
    void setGeometryMode(bool v) override { rec("setGeometryMode", v); }
    void selectProbe(const QString& v) override { rec("selectProbe", v); }
    void setScanPlanMode(bool v) override { rec("setScanPlanMode", v); }
    void setSixthProbeSwitch(bool v) override { rec("setSixthProbeSwitch", v); }
    void setViewKind(int v) override { rec("setViewKind", v); }
    void setProbe(const QString& v) override { rec("setProbe", v); }

    // Public and read at each grab, so a test can change size and colour between two pictures.
    QSize sceneSize = QSize(50, 50);
    QColor sceneColor = QColor(200, 30, 30);

private:
    template <class... A> void rec(const char* operation, const A&... args)
    {
        // A braced list is evaluated from left to right, so the texts keep the order of the
        // arguments. With no arguments the list is empty and the entry ends in "()".
        QStringList texts { argText(args)... };
        // All three places are filled in one pass, so a "%1" inside a probe name stays as it is. A
        // call azimuth(10, true) gives inspection.azimuth(10, true).
        mLog->append(QStringLiteral("%1.%2(%3)").arg(mName, QLatin1String(operation), texts.join(QStringLiteral(", "))));
    }

    QString mName;
    QWidget* mWidget;
    // Boxes made under one Install share this log, so it also shows the order of calls between the
    // two boxes.
    QStringList* mLog;
};

// The operation names of the log's entries ("inspection.setNbSkips").
inline QStringList operationsOf(const QStringList& log)
{
    QStringList names;
    // Cuts at the first bracket and keeps the box name, the order and repeated calls. An entry
    // without a bracket is kept whole, as left() takes a negative length for the full text.
    for (const QString& entry : log)
        names << entry.left(entry.indexOf(QLatin1Char('(')));
    return names;
}

} // namespace model3dtest
