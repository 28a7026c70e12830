/*
 * Translates between the short cursor names of layouts and CursorType values. Reading goes through
 * a hash filled once from the alias table, where several names may lead to one value; writing
 * indexes a second table with one name per value. A name can therefore change on a round trip:
 * "tofd" reads as Hyperbolic and is written as "hyper".
 */
#include "enums/cursortypealiases.h"

namespace zel::enums {

namespace {

struct Alias
{
    // Has to be in the form normalized() produces, or no normalised text will match it.
    const char* name;
    CursorType::E value;
};

const Alias aliases[] = {
    { "master", CursorType::Master },
    { "cartesian", CursorType::Cartesian },
    { "corrected", CursorType::Corrected },
    { "angular", CursorType::Angular },
    { "freehand", CursorType::Freehand },
    { "gate", CursorType::Gate },
    { "square", CursorType::Box },
    { "squarebox", CursorType::Box },
    { "box", CursorType::Box },
    { "angularbox", CursorType::AngularBox },
    { "correctedbox", CursorType::CorrectedBox },
    { "tofd", CursorType::Hyperbolic },
    { "tofdcursor", CursorType::Hyperbolic },
    { "hyperbolic", CursorType::Hyperbolic },
    { "hyper", CursorType::Hyperbolic },
    { "frame", CursorType::FrameExtractor },
    { "frameextractor", CursorType::FrameExtractor },
    { "cartesianextractor", CursorType::CartesianExtractor },
    { "tcgcursor", CursorType::TCGCursor },
    { "daccursor", CursorType::DACCursor },
    { "dgscursor", CursorType::DGSCursor },
    { "iftgate", CursorType::IFTGate },
    { "crosshair", CursorType::CrossHair },
};

// The name written back per value, index = value: where a value has several
// names, the one layouts have been written with.
const char* const writtenNames[] = { "master", "cartesian", "corrected", "angular", "freehand", "gate", "box",
    "angularbox", "correctedbox", "hyper", "frameextractor", "cartesianextractor", "tcgcursor", "daccursor",
    "dgscursor", "iftgate", "crosshair" };
// Checks the length only; a swapped pair of names would still compile and be written for the wrong
// types.
static_assert(sizeof(writtenNames) / sizeof(writtenNames[0]) == 17, "one name per cursor type");

} // namespace

CursorTypeAliases::CursorTypeAliases()
{
    mValues.reserve(int(sizeof(aliases) / sizeof(aliases[0])));
    for (const Alias& alias : aliases)
        mValues.insert(QString::fromLatin1(alias.name), static_cast<short>(alias.value));
}

// Matches exactly and does not normalise: "angularbox" is found, "Angular Box" is not.
std::optional<CursorType::E> CursorTypeAliases::value(const QString& name) const
{
    const auto it = mValues.constFind(name);
    if (it == mValues.constEnd())
        return std::nullopt;
    return static_cast<CursorType::E>(it.value());
}

QString CursorTypeAliases::name(int cursorType) const
{
    if (cursorType < 0 || cursorType >= int(sizeof(writtenNames) / sizeof(writtenNames[0])))
        return QString();
    return QString::fromLatin1(writtenNames[cursorType]);
}

QString CursorTypeAliases::normalized(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Drops only the plain space and the hyphen, so "Angular-Box" becomes "angularbox" but a
        // tab stays.
        if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            result.append(c.toLower());
    }
    return result;
}

// The extern declaration in the header gives this const object external linkage, so all users
// share one table.
const CursorTypeAliases cursorTypeAliases;

} // namespace zel::enums
