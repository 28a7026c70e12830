#pragma once

#include "config/inspection/leafmeasurementdiff.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/leaf.h"
#include "paramsys/leafref.h"
#include "paramsys/paramlist.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>

// The leaves the cursors publish into their file's "measurementsPool": a
// reference to a session leaf, or the difference of two. Shared by the base
// list and by the cursors that add their own.
namespace cursormeasurements {

// The symbols of the measurement texts: depth, true depth, sound path and
// surface distance.
inline QString depthMark() { return QString(QChar(0x21D3)); }
inline QString trueDepthMark() { return QString(QChar(0x21D3)) + QLatin1Char(' ') + QChar(0x22BB); }
inline QString pathMark() { return QString(QChar(0x21D8)); }
inline QString surfaceMark() { return QString(QChar(0x21D2)); }

// A word of the reading names ("Start", "Length", ...) in the interface
// language; the marks, symbols and cursor names around it stay as they are.
inline QString readingWord(const char* text) { return QCoreApplication::translate("CursorReading", text); }

// The leaf the interface shows for a leaf: its companion, else itself.
template <class T> zel::param::LeafT<T>* shownLeaf(zel::param::Leaf* leaf)
{
    if (!leaf)
        throw zel::param::ChildNotFoundException(QStringLiteral("measurement input"));
    zel::param::Leaf* ui = leaf->uiLeaf();
    if (auto* typed = dynamic_cast<zel::param::LeafT<T>*>(ui ? ui : leaf))
        return typed;
    if (auto* typed = dynamic_cast<zel::param::LeafT<T>*>(leaf))
        return typed;
    throw zel::Exception(
        QStringLiteral("measurement input %1 has another value type").arg(leaf->objectName()),
        zel::Exception::SeverityError);
}

// A reference that leaves the pool with its target and is never editable.
template <class T>
zel::param::Leaf* addReference(
    zel::param::ParamList* pool, const QString& name, const QString& display, zel::param::Leaf* target)
{
    return new zel::param::LeafRef<T>(pool, name, shownLeaf<T>(target), false, display, true, true);
}

template <class T>
zel::param::Leaf* addDifference(zel::param::ParamList* pool, const QString& name, const QString& display,
    zel::param::Leaf* a, zel::param::Leaf* b)
{
    return new zel::config::LeafMeasurementDiffAbsolute<T>(pool, name, shownLeaf<T>(a), shownLeaf<T>(b), display);
}

// A - B, signed; B is read through its interface companion, of whatever
// value type.
template <class T>
zel::param::Leaf* addSignedDifference(zel::param::ParamList* pool, const QString& name, const QString& display,
    zel::param::Leaf* a, zel::param::Leaf* b)
{
    if (!b)
        throw zel::param::ChildNotFoundException(QStringLiteral("measurement input"));
    zel::param::Leaf* shownB = b->uiLeaf() ? b->uiLeaf() : b;
    return new zel::config::LeafMeasurementDiff<T>(pool, name, shownLeaf<T>(a), shownB, display);
}

} // namespace cursormeasurements
