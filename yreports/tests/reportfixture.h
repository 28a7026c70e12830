// An open file on the emulated devices with a sectorial scan, the session's
// 2D views and cursors made as the view layer makes them, a local device
// with a short name, and the logo folder in a temporary folder.
#pragma once

#include "../../session/tests/cursorfixture.h"

#include "yreports/yreportmaker.h"

#include "device/device.h"
#include "device/features.h"
#include "device/list.h"
#include "paramsys/leafrtinput.h"

#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QPainter>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace reporttest {

using namespace zel;
using param::Transaction;
using sessiontest::CT;
using sessiontest::Cursor;
using sessiontest::VT;

class ReportFixture : public sessiontest::CursorFixture
{
protected:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(mData.path()));
        CursorFixture::SetUp();
        auto* shortName = device::List::local()->features()->deviceShortName();
        Transaction guard;
        shortName->setLockState(param::Param::UNLOCKED);
        shortName->setValue(BaseType<QString>(QStringLiteral("Mirel")));
    }
    void TearDown() override
    {
        CursorFixture::TearDown();
        qunsetenv("XDG_DATA_HOME");
    }

    QString fileId() const { return mFile->objectName(); }

    // A picture of one colour: the stand-in of a sheet picture, a layout
    // preview or a 3D picture.
    static QPixmap plainPicture(int width, int height, const QColor& colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return QPixmap::fromImage(image);
    }

    static ReportViewEntry entry(const QString& view, int type, const QStringList& cursors, int number = 0)
    {
        ReportViewEntry e;
        e.viewType = type;
        e.viewName = view;
        e.cursorNames = cursors;
        e.viewNumber = number;
        return e;
    }

    // The contents of a position's leaf as the report prints it.
    static QString shown(param::Param* leaf)
    {
        Transaction guard(true);
        return static_cast<param::Leaf*>(leaf)->uiLeaf()->contentsString();
    }
    static QString labelled(param::Param* leaf)
    {
        Transaction guard(true);
        param::Leaf* ui = static_cast<param::Leaf*>(leaf)->uiLeaf();
        return ui->uiNameAbbrev() + QLatin1Char(' ') + ui->contentsString();
    }
    static void setPeak(Cursor* cursor, bool found)
    {
        Transaction guard;
        cursor->peakFound()->setValue(found);
    }
    static void setShortName(Cursor* cursor, const QString& shortName, const QString& longName)
    {
        Transaction guard;
        cursor->shortName()->setValue(BaseType<QString>(shortName));
        cursor->longName()->setValue(BaseType<QString>(longName));
    }
    void setEncoderSetup(enums::Encoder::Setup::E setup)
    {
        Transaction guard;
        config()->encoders()->setup()->setValue(enums::Encoder::Setup::Value(setup));
    }
    // The report font resolves to the metric-compatible stand-in of Arial.
    static void expectReportFont()
    {
        QFont font(QStringLiteral("Arial"), 7);
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }

    QTemporaryDir mData;
};

} // namespace reporttest
