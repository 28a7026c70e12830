/*
 * Maps a part's geometry to a kind: plate is tested by value, pipe through isPipe(), and mKind is
 * left alone when neither holds.
 */
#include "i3d/partkind.h"

#include "config/geometry/part.h"
#include "paramsys/transaction.h"

namespace zel::i3d {

PartKind::PartKind(const config::Part* part)
{
    param::Transaction guard(true);
    const int geometry = part->geometry()->value().toInt();
    if (geometry == enums::Part::Geometry::Plate)
        mKind = Plate;
    else if (part->geometry()->isPipe())
        mKind = Pipe;
}

} // namespace zel::i3d
