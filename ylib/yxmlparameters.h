#pragma once

#include "ylib/yxmlparser.h"

#include <QHash>
#include <QMap>
#include <QString>

class YParameter;

// An abstract registry of named, typed parameters in named groups, read from
// and written to a two-level document: a root element holding group elements
// (attribute "name") holding one element per parameter (attribute "name").
// A subclass declares the names and creates the parameter objects; the
// registry owns them.
class Q_DECL_EXPORT YXmlParameters : public YXmlParser
{
public:
    using Group = QMap<int, YParameter*>;

    YXmlParameters(const QString& rootTag, const QString& groupTag);
    virtual ~YXmlParameters();
    YXmlParameters(const YXmlParameters&) = delete;
    YXmlParameters& operator=(const YXmlParameters&) = delete;

    // Fills the name registry (upper-case names to identifiers).
    virtual void registerNames() = 0;
    // Inserts a new parameter object for every registered identifier.
    virtual void createParameters(Group& group) = 0;

    // Reads the loaded document. Content errors give false, warnings and
    // message boxes; everything readable is still read. Never throws.
    bool parseXml();
    bool parseGroups(const QDomElement& root);
    bool parseGroup(const QDomElement& groupElement, Group& group);

    // Replaces the document by one built from the groups; the file name stays.
    void buildXml();

    const QString& rootTag() const { return mRootTag; }
    const QString& groupTag() const { return mGroupTag; }

protected:
    QHash<QString, int> mNames;
    QMap<QString, Group> mGroups;
    QString mRootTag;
    QString mGroupTag;
};
