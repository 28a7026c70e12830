// Every parameter an inspector can see has a display name of its own: a file
// of each product, walked through every class of its probes, wedges, scans,
// parts and welds, shows no leaf under its object name; and the probe's
// leaves read as the probe page and the report print them.
#include "filefixture.h"

#include "config/configproductid.h"
#include "config/geometry/probelist.h"
#include "paramsys/everyclasswalk.h"
#include "paramsys/leaf.h"

#include <gmock/gmock.h>

#include <QSet>

using namespace filetest;

namespace {

class Vocabulary : public FileFixture
{
};

// Editable leaves of the configuration that have no display name of their
// own by design, none of which a parameter page or the report lists: the
// product (chosen in the new-file dialog), the acquisition unit (chosen
// through the device menu), the load-failure flag and three scan settings
// that the averaging and display leaves set for the inspector.
const char* const unnamedByDesign[] = {
    "config::Config::ProductId",
    "config::Inspection::Device",
    "config::LoadFailed",
    "config::Scan::SignalReprocessing",
    "config::Scan::SignalReprocessingQty",
    "config::Scan::Scaling",
};

// A leaf the inspector can see and edit, of a class of the configuration's
// vocabulary (generic helper leaves such as the requested value of an
// adjusted leaf are never rows of a page), whose name is the bare object
// name (the parameter system's fallback, Param::defaultUiName).
bool showsObjectName(const param::Param* p)
{
    const auto* leaf = dynamic_cast<const param::Leaf*>(p);
    if (!leaf || !p->isShown() || !p->isUiEnabled() || !p->className().startsWith(QLatin1String("config::")))
        return false;
    for (const char* name : unnamedByDesign)
        if (p->className() == QLatin1String(name))
            return false;
    QString fallback = p->objectName();
    if (fallback.startsWith(QLatin1Char('_')))
        fallback.remove(0, 1);
    fallback.replace(QLatin1Char('_'), QLatin1Char(' '));
    return p->uiNameShort() == fallback || p->uiNameLong() == fallback;
}

// Where a leaf sits, without the file's own name: "config/probes/#/frequency".
QString placeOf(const param::Param* p, const File* file)
{
    QStringList parts;
    for (const param::Param* at = p; at && at != file; at = at->parentParam()) {
        const bool item = at->parentParam() && at->parentParam()->type() == param::Param::LIST;
        parts.prepend(item ? QStringLiteral("#") : at->objectName());
    }
    return parts.join(QLatin1Char('/')) + QStringLiteral(" (") + p->className() + QLatin1Char(')');
}

TEST_F(Vocabulary, noLeafOfAnyProductShowsItsObjectName)
{
    const auto& products = config::Config::ProductId::productList();
    ASSERT_FALSE(products.isEmpty());
    for (const auto& product : products) {
        SCOPED_TRACE(product.value.toString().toStdString());
        File* file = newFile(product.value.toString() + QStringLiteral(".utcfg"));
        {
            Transaction guard;
            file->config()->productId()->setValue(product.value.toString());
        }
        QSet<QString> unnamed;
        QSet<QString> classes;
        int visited = 0;
        {
            Transaction guard;
            param::walkEveryClass(file, [&](const param::Param* p) {
                ++visited;
                classes.insert(p->className());
                if (showsObjectName(p))
                    unnamed.insert(placeOf(p, file));
            });
        }
        EXPECT_GT(visited, 1000);
        // The walk reaches the classes a new file does not hold.
        for (const char* name :
            { "config::ProbeMonoCircular", "config::Probe2d", "config::WedgeAngular", "config::WedgeNone",
                "config::TOFD", "config::LScan", "config::Conventional", "config::WeldDoubleU" })
            EXPECT_TRUE(classes.contains(QLatin1String(name))) << name;
        QStringList sorted = unnamed.values();
        sorted.sort();
        EXPECT_THAT(sorted, ::testing::IsEmpty()) << sorted.join(QLatin1Char('\n')).toStdString();
        Transaction guard;
        files()->removeChild(file);
    }
}

TEST_F(Vocabulary, probeLeavesReadAsThePageShowsThem)
{
    File* file = newFile(QStringLiteral("probe.utcfg"));
    Transaction guard;
    param::Param* probe = file->config()->probes()->children().value(0);
    ASSERT_NE(probe, nullptr);
    struct Row
    {
        const char* child;
        const char* shortName;
        const char* longName;
        const char* page;
    };
    const Row rows[] = {
        { "nbElements", "Nb Elmts", "Number of Elements", "help/en/probe_nb_elmt_dim1_dim2.html" },
        { "nbElementsDim1", "Nb Elmt Dim 1", "Number of Elements Dimension 1",
            "help/en/probe_nb_elmt_dim1_dim2.html" },
        { "pulseWidth", "Pulse Width", "Pulse Width", "help/en/probe_pulse_width.html" },
        { "manufacturer", "Manufacturer", "Manufacturer", "help/en/probe_identifiers.html" },
        { "model", "Model #", "Model #", "help/en/probe_identifiers.html" },
        { "serial", "Serial #", "Serial #", "help/en/probe_identifiers.html" },
        { "userType", "Probe Type", "Probe Type", "help/en/probe_probe_type.html" },
        { "connector", "Connected to", "Connected to", "help/en/probe_connected_to.html" },
        { "elementPitchDim2", "Elmt Pitch Dim 2", "Element Pitch Dimension 2",
            "help/en/probe_elmt_pitch_dim1_dim2.html" },
        { "elementOffsetDim1", "Elmt Offset Dim 1", "Element Offset Dimension 1",
            "help/en/probe_elmtoffsetdim1_dim2.html" },
        { "lastCalibration", "Last Calib.", "Last Calibration", "" },
        { "elementActMask", "Ele. Act. Mask", "Element Activation Mask", "" },
        { "elementActMask/ele7active", "Ele. 7 Active", "Element 7 Active", "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.child);
        QStringList parts = QString::fromLatin1(row.child).split(QLatin1Char('/'));
        param::Param* leaf = probe;
        for (const QString& part : parts)
            leaf = leaf ? (*leaf)[part] : nullptr;
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->uiNameShort(), QString::fromUtf8(row.shortName));
        EXPECT_EQ(leaf->uiNameLong(), QString::fromUtf8(row.longName));
        EXPECT_EQ(leaf->helpFile(), QString::fromUtf8(row.page));
    }
    // Classes of their own per dimension, as the debug documents name them.
    EXPECT_EQ((*probe)[QStringLiteral("elementPitchDim1")]->className(),
        QStringLiteral("config::Probe::ElementPitchDim1"));
    EXPECT_EQ((*probe)[QStringLiteral("width")]->className(), QStringLiteral("config::Probe::Width"));
    EXPECT_TRUE((*probe)[QStringLiteral("manufacturer")]->widgetProperties().testFlag(
        param::Param::WP_SHORTMENU_VISIBLE));
    EXPECT_EQ(int((*probe)[QStringLiteral("pulseWidth")]->widgetProperties()),
        int(param::Param::WP_PLAYMODE_ENABLED | param::Param::WP_LIVE_UPDATED));
    EXPECT_FALSE((*probe)[QStringLiteral("lastCalibration")]->isUiEnabled());
}

} // namespace
