// Writes the icons of the program's window (action table, docks, window
// icon) into a folder with the .qrc that lists them. The generic ones (new,
// open, save, exit, add, remove, copy, preferences, help) are copied from the
// Tango icon theme (public domain) together with its copyright file; the
// domain ones are drawn here. Every resource path has one source: the palette
// ruler's two icons and the choice marker come from their own files.
//   makeshellicons <output folder> <Tango theme folder> <Tango copyright file>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// One row of the icon table. When tango is null, draw must be set, since main() then calls it and
// an empty std::function throws. When tango is given, draw isn't used.
struct Icon
{
    const char* path; // below the resource root
    const char* tango; // below the theme's 22x22 folder; null: drawn
    Draw draw;
};

const QColor ink(40, 48, 60);
const QColor accent(30, 110, 200);
const QColor warm(215, 90, 40);
const QColor green(40, 150, 70);

// Round caps matter beyond line ends: a point is drawn in the shape of the cap, which makes the
// dots of the grid icon round.
QPen pen(const QColor& colour, qreal width = 1.5)
{
    QPen p(colour, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A sheet of paper with a label: the reports and exports.
Draw page(const char* label, const QColor& colour)
{
    // Only the pointer to the label is captured, so the text must outlive the returned function,
    // as string literals do.
    return [label, colour](QPainter& p) {
        p.setPen(pen(ink, 1));
        p.setBrush(Qt::white);
        // Edges on half coordinates let a pen of width 1 cover whole pixels, which keeps the frame
        // sharp despite antialiasing.
        p.drawRect(QRectF(4.5, 1.5, 13, 19));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(QRectF(2, 11, 18, 8));
        p.setPen(Qt::white);
        // Where this font isn't installed Qt substitutes another, so the lettering can differ
        // between machines.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(2, 11, 18, 8), Qt::AlignCenter, QString::fromLatin1(label));
    };
}

// A view frame with a ruler on one side (0 top, 1 bottom, 2 left, 3 right).
Draw ruler(int side)
{
    return [side](QPainter& p) {
        p.setPen(pen(ink, 1));
        p.setBrush(QColor(235, 240, 248));
        p.drawRect(QRectF(2.5, 2.5, 17, 17));
        p.setPen(pen(accent, 1));
        for (int i = 0; i <= 8; ++i) {
            // Nine ticks from 4 to 4 + 8 * 1.75 = 18, with the long ones at 4, 11 and 18.
            const qreal t = 4 + i * 1.75;
            const qreal len = (i % 4 == 0) ? 4 : 2;
            switch (side) {
            case 0: p.drawLine(QPointF(t, 3), QPointF(t, 3 + len)); break;
            case 1: p.drawLine(QPointF(t, 19), QPointF(t, 19 - len)); break;
            case 2: p.drawLine(QPointF(3, t), QPointF(3 + len, t)); break;
            default: p.drawLine(QPointF(19, t), QPointF(19 - len, t)); break;
            }
        }
    };
}

// A grid (0 horizontal lines, 1 vertical lines, 2 dots).
Draw grid(int kind)
{
    return [kind](QPainter& p) {
        p.setPen(pen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 17, 17));
        // A point is as large as the pen is wide, so the dots get a wider pen than the lines.
        p.setPen(pen(accent, kind == 2 ? 2 : 1));
        for (int i = 1; i <= 3; ++i) {
            // The quarter positions of the 17-wide frame: 6.75, 11 and 15.25.
            const qreal t = 2.5 + i * 17.0 / 4;
            if (kind == 0)
                p.drawLine(QPointF(3, t), QPointF(19, t));
            else if (kind == 1)
                p.drawLine(QPointF(t, 3), QPointF(t, 19));
            else
                for (int j = 1; j <= 3; ++j)
                    p.drawPoint(QPointF(t, 2.5 + j * 17.0 / 4));
        }
    };
}

// A cursor: crosshair with a mark of its kind.
Draw cursor(const char* mark, const QColor& colour)
{
    // A mark that matches none of the names, such as the empty one in the table, leaves the plain
    // crosshair.
    return [mark, colour](QPainter& p) {
        p.setPen(pen(colour, 1.5));
        p.drawLine(QPointF(11, 2), QPointF(11, 20));
        p.drawLine(QPointF(2, 11), QPointF(20, 11));
        const QString m = QString::fromLatin1(mark);
        p.setPen(pen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        if (m == QLatin1String("angle")) {
            p.drawLine(QPointF(11, 11), QPointF(19, 4));
            // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The 40
            // degrees end about at the slanted line, which rises 7 over 8, or some 41 degrees.
            p.drawArc(QRectF(5, 5, 12, 12), 0, 40 * 16);
        } else if (m == QLatin1String("hyper")) {
            QPainterPath path(QPointF(3, 19));
            // The control point at y = 0 isn't reached: the curve peaks halfway at (19 + 19) / 4 =
            // 9.5.
            path.quadTo(QPointF(11, 0), QPointF(19, 19));
            p.drawPath(path);
        } else if (m == QLatin1String("frame")) {
            p.drawRect(QRectF(6.5, 6.5, 9, 9));
        } else if (m == QLatin1String("3d")) {
            p.drawLine(QPointF(11, 11), QPointF(5, 17));
        } else if (m == QLatin1String("delete")) {
            // Switches to the warm pen so that the cross stands out from the crosshair.
            p.setPen(pen(warm, 2));
            p.drawLine(QPointF(13, 13), QPointF(20, 20));
            p.drawLine(QPointF(20, 13), QPointF(13, 20));
        }
    };
}

// A zone or box outline with a plus.
Draw zone(bool angular)
{
    return [angular](QPainter& p) {
        p.setPen(pen(accent, 1.5));
        p.setBrush(QColor(30, 110, 200, 50));
        if (angular) {
            QPainterPath path(QPointF(3, 19));
            // Unlike drawArc, arcTo takes whole degrees. The circle has its centre at (3, 19),
            // where the path starts, and radius 16; the arc runs clockwise from (3, 3) to about
            // (16.9, 11), and closing the path completes the wedge.
            path.arcTo(QRectF(-13, 3, 32, 32), 90, -60);
            path.closeSubpath();
            p.drawPath(path);
        } else {
            p.drawRect(QRectF(3.5, 5.5, 12, 10));
        }
        p.setPen(pen(green, 2));
        p.drawLine(QPointF(17, 13), QPointF(17, 21));
        p.drawLine(QPointF(13, 17), QPointF(21, 17));
    };
}

// A cube, with a mark for the 3D scene's option.
Draw cube(const char* mark)
{
    return [mark](QPainter& p) {
        const QString m = QString::fromLatin1(mark);
        // The name "wire" only removes the fill. A name without a branch below, such as "part",
        // gives the plain cube.
        const bool wire = m == QLatin1String("wire");
        p.setPen(pen(ink, 1));
        p.setBrush(wire ? QBrush(Qt::NoBrush) : QBrush(QColor(200, 215, 235)));
        // The three visible faces share their corner points, so moving one corner means changing
        // it in each polygon that uses it.
        QPolygonF front({QPointF(3, 8), QPointF(14, 8), QPointF(14, 19), QPointF(3, 19)});
        QPolygonF top({QPointF(3, 8), QPointF(8, 3), QPointF(19, 3), QPointF(14, 8)});
        QPolygonF side({QPointF(14, 8), QPointF(19, 3), QPointF(19, 14), QPointF(14, 19)});
        p.drawPolygon(front);
        p.drawPolygon(top);
        p.drawPolygon(side);
        // The marks are drawn after the faces, which would otherwise cover them.
        p.setPen(pen(warm, 1.5));
        if (m == QLatin1String("axis")) {
            p.drawLine(QPointF(3, 19), QPointF(11, 19));
            p.setPen(pen(green, 1.5));
            p.drawLine(QPointF(3, 19), QPointF(3, 11));
        } else if (m == QLatin1String("dim")) {
            // Lies below the front face, whose lower edge is at 19, and spans exactly its width.
            p.drawLine(QPointF(3, 21), QPointF(14, 21));
        } else if (m == QLatin1String("elements")) {
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(5 + i * 2.5, 10), QPointF(5 + i * 2.5, 17));
        } else if (m == QLatin1String("exit")) {
            // The brush still holds the colour of the faces here, so a filled mark has to set its
            // own.
            p.setBrush(warm);
            p.drawEllipse(QPointF(8.5, 13.5), 2, 2);
        } else if (m == QLatin1String("window")) {
            p.drawRect(QRectF(5.5, 10.5, 6, 6));
        } else if (m == QLatin1String("wedge")) {
            p.setBrush(QColor(215, 90, 40, 120));
            p.drawPolygon(QPolygonF({QPointF(4, 18), QPointF(13, 18), QPointF(13, 10)}));
        } else if (m == QLatin1String("scanaxis")) {
            p.drawLine(QPointF(1, 14), QPointF(21, 14));
            p.drawLine(QPointF(17, 11), QPointF(21, 14));
            p.drawLine(QPointF(17, 17), QPointF(21, 14));
        }
    };
}

Draw letters(const char* text, const QColor& colour)
{
    return [text, colour](QPainter& p) {
        p.setPen(pen(colour, 1));
        // The fill is the outline's colour at alpha 40 of 255, a faint tint that leaves the dark
        // text readable.
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 40));
        p.drawRoundedRect(QRectF(1.5, 4.5, 19, 13), 3, 3);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(1, 4, 20, 14), Qt::AlignCenter, QString::fromLatin1(text));
    };
}

Draw palette(bool ruler)
{
    return [ruler](QPainter& p) {
        // Runs from the bottom up, so the stop at 0 is the blue at the foot of the bar and the
        // stop at 1 the red at its top.
        QLinearGradient gradient(0, 19, 0, 3);
        gradient.setColorAt(0, QColor(0, 0, 140));
        gradient.setColorAt(0.35, QColor(0, 200, 220));
        gradient.setColorAt(0.65, QColor(240, 230, 0));
        gradient.setColorAt(1, QColor(220, 0, 0));
        p.setPen(pen(ink, 1));
        p.setBrush(gradient);
        // With a ruler the bar shrinks from 13 to 6 and moves right, which frees x = 2.5 to 11.5
        // for the pale panel.
        p.drawRect(ruler ? QRectF(13.5, 2.5, 6, 17) : QRectF(4.5, 2.5, 13, 17));
        if (ruler) {
            p.setBrush(QColor(235, 240, 248));
            p.drawRect(QRectF(2.5, 2.5, 9, 17));
        }
    };
}

Draw splitter(int kind)
{
    return [kind](QPainter& p) {
        p.setPen(pen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 17, 17));
        // Kinds 0 and 1 draw the dividing line in the accent colour; kind 2 draws a cross in the
        // warm one.
        p.setPen(pen(kind == 2 ? warm : accent, 2));
        if (kind == 0)
            p.drawLine(QPointF(3, 11), QPointF(19, 11));
        else if (kind == 1)
            p.drawLine(QPointF(11, 3), QPointF(11, 19));
        else {
            p.drawLine(QPointF(6, 6), QPointF(16, 16));
            p.drawLine(QPointF(16, 6), QPointF(6, 16));
        }
    };
}

Draw zoom(bool in)
{
    return [in](QPainter& p) {
        p.setPen(pen(ink, 1.5));
        p.setBrush(QColor(235, 240, 248));
        p.drawEllipse(QPointF(9, 9), 6, 6);
        p.setPen(pen(ink, 3));
        p.drawLine(QPointF(13.5, 13.5), QPointF(19.5, 19.5));
        p.setPen(pen(accent, 1.5));
        // Shared by both icons: alone it is the minus, and the upright line below turns it into
        // the plus.
        p.drawLine(QPointF(6, 9), QPointF(12, 9));
        if (in)
            p.drawLine(QPointF(9, 6), QPointF(9, 12));
    };
}

Draw ascan(const QColor& colour)
{
    return [colour](QPainter& p) {
        p.setPen(pen(ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 3.5, 19, 15));
        QPainterPath path(QPointF(2, 16));
        // Two bell curves rise from the baseline at 16: the first peaks at x = 9 with y = 16 - 10
        // = 6, the second at x = 16 with y = 16 - 5 = 11. Table entries that draw marks over this
        // curve use fixed coordinates, so moving a peak means moving those marks too.
        for (int x = 2; x <= 20; ++x)
            path.lineTo(x, 16 - 10 * std::exp(-0.5 * (x - 9) * (x - 9)) - 5 * std::exp(-0.5 * (x - 16) * (x - 16)));
        p.setPen(pen(colour, 1.2));
        // Without this the open curve would be filled with the white of the frame.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
}

Draw link(bool undo)
{
    return [undo](QPainter& p) {
        p.setPen(pen(accent, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 7, 10, 7), 3.5, 3.5);
        // The two rings overlap between x = 10 and 12, which makes them look joined.
        p.drawRoundedRect(QRectF(10, 7, 10, 7), 3.5, 3.5);
        if (undo) {
            p.setPen(pen(warm, 2));
            p.drawLine(QPointF(4, 19), QPointF(18, 3));
        }
    };
}

Draw annotation(int kind)
{
    return [kind](QPainter& p) {
        p.setPen(pen(ink, 1));
        p.setBrush(QColor(255, 245, 190));
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.setPen(pen(ink, 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(5, 6.5 + i * 3.5), QPointF(15, 6.5 + i * 3.5));
        // Kind 0 has no branch and stays the plain note; 1 adds a plus, 2 a cross and 3 two column
        // lines.
        if (kind == 1) {
            p.setPen(pen(green, 2));
            p.drawLine(QPointF(17, 13), QPointF(17, 21));
            p.drawLine(QPointF(13, 17), QPointF(21, 17));
        } else if (kind == 2) {
            p.setPen(pen(warm, 2));
            p.drawLine(QPointF(13, 13), QPointF(20, 20));
            p.drawLine(QPointF(20, 13), QPointF(13, 20));
        } else if (kind == 3) {
            p.setPen(pen(accent, 1));
            p.drawLine(QPointF(8.5, 3), QPointF(8.5, 17));
            p.drawLine(QPointF(12.5, 3), QPointF(12.5, 17));
        }
    };
}

void drawLogo(QPainter& p, int size)
{
    // All coordinates below are in a 22-unit square, so one drawing serves every size; at 256 a
    // unit is about 11.6 pixels. The scale stays set on the painter afterwards.
    const qreal s = size / 22.0;
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 120));
    p.drawRoundedRect(QRectF(0.5, 0.5, 21, 21), 4, 4);
    p.setPen(pen(QColor(120, 220, 255), 1.6));
    p.setBrush(Qt::NoBrush);
    // Arcs of 120 degrees around (11, 11) with radii 7, 10 and 13. The outermost is larger than
    // the square, so only its pieces near the two upper corners are visible.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(4 - i * 3, 4 - i * 3, 14 + i * 6, 14 + i * 6), 30 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    p.drawEllipse(QPointF(11, 14), 2.5, 2.5);
}

QList<Icon> icons()
{
    // Each path is used twice: as the place of the file below the output folder and, unchanged, as
    // its entry in the .qrc. A path listed twice would be written and listed twice.
    return {
        {"icons/crystalsvg/22x22/filenew.png", "actions/document-new.png", nullptr},
        {"icons/22x22/File/file_openinspection22.png", "actions/document-open.png", nullptr},
        {"icons/22x22/File/file_openrecent.png", "places/folder-saved-search.png", nullptr},
        {"icons/22x22/File/file_openrefascan22.png", nullptr, ascan(green)},
        {"icons/crystalsvg/22x22/filesave.png", "actions/document-save.png", nullptr},
        {"icons/crystalsvg/22x22/filesaveas.png", "actions/document-save-as.png", nullptr},
        {"icons/22x22/Report/report_csv22.png", nullptr, page("CSV", green)},
        {"icons/22x22/Report/report_png22.png", nullptr, page("PNG", accent)},
        {"icons/22x22/Report/report_pdf22.png", nullptr, page("PDF", warm)},
        {"images/mirel_device_22x22-trans.png", nullptr, letters("UT", accent)},
        {"icons/crystalsvg/22x22/fileclose.png", "actions/process-stop.png", nullptr},
        {"icons/crystalsvg/22x22/exit.png", "actions/system-log-out.png", nullptr},
        {"icons/crystalsvg/22x22/Preference.png", "categories/preferences-system.png", nullptr},
        {"icons/22x22/Measurement/annotations.png", nullptr, annotation(0)},
        {"icons/22x22/Measurement/annotations-column.png", nullptr, annotation(3)},
        {"icons/22x22/Measurement/annotations-add.png", nullptr, annotation(1)},
        {"icons/22x22/Measurement/annotations-delete.png", nullptr, annotation(2)},
        {"icons/22x22/Measurement/ShowViewTag.png", nullptr, letters("mm", accent)},
        {"icons/22x22/Layout/layout_addhorizonsplitter22.png", nullptr, splitter(0)},
        {"icons/22x22/Layout/layout_addverticalsplitter22.png", nullptr, splitter(1)},
        {"icons/22x22/Layout/layout_deletearea22.png", nullptr, splitter(2)},
        {"icons/crystalsvg/22x22/add.png", "actions/list-add.png", nullptr},
        {"icons/crystalsvg/22x22/duplicate.png", "actions/edit-copy.png", nullptr},
        {"icons/crystalsvg/22x22/remove.png", "actions/list-remove.png", nullptr},
        {"icons/22x22/Others/ShowAxis3Dview.png", nullptr, cube("axis")},
        {"icons/22x22/Others/Show3dViewWireMode.png", nullptr, cube("wire")},
        {"icons/22x22/Others/ShowDimension3dView.png", nullptr, cube("dim")},
        {"icons/22x22/Others/showelements3d.png", nullptr, cube("elements")},
        {"icons/22x22/Others/ShowExitPoint3dView.png", nullptr, cube("exit")},
        {"icons/22x22/Others/ShowScan3DView.png", nullptr, cube("window")},
        {"icons/22x22/Others/wedge3d.png", nullptr, cube("wedge")},
        {"images/part.png", nullptr, cube("part")},
        {"icons/22x22/Others/Goto.png", nullptr, cube("scanaxis")},
        {"icons/22x22/Display/display_verticalgrid22.png", nullptr, grid(1)},
        {"icons/22x22/Display/display_horizontalgrid22.png", nullptr, grid(0)},
        {"icons/22x22/Display/display_dotsgrid.png", nullptr, grid(2)},
        {"icons/22x22/Display/display_topruler22.png", nullptr, ruler(0)},
        {"icons/22x22/Display/display_bottomruler22.png", nullptr, ruler(1)},
        {"icons/22x22/Display/display_leftruler22.png", nullptr, ruler(2)},
        {"icons/22x22/Display/display_rightruler22.png", nullptr, ruler(3)},
        {"icons/22x22/Display/display_rulers22.png",
         nullptr,
         [](QPainter& p) {
             ruler(0)(p);
             ruler(2)(p);
         }},
        {"icons/22x22/Others/angular_ticks.png",
         nullptr,
         [](QPainter& p) {
             p.setPen(pen(accent, 1));
             p.drawArc(QRectF(3, 3, 16, 16), 0, 180 * 16);
             for (int i = 0; i <= 6; ++i) {
                 // Seven ticks 30 degrees apart across the upper half circle, each from radius 8
                 // on the arc inwards to 5.5. The sine is subtracted because y grows downwards.
                 const qreal a = M_PI * i / 6;
                 p.drawLine(QPointF(11 + 8 * std::cos(a), 11 - 8 * std::sin(a)),
                            QPointF(11 + 5.5 * std::cos(a), 11 - 5.5 * std::sin(a)));
             }
         }},
        {"icons/22x22/Display/display_zoomin22.png", nullptr, zoom(true)},
        {"icons/22x22/Display/display_zoomout22.png", nullptr, zoom(false)},
        {"icons/22x22/Display/PartOverlay.png",
         nullptr,
         [](QPainter& p) {
             p.setPen(pen(ink, 1));
             p.setBrush(QColor(235, 240, 248));
             p.drawRect(QRectF(2.5, 2.5, 17, 17));
             p.setPen(pen(warm, 1.5));
             p.drawPolyline(QPolygonF({QPointF(3, 14), QPointF(8, 14), QPointF(11, 8), QPointF(14, 14), QPointF(19, 14)}));
         }},
        {"icons/22x22/Display/AxisAspectRatio22.png", nullptr, letters("1:1", accent)},
        {"icons/22x22/Display/display_palette22.png", nullptr, palette(false)},
        {"icons/22x22/Display/display_paletteruler22.png", nullptr, palette(true)},
        {"icons/22x22/Display/display_toggleunit22.png", nullptr, letters("mm/in", green)},
        {"icons/22x22/Display/display_toggleblackwhite22.png",
         nullptr,
         [](QPainter& p) {
             p.setPen(pen(ink, 1));
             p.setBrush(Qt::black);
             // Starts at twelve o'clock and sweeps 180 degrees anticlockwise, the left half; the
             // second pie starts at six o'clock and fills the right.
             p.drawPie(QRectF(2.5, 2.5, 17, 17), 90 * 16, 180 * 16);
             p.setBrush(Qt::white);
             p.drawPie(QRectF(2.5, 2.5, 17, 17), 270 * 16, 180 * 16);
         }},
        {"icons/22x22/Others/DepthVal.png", nullptr, letters("D/A", accent)},
        {"icons/22x22/Others/rotation.png",
         nullptr,
         [](QPainter& p) {
             p.setPen(pen(accent, 2));
             // The arc leaves a gap of 80 degrees. It starts at 30 degrees, near (17, 7.5), and
             // the arrowhead sits on that end.
             p.drawArc(QRectF(4, 4, 14, 14), 30 * 16, 280 * 16);
             p.setBrush(accent);
             p.drawPolygon(QPolygonF({QPointF(17, 2), QPointF(20, 9), QPointF(13, 8)}));
         }},
        {"icons/22x22/Cursor/cursor_addcartesian22.png", nullptr, cursor("", accent)},
        {"icons/22x22/Cursor/cursor_addangular22.png", nullptr, cursor("angle", accent)},
        {"icons/22x22/Cursor/Frame_Cursor.png", nullptr, cursor("frame", accent)},
        {"icons/22x22/Others/GateCursor.png",
         nullptr,
         [](QPainter& p) {
             // The curve comes first since it paints its own white frame, which would cover the
             // bar. At y = 8 the bar crosses the first peak, which reaches up to 6.
             ascan(ink)(p);
             p.setPen(pen(warm, 2));
             p.drawLine(QPointF(6, 8), QPointF(13, 8));
         }},
        {"icons/22x22/Cursor/cursor_add3d22.png", nullptr, cursor("3d", green)},
        {"icons/22x22/Cursor/DacCurve.png", nullptr, letters("DAC", warm)},
        {"icons/22x22/Cursor/DgsCurve.png", nullptr, letters("DGS", warm)},
        {"icons/22x22/Cursor/TcgCurve.png", nullptr, letters("TCG", warm)},
        {"icons/22x22/Cursor/CurvePoint.png",
         nullptr,
         [](QPainter& p) {
             ascan(ink)(p);
             p.setPen(pen(warm, 2));
             // Has to be set anew, as the curve leaves the painter without a brush.
             p.setBrush(warm);
             p.drawEllipse(QPointF(15, 7), 2.5, 2.5);
         }},
        {"icons/22x22/Others/VelocityCalibration.png", nullptr, letters("m/s", green)},
        {"icons/22x22/Others/AcceptCalibration.png", nullptr, letters("OK", green)},
        {"icons/22x22/Others/ClearCalibration.png", nullptr, letters("CLR", warm)},
        {"icons/22x22/Others/ReculerFrame.png", "actions/go-previous.png", nullptr},
        {"icons/22x22/Others/AvancerFrame.png", "actions/go-next.png", nullptr},
        {"icons/22x22/Zone/zone_addangular22.png", nullptr, zone(true)},
        {"icons/22x22/Zone/zone_addrectangular22.png", nullptr, zone(false)},
        {"icons/22x22/Cursor/Hyperbolic_Cursor2.png", nullptr, cursor("hyper", accent)},
        {"icons/22x22/Cursor/cursor_delete22.png", nullptr, cursor("delete", accent)},
        {"icons/22x22/Others/LinkTwoCursors.png", nullptr, link(false)},
        {"icons/22x22/Others/LinkTwoCursorsUndo.png", nullptr, link(true)},
        {"icons/22x22/Others/LinkTwoCursorsArrow.png", nullptr, link(false)},
        {"icons/22x22/Processing/processing_peakdetect22.png",
         nullptr,
         [](QPainter& p) {
             ascan(accent)(p);
             p.setPen(pen(warm, 1.5));
             // Stands at x = 9 above the first peak and just touches its top.
             p.drawLine(QPointF(9, 2), QPointF(9, 7));
         }},
        {"icons/22x22/Aide/help_manual22.png", "apps/help-browser.png", nullptr},
        // The entries of the 2D views' "Extract From" menus and the pending
        // extraction's mouse cursor.
        {"icons/22x22/Others/A_scan.png", nullptr, ascan(accent)},
        {"icons/22x22/Others/B_scan.png", nullptr, letters("B", accent)},
        {"icons/22x22/Others/D_scan.png", nullptr, letters("D", accent)},
        {"icons/22x22/Others/top.png", nullptr, letters("T", accent)},
        {"icons/22x22/Others/mergedtop.png", nullptr, letters("MT", accent)},
        {"icons/22x22/Others/end.png", nullptr, letters("E", accent)},
    };
}

bool writeImage(const QImage& image, const QString& file)
{
    // QImage::save creates no folders, so the path is made first; mkpath also succeeds when it
    // already exists.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return image.save(file, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    // Constructed before the arguments are counted, because it removes the options Qt knows, such
    // as -platform, from argc and argv. The drawings also need it for their fonts.
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: makeshellicons <output folder> <Tango folder> <Tango copyright file>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString tango = QString::fromLocal8Bit(argv[2]);
    QStringList files;
    // The first failure ends the run. Icons finished by then stay on disk, but the .qrc comes last
    // and isn't written.
    for (const Icon& icon : icons()) {
        const QString target = out + QLatin1Char('/') + QString::fromLatin1(icon.path);
        // Needed for the copied icons, as QFile::copy creates no folders either.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (icon.tango) {
            const QString source = tango + QStringLiteral("/22x22/") + QString::fromLatin1(icon.tango);
            // QFile::copy refuses to overwrite, so a second run would fail without this. The
            // result is ignored because on a first run there is nothing to remove.
            QFile::remove(target);
            if (!QFile::copy(source, target)) {
                std::fprintf(stderr, "makeshellicons: cannot copy %s\n", qPrintable(source));
                return 1;
            }
        } else {
            QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            icon.draw(painter);
            // Drawing must be finished before the image is saved.
            painter.end();
            if (!writeImage(image, target)) {
                std::fprintf(stderr, "makeshellicons: cannot write %s\n", qPrintable(target));
                return 1;
            }
        }
        files << QString::fromLatin1(icon.path);
    }
    for (int size : {16, 24, 32, 48, 256}) {
        // arg() replaces every %1 at once, so a size of 16 gives "16x16".
        const QString path = QStringLiteral("icons/echoplanlogo-square-viewer-%1x%1.png").arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawLogo(painter, size);
        painter.end();
        if (!writeImage(image, out + QLatin1Char('/') + path))
            return 1;
        files << path;
    }
    const QString copyright = QStringLiteral("icons/tango-copyright.txt");
    QFile::remove(out + QLatin1Char('/') + copyright);
    if (!QFile::copy(QString::fromLocal8Bit(argv[3]), out + QLatin1Char('/') + copyright)) {
        std::fprintf(stderr, "makeshellicons: cannot copy the Tango copyright file\n");
        return 1;
    }
    files << copyright;

    QFile qrc(out + QStringLiteral("/shellicons.qrc"));
    // open() makes no folder; the output folder exists by now because the files above were written
    // into it.
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream stream(&qrc);
    // Entries are relative to the folder of the .qrc, which is why it lies directly in the output
    // folder. With the prefix "/" an icon is reached as ":/icons/...". The names go in without XML
    // escaping, so a path must not contain "&" or "<".
    stream << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& file : qAsConst(files))
        stream << "    <file>" << file << "</file>\n";
    stream << "</qresource>\n</RCC>\n";
    // The stream was declared after the file and is destroyed before it, which flushes the
    // remaining text while the file is still open.
    return 0;
}
