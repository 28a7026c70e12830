/*
 * Builds the frame common to the asymmetric double welds as templates over the concrete weld W.
 * W's constructor calls addLeaves, which finds the part, creates the gap, the bevels, the root
 * faces and the groove widths, and then announces the class. Names, tags and message contexts are
 * derived from W's own class name, so each instantiation gets a distinct identity from the same
 * code. They are built on first use and kept in function statics, one set for each type.
 */
#pragma once

// The members of WeldAsymetricalDouble<W>; included by the source of each
// weld that instantiates it.

#include "config/geometry/part.h"
#include "config/geometry/weldasymetricaldouble.h"

#include "paramsys/transaction.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1Char>

namespace zel::config {

namespace weldframe {

// The name of T's constructor in a failure ("config::Weld…::RootGap::RootGap"),
// kept for the life of the program.
template <class T> const char* constructorName()
{
    // The last section of the name is appended to the whole: "config::WeldAsymetricalDoubleU"
    // becomes "config::WeldAsymetricalDoubleU::WeldAsymetricalDoubleU". The array is static
    // because callers receive a bare pointer into it, which would dangle if the array were a
    // temporary.
    static const QByteArray name =
        (T::staticClassName() + QStringLiteral("::") + T::staticClassName().section(QStringLiteral("::"), -1))
            .toUtf8();
    return name.constData();
}

// The context T's own messages are translated in: its name without the
// namespace ("WeldAsymetricalDoubleU::RootFaceRight").
template <class T> const char* messageContext()
{
    // Section 1 onwards drops just the first name, so this counts on class names that start with a
    // single namespace, "config::".
    static const QByteArray context = T::staticClassName().section(QStringLiteral("::"), 1).toUtf8();
    return context.constData();
}

} // namespace weldframe

// The identity of a class declared in the frame: its name is that of
// `owner` (W or W's bevel) followed by `leaf`, its tag the base's followed by
// the bracketed name, both built once, as for any parameter class.
#define ZEL_WELD_FRAME_IDENTITY_DEFINE(Class, Base, owner, leaf)                                             \
    template <class W> QString WeldAsymetricalDouble<W>::Class::className() const                           \
    {                                                                                                        \
        return staticClassName();                                                                            \
    }                                                                                                        \
    template <class W> QString WeldAsymetricalDouble<W>::Class::classTag() const                            \
    {                                                                                                        \
        return staticClassTag();                                                                             \
    }                                                                                                        \
    template <class W> const QString& WeldAsymetricalDouble<W>::Class::staticClassName()                    \
    {                                                                                                        \
        static const QString name = owner::staticClassName() + QStringLiteral("::" leaf);                   \
        return name;                                                                                         \
    }                                                                                                        \
    template <class W> const QString& WeldAsymetricalDouble<W>::Class::staticClassTag()                     \
    {                                                                                                        \
        static const QString tag =                                                                           \
            Base::staticClassTag() + QLatin1Char('[') + staticClassName() + QLatin1Char(']');                \
        return tag;                                                                                          \
    }

// The four texts of ZEL_PARAM_VOCABULARY for a class declared in the frame.
#define ZEL_WELD_FRAME_VOCABULARY_DEFINE(Class, contextName, shortName, longName, helpPage, description)    \
    template <class W> ZEL_PARAM_TEXT(WeldAsymetricalDouble<W>::Class, uiNameShort, contextName, shortName)  \
    template <class W> ZEL_PARAM_TEXT(WeldAsymetricalDouble<W>::Class, uiNameLong, contextName, longName)    \
    template <class W> ZEL_PARAM_TEXT(WeldAsymetricalDouble<W>::Class, helpFile, contextName, helpPage)      \
    template <class W> ZEL_PARAM_TEXT(WeldAsymetricalDouble<W>::Class, helpString, contextName, description)

// Must run from W's constructor body, not from this base's constructor. ownerOf searches with
// dynamic_cast, and until W's bases are finished the object is not yet a W, so a leaf looking for
// its W would end in throwNoOwner.
template <class W> void WeldAsymetricalDouble<W>::addLeaves()
{
    using Bevel = typename W::Bevel;
    using Location = enums::Weld::BevelLocation;
    param::Transaction guard(false);
    // Comes first so that part() already answers while the leaves are built. Without a part it
    // throws before any of them exists.
    mPart = partOf(this, weldframe::constructorName<W>());
    // These names are also the element names that loadChildrenExcept looks for, so renaming one
    // leaves its stored value unread.
    mRootGap = new RootGap(this, QStringLiteral("rootGap"));
    // The pointer is kept as BevelBase, and the accessors cast it back to W::Bevel with an
    // unchecked static_cast. Nothing but a W::Bevel may be stored in these four members.
    mTopLeft = new Bevel(this, QStringLiteral("topLeftBevel"), Location::TopLeft);
    mTopRight = new Bevel(this, QStringLiteral("topRightBevel"), Location::TopRight);
    mBottomLeft = new Bevel(this, QStringLiteral("bottomLeftBevel"), Location::BottomLeft);
    mBottomRight = new Bevel(this, QStringLiteral("bottomRightBevel"), Location::BottomRight);
    // The root faces and widths follow the gap and bevels, so their constructors find those
    // pointers set. A bevel's constructor, in contrast, still sees null for the faces and widths.
    mFaceRight = new RootFaceRight(this, QStringLiteral("faceRight"));
    mFaceLeft = new RootFaceLeft(this, QStringLiteral("faceLeft"));
    mBottomWidth = new BottomBevelWidth(this, QStringLiteral("bottomWidth"));
    mTopWidth = new TopBevelWidth(this, QStringLiteral("topWidth"));
    // Last, when all nine leaves exist and W's overrides are in force; the announcement made by
    // Weld's constructor came before either was true.
    announceClass();
}

// --- root gap ---

template <class W>
WeldAsymetricalDouble<W>::RootGap::RootGap(param::Param* parent, const QString& name)
    : param::LeafInput<datatype::Length>(parent, name, datatype::Length(2.0), true)
{
}
// The context is the bare "RootGap", without W's name, so the U and the V weld share these
// translations.
ZEL_WELD_FRAME_VOCABULARY_DEFINE(RootGap, "RootGap", "Root Gap", "Root Gap", "help/en/part_weld_root_gap.html",
                                 "Root gap distance.")
ZEL_WELD_FRAME_IDENTITY_DEFINE(RootGap, param::LeafInput<datatype::Length>, W, "RootGap")

// --- bevel ---

template <class W> void WeldAsymetricalDouble<W>::BevelBase::addLocation(int location)
{
    // Until this has run mLocation is null, and locationText dereferences it without a test. A
    // bevel therefore adds its location before any leaf whose name may be asked for.
    mLocation = new Location(this, QStringLiteral("location"), location);
}

template <class W> QString WeldAsymetricalDouble<W>::BevelBase::locationText() const
{
    // Opened with true for a mere read, where the building steps of the frame pass false.
    param::Transaction guard(true);
    return mLocation->value().toUiString();
}

template <class W>
QString WeldAsymetricalDouble<W>::BevelBase::locatedName(const param::Param* leaf, const char* context,
                                                       const char* text)
{
    // A leaf whose parent is not a bevel of this weld class gives null here, and its name is then
    // built with an empty location instead of failing.
    const auto* bevel = dynamic_cast<const BevelBase*>(leaf->parent<param::Param>());
    const QString located = bevel ? bevel->locationText() : QString();
    // The text is translated before the location is inserted, so a translation may move "%1" to
    // where its language needs it. For instance, "%1 Height" with the location "Top Left" reads
    // "Top Left Height". Width 0 means no padding.
    return QCoreApplication::translate(context, text).arg(located, 0, QLatin1Char(' '));
}

// The number is cast to the enumeration without a range check, so callers must pass one of its
// constants, as addLeaves does.
template <class W>
WeldAsymetricalDouble<W>::BevelBase::Location::Location(param::Param* parent, const QString& name, int location)
    : param::LeafInput<enums::Weld::BevelLocation::Value>(
        parent, name, enums::Weld::BevelLocation::Value(enums::Weld::BevelLocation::E(location)))
{
}
// Written out one by one because this hidden leaf has no help page, which the vocabulary macro
// would require. Its identity is rooted in W::Bevel and not in W, so its name continues the
// bevel's.
template <class W> ZEL_PARAM_TEXT(WeldAsymetricalDouble<W>::BevelBase::Location, uiNameShort, "Location", "Location")
template <class W>
ZEL_PARAM_TEXT(WeldAsymetricalDouble<W>::BevelBase::Location, uiNameLong, "Location", "Bevel Location")
template <class W>
ZEL_PARAM_TEXT(WeldAsymetricalDouble<W>::BevelBase::Location, helpString, "Location", "Location of the bevel.")
ZEL_WELD_FRAME_IDENTITY_DEFINE(BevelBase::Location, param::LeafInput<enums::Weld::BevelLocation::Value>,
                               W::Bevel, "Location")

// --- root faces and groove widths ---

template <class W>
WeldAsymetricalDouble<W>::RootFaceRight::RootFaceRight(param::Param* parent, const QString& name)
    : WeldRootFace<W>(parent, name, WeldRootFace<W>::Right, weldframe::constructorName<RootFaceRight>())
{
}
// Supplies just the wording; checkFace, shared with the left side, makes the decision. The message
// concerns bevels that overlap: in a part 10 thick, right bevels 6 high at the top and 5 at the
// bottom exceed the thickness by 1.
template <class W> int WeldAsymetricalDouble<W>::RootFaceRight::checkValue(QString& reason) const
{
    // The base class depends on W, so an unqualified checkFace would not be looked up in it;
    // `this->` delays the lookup until W is known.
    return this->checkFace(reason, weldframe::messageContext<RootFaceRight>(),
        "Root face right cannot be smaller than 0. Increase Part Thickness or reduce Bottom/Top right "
        "bevel height.");
}
// The identity names LeafOutput as the base, not WeldRootFace, so the shared helper class does not
// appear as a level of its own in the tag.
ZEL_WELD_FRAME_VOCABULARY_DEFINE(RootFaceRight, "RootFaceRight", "Face Right", "Root Face Right",
                                 "help/en/part_weld_root_face_left_right.html", "Length of root face right.")
ZEL_WELD_FRAME_IDENTITY_DEFINE(RootFaceRight, param::LeafOutput<datatype::Length>, W, "RootFaceRight")

template <class W>
WeldAsymetricalDouble<W>::RootFaceLeft::RootFaceLeft(param::Param* parent, const QString& name)
    : WeldRootFace<W>(parent, name, WeldRootFace<W>::Left, weldframe::constructorName<RootFaceLeft>())
{
}
// Uses its own message context, so the left and right warnings are translated separately.
template <class W> int WeldAsymetricalDouble<W>::RootFaceLeft::checkValue(QString& reason) const
{
    return this->checkFace(reason, weldframe::messageContext<RootFaceLeft>(),
        "Root face left cannot be smaller than 0. Increase Part Thickness or reduce Bottom/Top left "
        "bevel height.");
}
ZEL_WELD_FRAME_VOCABULARY_DEFINE(RootFaceLeft, "RootFaceLeft", "Face Left", "Root Face Left",
                                 "help/en/part_weld_root_face_left_right.html", "Length of root face left.")
ZEL_WELD_FRAME_IDENTITY_DEFINE(RootFaceLeft, param::LeafOutput<datatype::Length>, W, "RootFaceLeft")

template <class W>
WeldAsymetricalDouble<W>::TopBevelWidth::TopBevelWidth(param::Param* parent, const QString& name)
    : WeldGrooveWidth<W>(parent, name, WeldGrooveWidth<W>::Top, weldframe::constructorName<TopBevelWidth>())
{
}
// Since the gap counts, sides reaching 5 and 6 outwards with a gap of 2 make a width of 13.
ZEL_WELD_FRAME_VOCABULARY_DEFINE(TopBevelWidth, "TopBevelWidth", "Top Bevel Width", "Top Bevel Width",
                                 "help/en/part_weld_bevel_width.html",
                                 "Length of top bevel from one side to the other, including the gap.")
ZEL_WELD_FRAME_IDENTITY_DEFINE(TopBevelWidth, param::LeafOutput<datatype::Length>, W, "TopBevelWidth")

template <class W>
WeldAsymetricalDouble<W>::BottomBevelWidth::BottomBevelWidth(param::Param* parent, const QString& name)
    : WeldGrooveWidth<W>(parent, name, WeldGrooveWidth<W>::Bottom, weldframe::constructorName<BottomBevelWidth>())
{
}
// The last use of the frame's macros; they are undefined right after, so a source that includes
// this header cannot use them.
ZEL_WELD_FRAME_VOCABULARY_DEFINE(BottomBevelWidth, "BottomBevelWidth", "Bottom Bevel Width", "Bottom Bevel Width",
                                 "help/en/part_weld_bevel_width.html",
                                 "Length of bottom bevel from one side to the other, including the gap.")
ZEL_WELD_FRAME_IDENTITY_DEFINE(BottomBevelWidth, param::LeafOutput<datatype::Length>, W, "BottomBevelWidth")

#undef ZEL_WELD_FRAME_VOCABULARY_DEFINE
#undef ZEL_WELD_FRAME_IDENTITY_DEFINE

} // namespace zel::config
