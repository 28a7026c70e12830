/*
 * Turns a parameter branch into an XML document and back, and moves such documents to and from
 * files, byte arrays and devices. A document made from a live root takes its change stamp and
 * content under one transaction and is marked as made in this process; loading or parsing clears
 * that mark. Restoring uses the mark together with the role to choose how the target reads the
 * XML. Saving checks the element names before it opens the output. Comparison works on the element
 * trees and ignores indentation and comments.
 */
#include "paramsys/paramdoc.h"

#include "paramsys/param.h"
#include "paramsys/transaction.h"

#include "enums/enumregistry.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QSaveFile>

#include <cstdio>

namespace zel {
namespace param {

namespace {

const QString& docType()
{
    static const QString name = QStringLiteral("BrivanthParameters");
    return name;
}

QString trDoc(const char* text)
{
    return QCoreApplication::translate("ParamDoc", text);
}

// Texts other than element trees compare as they are; whitespace between
// elements is indentation and does not count.
bool isIgnorable(const QDomNode& node)
{
    if (node.isComment() || node.isProcessingInstruction())
        return true;
    // isText() is also true for CDATA sections, hence the extra test: blanks inside CDATA are
    // content and count in a comparison, while blanks in plain text do not.
    return node.isText() && !node.isCDATASection() && node.nodeValue().trimmed().isEmpty();
}

// Returns the given node itself if it counts, otherwise the first later sibling that does, or a
// null node when none is left.
QDomNode nextSignificant(QDomNode node)
{
    while (!node.isNull() && isIgnorable(node))
        node = node.nextSibling();
    return node;
}

// Climbs until the parent is no longer an element, which is the document node at the top. A tag c
// inside b inside a gives "/a/b/c".
QString elementPath(const QDomElement& element)
{
    QString path;
    for (QDomNode n = element; n.isElement(); n = n.parentNode())
        path.prepend(QLatin1Char('/') + n.toElement().tagName());
    return path;
}

} // namespace

// The position of a text is the numeric value of its role, and roleText() and roleOf() both
// convert by that position. Reordering the texts would change the meaning of documents already
// written.
const QStringList& ParamDoc::roleStrings()
{
    static const QStringList strings = {QStringLiteral("unknown"), QStringLiteral("normal"),
                                        QStringLiteral("extended"), QStringLiteral("replacement"),
                                        QStringLiteral("debug")};
    return strings;
}

// Numbers outside 0 to 4 give a marked text instead of reading past the list: 7 becomes
// "param::ParamDoc::RoleE::7(BAD)".
QString ParamDoc::roleText(int role)
{
    if (role >= 0 && role < roleStrings().size())
        return roleStrings().at(role);
    return QStringLiteral("%1::%2(BAD)").arg(QStringLiteral("param::ParamDoc::RoleE")).arg(role);
}

ParamDoc::ParamDoc() : QDomDocument(docType())
{
}

// A null root leaves an empty document with the given stamp and role, not marked as made in this
// process.
ParamDoc::ParamDoc(Param* root, RoleE role, quint64 stamp) : QDomDocument(docType()), mRoot(root), mRole(role)
{
    mStamp = stamp;
    if (!root)
        return;
    mFromThisProcess = true;
    // Held for the rest of the constructor, so that the stamp and the saved XML describe the same
    // state of the tree.
    Transaction guard(false);
    // Zero asks for the newest stamp of the storable parameters in the branch; another value is
    // kept as the caller gave it.
    if (stamp == 0)
        mStamp = root->lastChangeStamp(true, true);
    appendChild(root->saveXml(*this));
    // The normal role is left unwritten, because roleOf() reads a missing attribute as normal.
    if (role != normal)
        documentElement().setAttribute(QStringLiteral("docrole"), roleText(role));
}

// QDomDocument copies share their nodes, so a change made through this object also shows in the
// document passed in.
ParamDoc::ParamDoc(const QDomDocument& document, quint64 stamp) : QDomDocument(document), mStamp(stamp)
{
}

ParamDoc::ParamDoc(const QString& fileName) : QDomDocument(docType()), mRole(unknown)
{
    load(fileName);
}

ParamDoc::ParamDoc(const QString& docTypeName, const QString& fileName)
    : QDomDocument(docTypeName), mRole(unknown)
{
    load(fileName);
}

// Copies share one node tree: removeAttributes() on a copy changes the original too. Stamp, role
// and root are separate in each copy.
ParamDoc::ParamDoc(const ParamDoc& other) = default;
ParamDoc& ParamDoc::operator=(const ParamDoc& other) = default;
ParamDoc::~ParamDoc() = default;

// A null name opens a file dialog, whereas an empty but non-null name is refused at once.
// Cancelling the dialog also leaves the name empty and ends in the same exception.
void ParamDoc::load(const QString& fileName)
{
    QString name = fileName;
    if (name.isNull())
        name = QFileDialog::getOpenFileName(nullptr, trDoc("Load XML file."), QString(), QStringLiteral("*.xml"));
    if (name.isEmpty())
        throw Exception(trDoc("No Parameter file specified."), Exception::SeverityError);
    const QFileInfo info(name);
    if (!info.exists())
        throw Exception(trDoc("Parameter file %1 doesn't exist.").arg(name), Exception::SeverityError);
    if (!info.isFile())
        throw Exception(trDoc("Entry %1 not a file.").arg(name), Exception::SeverityError);
    if (!info.isReadable())
        throw Exception(trDoc("Parameter file %1 is not readable.").arg(name), Exception::SeverityError);
    QFile file(name);
    // Opening can still fail after the checks above, for instance when the file is removed in
    // between.
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(trDoc("Parameter file %1 could not be opened.").arg(name), Exception::SeverityError);
    QString message;
    int line = 0;
    int column = 0;
    const bool ok = setContent(&file, &message, &line, &column);
    file.close();
    if (!ok) {
        std::fprintf(stderr, "%s:%d: error: Col:%d %s\n", name.toLocal8Bit().constData(), line, column,
                     message.toLocal8Bit().constData());
        std::fflush(stderr);
        throw Exception(trDoc("Parameter file %1 XML parsing error: %2 at %3:%4.")
                            .arg(name, message, QString::number(line), QString::number(column)),
            Exception::SeverityMissing);
    }
    // Reached only after a successful parse. Text from a file must not count as made in this
    // process, even if its docrole says "replacement".
    mRoot = nullptr;
    mRole = unknown;
    mFromThisProcess = false;
}

ParamDoc& ParamDoc::parse(const QByteArray& bytes)
{
    QString message;
    int line = 0;
    int column = 0;
    if (!setContent(bytes, &message, &line, &column))
        throw Exception(
            QStringLiteral("ParamDoc: while parsing XML byte array, error: %1 at line:%2, col:%3.")
                .arg(message, QString::number(line), QString::number(column)),
            Exception::SeverityMissing);
    mRoot = nullptr;
    // The role comes from the text, but with the process mark cleared below, a parsed
    // "replacement" still goes through the ordinary loadXml() in restore().
    mRole = roleOf(*this);
    mFromThisProcess = false;
    return *this;
}

void ParamDoc::restore(Param* target) const
{
    if (!target)
        return;
    Transaction guard(false);
    // Both conditions are needed: loadXmlTrusted() honours "dependentsAddr", and an address means
    // something only in the process that wrote it.
    if (mFromThisProcess && mRole == replacement)
        target->loadXmlTrusted(documentElement());
    else
        target->loadXml(documentElement());
}

QString ParamDoc::rootTagName() const
{
    return documentElement().tagName();
}

void ParamDoc::checkElementNames() const
{
    // Walks the tree breadth first with a work list, so the exception names the offending element
    // nearest the root. A document without a root element passes.
    QList<QDomElement> pending{documentElement()};
    while (!pending.isEmpty()) {
        const QDomElement element = pending.takeFirst();
        if (element.isNull())
            continue;
        if (!Param::isValidElementName(element.tagName()))
            throw Exception(
                trDoc("Cannot save the parameter document: \"%1\" is not a valid XML element name (%2).")
                    .arg(element.tagName(), elementPath(element)),
                Exception::SeverityError);
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append(child);
    }
}

bool ParamDoc::writeTo(QIODevice* device)
{
    const QByteArray text = toByteArray(1);
    const qint64 written = device->write(text);
    // A failed write returns -1 and a short one returns less than the text size; both count as
    // failure.
    return written > 0 && written == text.size();
}

bool ParamDoc::saveToDevice(QIODevice* device)
{
    // Done before opening, so a bad name throws while the device is still untouched.
    checkElementNames();
    if (!device || !device->open(QIODevice::WriteOnly))
        return false;
    // QSaveFile must be finished with commit() and not close(), so it takes its own branch. After
    // cancelWriting(), commit() discards the temporary file and the old file stays as it was.
    if (auto* saveFile = qobject_cast<QSaveFile*>(device)) {
        if (!writeTo(saveFile)) {
            saveFile->cancelWriting();
            saveFile->commit();
            return false;
        }
        return saveFile->commit();
    }
    // Other devices are written directly, so a failure here can leave partial output behind.
    if (!writeTo(device)) {
        device->close();
        return false;
    }
    device->close();
    return true;
}

bool ParamDoc::save(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    // Written to a temporary file and renamed over the old one on success.
    QSaveFile file(fileName);
    return saveToDevice(&file);
}

// Cancelling the dialog gives an empty name, for which save() returns false. The dialog does not
// ask before an existing file is replaced.
bool ParamDoc::saveAs()
{
    const QString name = QFileDialog::getSaveFileName(nullptr, trDoc("Save %1 to XML file.").arg(rootTagName()),
                                                      QString(), QStringLiteral("*;;*.xml"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    return save(name);
}

bool ParamDoc::structurallyEqual(const QDomNode& a, const QDomNode& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.nodeType() != b.nodeType())
        return false;
    if (a.isElement()) {
        const QDomElement ea = a.toElement();
        const QDomElement eb = b.toElement();
        if (ea.tagName() != eb.tagName())
            return false;
        const QDomNamedNodeMap aa = ea.attributes();
        const QDomNamedNodeMap ab = eb.attributes();
        // With equal counts, finding each attribute of one element in the other proves the sets
        // equal, so attribute order does not matter.
        if (aa.count() != ab.count())
            return false;
        for (int i = 0; i < aa.count(); ++i) {
            const QDomAttr attr = aa.item(i).toAttr();
            if (!eb.hasAttribute(attr.name()) || eb.attribute(attr.name()) != attr.value())
                return false;
        }
    } else if (a.isCharacterData() || a.isAttr()) {
        // Compared untrimmed: " 1" and "1" differ, although text made only of blanks is skipped.
        if (a.nodeValue() != b.nodeValue())
            return false;
    }
    QDomNode ca = nextSignificant(a.firstChild());
    QDomNode cb = nextSignificant(b.firstChild());
    while (!ca.isNull() && !cb.isNull()) {
        if (!structurallyEqual(ca, cb))
            return false;
        ca = nextSignificant(ca.nextSibling());
        cb = nextSignificant(cb.nextSibling());
    }
    // Both lists must end together; a child left over on either side makes the nodes unequal.
    return ca.isNull() && cb.isNull();
}

// Stamp, root pointer and document type do not take part, but the docrole attribute does, like
// other attributes of the root element. Two documents without a root element are equal.
bool ParamDoc::operator==(const QDomDocument& other) const
{
    return structurallyEqual(documentElement(), other.documentElement());
}

// A null element means the whole document. The tree is changed in place, the given element
// included, and the document is returned for chaining.
ParamDoc& ParamDoc::removeAttributes(const QStringList& names, QDomElement element)
{
    if (element.isNull())
        element = documentElement();
    if (element.isNull())
        return *this;
    for (const QString& name : names)
        element.removeAttribute(name);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        removeAttributes(names, child);
    return *this;
}

ParamDoc::RoleE ParamDoc::roleOf(const QDomDocument& document)
{
    const QString text = document.documentElement().attribute(QStringLiteral("docrole"));
    if (text.isEmpty())
        return normal;
    // "replacement" is found at index 3 and becomes that role; a text not in the list gives
    // unknown, not normal.
    const int index = roleStrings().indexOf(text);
    return index < 0 ? unknown : RoleE(index);
}

ParamDoc::RoleE ParamDoc::roleOf(const QDomNode& node)
{
    return roleOf(node.ownerDocument());
}

QDataStream& operator<<(QDataStream& stream, ParamDoc::RoleE role)
{
    // Written as a fixed 32-bit number; the reader below must use the same width.
    return stream << qint32(role);
}

QDataStream& operator>>(QDataStream& stream, ParamDoc::RoleE& role)
{
    qint32 v = 0;
    stream >> v;
    // A stored number outside the enumeration is a damaged file, not a role.
    if (stream.status() == QDataStream::Ok && (v < ParamDoc::unknown || v > ParamDoc::debug))
        stream.setStatus(QDataStream::ReadCorruptData);
    // An earlier read error is kept and also gives unknown. A stored 9 sets ReadCorruptData above
    // and arrives here as unknown, so the caller must check the stream status to tell it from a
    // stored unknown.
    role = stream.status() == QDataStream::Ok ? static_cast<ParamDoc::RoleE>(v) : ParamDoc::unknown;
    return stream;
}

namespace {
// The constant exists to run these registrations during static initialization. The stream
// operators let a QVariant holding a role be saved and loaded, and the registry receives a pointer
// to the static list, which outlives this call.
const bool gRegistered = [] {
    const int id = qRegisterMetaType<ParamDoc::RoleE>("zel::param::ParamDoc::RoleE");
    qRegisterMetaTypeStreamOperators<ParamDoc::RoleE>("zel::param::ParamDoc::RoleE");
    enums::registerStrings(id, &ParamDoc::roleStrings());
    return true;
}();
} // namespace

} // namespace param
} // namespace zel
