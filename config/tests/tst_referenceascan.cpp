// Reference A-scans stored with the configuration: the compressed sample
// form, old documents, damaged and hostile data.
#include "filefixture.h"

#include "config/referenceascanlist.h"
#include "paramsys/paramdoc.h"

#include <QtEndian>

using namespace filetest;

namespace {

class ReferenceAScans : public FileFixture
{
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        mFile = addFile(QStringLiteral("r.utcfg"));
    }
    config::ReferenceAScanList* list() const { return mFile->config()->referencesAScansList(); }

    // The list after a save and a reload of the configuration.
    void reload()
    {
        // An indent of -1 writes the document without added line breaks or spaces.
        const QByteArray bytes = param::ParamDoc(mFile->config(), param::ParamDoc::normal).toByteArray(-1);
        param::ParamDoc doc;
        doc.parse(bytes);
        // Restores into the same configuration, so the list has to end up with just what the
        // document holds: an entry that was not written is gone afterwards.
        doc.restore(mFile->config());
    }

    // A reference element as an older or a foreign program wrote it.
    config::ReferenceAScan* loadElement(const QString& attributes, const QString& text = QString())
    {
        const QString xml = QStringLiteral("<ref class=\"config::ReferenceAScan\" %1>%2</ref>").arg(attributes, text);
        QDomDocument doc;
        doc.setContent(xml);
        // The element is loaded straight into a new child of the list, without going through a
        // whole document. The cast relies on the list making children of this class.
        auto* reference = static_cast<config::ReferenceAScan*>(list()->addChild());
        reference->loadXml(doc.documentElement());
        return reference;
    }

    File* mFile = nullptr;
};

// Builds the stored form of samples: Qt's compression, which puts the length in four big-endian
// bytes before the zlib stream, and then base64.
QString compressedBase64(const QByteArray& raw)
{
    return QString::fromLatin1(qCompress(raw, 1).toBase64());
}

} // namespace

TEST_F(ReferenceAScans, SamplesAndNamesSurviveSaving)
{
    QVector<short> samples;
    // Steps of 257 change both bytes of each sample, so every value of the high and of the low
    // byte occurs once in the 256 steps from -32768 to 32767. The counter is an int because a
    // short could never pass 32767 to end the loop.
    for (int v = -32768; v <= 32767; v += 257)
        samples << short(v);
    samples << short(32767);
    Transaction guard;
    const QString name = list()->addReference(QStringLiteral("Envelope"), samples);
    list()->addReference(QStringLiteral("empty"), {});
    EXPECT_TRUE(name.startsWith(QStringLiteral("config_ReferenceAScan"))) << name.toStdString();
    reload();
    ASSERT_EQ(list()->count(), 1); // the empty one is not written
    EXPECT_EQ(list()->at(0)->value(), samples);
    EXPECT_EQ(list()->at(0)->uiNameShort(), QStringLiteral("Envelope"));
}

TEST_F(ReferenceAScans, NumberedNamesSkipTakenOnes)
{
    Transaction guard;
    list()->addReference(QStringLiteral("a"), {1});
    list()->addReference(QStringLiteral("Reference 4"), {2});
    list()->addReference(QStringLiteral("c"), {3});
    // As the fourth entry the new one could be "Reference 4", but the second entry already has
    // that name, so the next number is used.
    const QString name = list()->addNumberedReference({4});
    EXPECT_EQ((*list())[name]->uiNameShort(), QStringLiteral("Reference 5"));
}

TEST_F(ReferenceAScans, OldAndDamagedElements)
{
    Transaction guard;
    QByteArray fiveBytes;
    // Samples are stored low byte first: 01 00 gives 1, ff ff gives -1, and the fifth byte has no
    // partner.
    fiveBytes.append(char(0x01)).append(char(0x00)).append(char(0xff)).append(char(0xff)).append(char(0x07));
    QByteArray hugeClaim(4, '\0');
    qToBigEndian<quint32>(1u << 30, hugeClaim.data());
    // The true length is cut off with mid(4), leaving a claim of 1073741824 bytes over a stream
    // that holds 16.
    hugeClaim.append(qCompress(QByteArray(16, 'x'), 1).mid(4));
    // A modest claim over samples that inflate far past the bound.
    QByteArray understated = qCompress(QByteArray(config::ReferenceAScan::maxUncompressedBytes + 2, '\0'), 9);
    // Overwrites only the length. The stream still inflates to one sample more than the bound, so
    // a reader that checks the claim alone would let it through.
    qToBigEndian<quint32>(1024u, understated.data());
    QByteArray truncated = qCompress(QByteArray(4000, 'y'), 1);
    // A zlib stream ends in a checksum of four bytes, so cutting six also takes two bytes of the
    // data before it.
    truncated.chop(6);

    struct Case { const char* what; QString attributes; QString text; QVector<short> expected; };
    // In the first case the length of 13 is given because the text has a null byte inside; what
    // follows that byte is not read. In the second, 40000 does not fit a short and becomes 0,
    // which keeps the 5 in its place.
    const Case cases[] = {
        {"version 1 list", QStringLiteral("ver=\"1\" values=\"%1\"").arg(compressedBase64(QByteArray("12,,x,-3\0junk", 13))),
         QString(), {12, 0, -3}},
        {"version 1 out of range", QStringLiteral("values=\"%1\"").arg(compressedBase64("40000,5")), QString(), {0, 5}},
        {"odd byte ignored", QStringLiteral("ver=\"2\""), compressedBase64(fiveBytes), {1, -1}},
        {"not compressed", QStringLiteral("ver=\"2\""), QStringLiteral("bm90IHppcA=="), {}},
        {"claims a gigabyte", QStringLiteral("ver=\"2\""), QString::fromLatin1(hugeClaim.toBase64()), {}},
        {"inflates past its claim", QStringLiteral("ver=\"2\""), QString::fromLatin1(understated.toBase64()), {}},
        {"truncated stream", QStringLiteral("ver=\"2\""), QString::fromLatin1(truncated.toBase64()), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each element also carries a name, which has to survive even where the samples are given
        // up.
        config::ReferenceAScan* reference = loadElement(c.attributes + QStringLiteral(" uiNameShort=\"old\""), c.text);
        EXPECT_EQ(reference->value(), c.expected);
        EXPECT_EQ(reference->uiNameShort(), QStringLiteral("old"));
    }
}

TEST_F(ReferenceAScans, OnlyTheListCheckRefusesTheHundredAndFirst)
{
    {
        Transaction guard;
        // Adding does not refuse by number: all 101 go in, and it is the validity check of the
        // list that reports the excess.
        for (int i = 0; i < 101; ++i)
            list()->addReference(QStringLiteral("r"), {short(i)});
        EXPECT_EQ(list()->count(), 101);
        QString reason(QLatin1String(""));
        EXPECT_FALSE(list()->isListValid(false, reason));
        EXPECT_TRUE(reason.contains(QStringLiteral("out of range"))) << reason.toStdString();
    }
}

TEST_F(ReferenceAScans, StoredActionsAreIgnored)
{
    const QString stored = writeConfigFile(QStringLiteral("actions.utcfg"));
    {
        Storage storage(stored, Storage::ReadWriteNoCreate);
        QByteArray config = storage.value(QStringLiteral("config")).toByteArray();
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(config));
        QDomElement action = doc.createElement(QStringLiteral("action"));
        action.appendChild(doc.createElement(QStringLiteral("stray")));
        doc.documentElement().appendChild(action);
        storage.setValue(QStringLiteral("config"), doc.toByteArray(-1));
        // Closed before the file is loaded below, so that the load reads the changed document.
        storage.close(true);
    }
    Transaction guard;
    mFile->load(stored);
    // The stray element was in the stored document, yet the action branch of the loaded file has
    // no children.
    EXPECT_TRUE((*mFile)[QStringLiteral("action")]->children().isEmpty());
}
