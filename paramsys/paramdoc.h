// The XML document of a branch of the parameter tree.
//
// Serves configurations, preferences, probe and wedge files, hardware profiles,
// undo snapshots and the replacement of list items. The role decides which
// attributes a save writes beyond the values.
#pragma once

#include <QDomDocument>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QIODevice;
class QDataStream;

namespace zel {
namespace param {

class Param;

class ParamDoc : public QDomDocument
{
public:
    enum RoleE { unknown = 0, normal = 1, extended = 2, replacement = 3, debug = 4 };

    // The texts of "docrole", in value order.
    static const QStringList& roleStrings();
    // The text of a role; "param::ParamDoc::RoleE(BAD)"-style for other values.
    static QString roleText(int role);

    ParamDoc();
    ParamDoc(Param* root, RoleE role, quint64 stamp = 0);
    ParamDoc(const QDomDocument& document, quint64 stamp);
    explicit ParamDoc(const QString& fileName);
    ParamDoc(const QString& docTypeName, const QString& fileName);
    ParamDoc(const ParamDoc& other);
    ParamDoc& operator=(const ParamDoc& other);
    virtual ~ParamDoc();

    virtual bool saveAs();
    // Writes through a QSaveFile: a failed save leaves the old file intact.
    virtual bool save(const QString& fileName);
    virtual bool saveToDevice(QIODevice* device);

    Param* root() const { return mRoot; }
    RoleE role() const { return mRole; }
    quint64 stamp() const { return mStamp; }

    void load(const QString& fileName);
    ParamDoc& parse(const QByteArray& bytes);
    void restore(Param* target) const;
    QString rootTagName() const;

    // Structural comparison: same elements, attributes (in any order) and texts.
    bool operator==(const QDomDocument& other) const;
    bool operator!=(const QDomDocument& other) const { return !(*this == other); }

    ParamDoc& removeAttributes(const QStringList& names, QDomElement element = QDomElement());

    static RoleE roleOf(const QDomDocument& document);
    static RoleE roleOf(const QDomNode& node);
    static bool structurallyEqual(const QDomNode& a, const QDomNode& b);

private:
    // Throws when an element name is not a valid XML name.
    void checkElementNames() const;
    bool writeTo(QIODevice* device);

    Param* mRoot = nullptr;
    RoleE mRole = normal;
    quint64 mStamp = 0;
    bool mFromThisProcess = false;
};

QDataStream& operator<<(QDataStream& stream, ParamDoc::RoleE role);
QDataStream& operator>>(QDataStream& stream, ParamDoc::RoleE& role);

} // namespace param
} // namespace zel

Q_DECLARE_METATYPE(zel::param::ParamDoc::RoleE)
