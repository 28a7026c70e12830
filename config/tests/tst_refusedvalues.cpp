// Bad values written into the computed real leaves and the index leaves of a
// new file, one scan kind after the other: not-a-number, infinities, numbers
// out of range and values of the wrong type. Each is refused with a reason
// and leaves the file as it was.
#include "filefixture.h"

#include "config/scans/scan.h"
#include "config/scans/scanelementsleaves.h"
#include "config/scans/scanlist.h"
#include "paramsys/leaf.h"
#include "paramsys/leafoutput.h"
#include "paramsys/leaft.h"
#include "paramsys/paramdoc.h"
#include "ylib/logger.h"

#include <QDomDocument>
#include <QVariantList>

#include <cmath>
#include <limits>

using namespace filetest;

namespace {

bool isIndex(const param::Leaf* leaf)
{
    return dynamic_cast<const param::LeafT<datatype::Index>*>(leaf)
        || dynamic_cast<const param::LeafT<datatype::IntegerIndex>*>(leaf);
}

bool isRealOutput(const param::Leaf* leaf)
{
    return leaf->leafType() == param::Leaf::TypeOutput && leaf->variantType() == QMetaType::Double;
}

void collect(param::Param* branch, QList<param::Leaf*>& leaves)
{
    for (param::Param* child : branch->children()) {
        if (child->isOnDeathRow())
            continue;
        auto* leaf = qobject_cast<param::Leaf*>(child);
        if (leaf && leaf->leafType() != param::Leaf::TypeUI && (isIndex(leaf) || isRealOutput(leaf)))
            leaves.append(leaf);
        collect(child, leaves);
    }
}

// An adjusted leaf takes a number out of its limits as a request and uses
// the nearest limit, as the editor says: only its other bad values are
// refused.
bool isAdjusted(const param::Leaf* leaf)
{
    return leaf->typeString().startsWith(QLatin1String("inputAdj:"));
}

bool same(const QVariant& a, const QVariant& b)
{
    if (a.userType() == QMetaType::Double && b.userType() == QMetaType::Double && std::isnan(a.toDouble()))
        return std::isnan(b.toDouble());
    return a == b;
}

// Numbers a leaf cannot hold: beyond its largest value and below its
// smallest, where it has them, and beyond what any 32-bit index holds.
QList<QVariant> outOfRange(const param::Leaf* leaf)
{
    const param::Leaf::Traits traits = param::Leaf::Traits::fromVariant(leaf->traits(true));
    QList<QVariant> values {QVariant(1e12), QVariant(-1e12)};
    if (traits.max().isValid() && traits.max().toDouble() < 1e9)
        values << QVariant(traits.max().toDouble() + 1.0);
    if (traits.min().isValid() && traits.min().toDouble() > -1e9)
        values << QVariant(traits.min().toDouble() - 1.0);
    return values;
}

class RefusedValues : public FileFixture
{
};

} // namespace

TEST_F(RefusedValues, EveryBadValueInAComputedRealOrAnIndexLeafIsRefusedWithAReasonAndChangesNothing)
{
    const char* const kinds[] = {"config::SScan", "config::LScan", "config::Conventional", "config::TOFD"};
    logger::init();
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        File* file = newFile(QStringLiteral("refused_%1.utcfg").arg(QLatin1String(kind).mid(8)));
        {
            Transaction guard;
            file->config()->scans()->addNamedChild(QStringLiteral("added"), QLatin1String(kind));
        }
        QList<param::Leaf*> leaves;
        {
            Transaction guard(true);
            collect(file->config(), leaves);
        }
        ASSERT_FALSE(leaves.isEmpty());
        const param::ParamDoc before(file->config(), param::ParamDoc::normal);
        for (param::Leaf* leaf : leaves) {
            const std::string where = leaf->path().toStdString();
            SCOPED_TRACE(where);
            QList<QVariant> bad {QVariant(std::numeric_limits<double>::quiet_NaN()),
                QVariant(std::numeric_limits<double>::infinity()),
                QVariant(-std::numeric_limits<double>::infinity()), QVariant(QStringLiteral("twelve")),
                QVariant(QVariantList {1, 2})};
            if (!isAdjusted(leaf))
                bad << outOfRange(leaf);
            for (const QVariant& value : bad) {
                SCOPED_TRACE(value.toString().toStdString() + " of type " + value.typeName());
                QVariant held;
                {
                    Transaction guard(true);
                    held = leaf->variantValue();
                }
                testing::internal::CaptureStderr();
                bool taken = false;
                bool committed = true;
                QString reason(QLatin1String(""));
                {
                    Transaction guard;
                    taken = leaf->setVariantValue(value);
                    committed = Transaction::finish(reason);
                }
                const std::string log = testing::internal::GetCapturedStderr();
                if (taken) {
                    EXPECT_FALSE(committed) << "taken and committed";
                    EXPECT_FALSE(reason.isEmpty());
                } else {
                    EXPECT_NE(log.find(where), std::string::npos) << "refused without a word: " << log;
                }
                Transaction guard(true);
                EXPECT_TRUE(same(leaf->variantValue(), held))
                    << held.toString().toStdString() << " became " << leaf->variantValue().toString().toStdString();
            }
        }
        const param::ParamDoc after(file->config(), param::ParamDoc::normal);
        EXPECT_TRUE(before == after) << "the file's document changed";
    }
}

// A stored file keeps what it holds: an element beyond the probe's, written
// by an older program, is read as it stands and shown invalid with its
// reason for the user to mend, where a typed one is refused.
TEST_F(RefusedValues, AStoredElementBeyondTheProbeIsReadAndShownInvalid)
{
    logger::init();
    File* source = newFile(QStringLiteral("stored.utcfg"));
    QDomDocument stored = param::ParamDoc(source->config(), param::ParamDoc::normal);
    const QDomNodeList elements = stored.elementsByTagName(QStringLiteral("firstActiveElementTx"));
    ASSERT_GT(elements.count(), 0);
    for (int i = 0; i < elements.count(); ++i)
        elements.at(i).toElement().setAttribute(param::Leaf::leafValueAttribute(), QStringLiteral("120"));
    File* file = newFile(QStringLiteral("reopened.utcfg"));
    {
        Transaction guard;
        param::ParamDoc(stored, 0).restore(file->config());
    }
    Transaction guard(true);
    param::Leaf* first = file->config()->scans()->at(0)->elements().firstActiveElementTx();
    EXPECT_EQ(first->variantValue().toUInt(), 120u);
    QString reason(QLatin1String(""));
    EXPECT_FALSE(first->isValid(reason));
    EXPECT_NE(reason.indexOf(QLatin1String("out of range")), -1) << reason.toStdString();
}
