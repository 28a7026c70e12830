/*
 * Fills groups of typed parameters from the loaded document and builds a new document from them.
 * parseXml checks the root, parseGroups has the subclass create the objects of each new group, and
 * parseGroup hands each parameter element to its object; buildXml goes the other way. mNames must
 * be filled through registerNames before parsing, because nothing here calls it.
 */
#include "ylib/yxmlparameters.h"

#include "ylib/logger.h"
#include "ylib/messagebox.h"
#include "ylib/yparameter.h"

#include <QDomNode>
#include <QDomNodeList>

YXmlParameters::YXmlParameters(const QString& rootTag, const QString& groupTag)
    : mRootTag(rootTag)
    , mGroupTag(groupTag)
{
}

// The map holds plain pointers, so the parameters made by createParameters are deleted here and
// must not be deleted elsewhere.
YXmlParameters::~YXmlParameters()
{
    for (Group& group : mGroups)
        qDeleteAll(group);
}

bool YXmlParameters::parseXml()
{
    // With no document loaded the root is null and its tag name empty, which ends in the error
    // below.
    const QDomElement root = document().documentElement();
    if (root.tagName().toLower() != mRootTag.toLower()) {
        zel::gui::MessageBox::error(QStringLiteral("Wrong top-level tag in the XML file : %1").arg(mRootTag));
        return false;
    }
    return parseGroups(root);
}

bool YXmlParameters::parseGroups(const QDomElement& root)
{
    bool result = true;
    const QString groupTag = mGroupTag.toLower();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        // A bad element makes the result false, but the loop goes on so that the remaining groups
        // are still read.
        if (element.tagName().toLower() != groupTag || !element.hasAttribute(QStringLiteral("name"))) {
            result = false;
            continue;
        }
        const QString name = element.attribute(QStringLiteral("name"));
        // The first group of a name stays as it is. This also holds for a second parse over the
        // same mGroups: groups read before are skipped, not refreshed.
        if (mGroups.contains(name)) {
            zel::logger::warn(QStringLiteral("An element named \"") + name + QStringLiteral("\" already exists. Skipping..."));
            continue;
        }
        // The objects must exist before parseGroup looks them up. A parameter the XML does not
        // mention keeps the state createParameters gave it.
        Group& group = mGroups[name];
        createParameters(group);
        if (!parseGroup(element, group))
            result = false;
    }
    return result;
}

bool YXmlParameters::parseGroup(const QDomElement& groupElement, Group& group)
{
    bool result = true;
    const QDomNodeList children = groupElement.childNodes();
    const int count = children.count();
    for (int i = 0; i < count; ++i) {
        const QDomNode node = children.at(i);
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        if (!element.hasAttribute(QStringLiteral("name"))) {
            zel::logger::warn(QStringLiteral("Element on line %1 is missing the \"name\" attribute.")
                                  .arg(element.lineNumber()));
            result = false;
            continue;
        }
        const QString name = element.attribute(QStringLiteral("name"));
        // The keys are upper case, so "gain" and "Gain" both look up "GAIN".
        const auto id = mNames.constFind(name.toUpper());
        if (id == mNames.constEnd()) {
            const QString text = name + QStringLiteral(" is an unknown parameter. toplevel = ") + mRootTag;
            zel::logger::warn(text);
            zel::gui::MessageBox::error(text);
            continue;
        }
        // A subclass that created too few parameters must not crash the read.
        if (YParameter* parameter = group.value(id.value(), nullptr))
            parameter->fromXml(element);
    }
    return result;
}

// Nodes come out in map order, groups by name and parameters by identifier, not in the order of a
// file read earlier.
void YXmlParameters::buildXml()
{
    QDomDocument built(mGroupTag);
    QDomElement root = built.createElement(mRootTag);
    for (auto group = mGroups.constBegin(); group != mGroups.constEnd(); ++group) {
        QDomElement groupElement = built.createElement(mGroupTag);
        groupElement.setAttribute(QStringLiteral("name"), group.key());
        for (const YParameter* parameter : group.value())
            groupElement.appendChild(parameter->toXml(built));
        root.appendChild(groupElement);
    }
    built.appendChild(root);
    // Assigned last, so the old document stays in place until the new tree is complete.
    document() = built;
}
