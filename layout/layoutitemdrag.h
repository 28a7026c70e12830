#pragma once

#include "layout/layoutrecords.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QDataStream;

// The drag of one layout item (a 3D view, a summary page, a measurement
// table) from the instrument panel onto a sheet pane: the source window's
// file id, the item's class name, its view record and the load context, in a
// data stream of the stored format. Any program can offer the MIME type, so
// a damaged payload is refused whole.
struct Q_DECL_EXPORT LayoutItemDrag
{
    static const char* const mimeType;

    QByteArray toByteArray() const;
    // False, and this drag unchanged, when the bytes are not a whole payload.
    bool readFrom(const QByteArray& bytes);

    QString sourceFile;
    QString className;
    StViewInfo view;
    StLayoutContext context;
};

// The view record of the drag (its fileName is not part of it). Reading
// appends the entries to the record's lists; a damaged record sets the
// stream's status and leaves the record unchanged.
Q_DECL_EXPORT QDataStream& operator<<(QDataStream& stream, const StViewInfo& view);
Q_DECL_EXPORT QDataStream& operator>>(QDataStream& stream, StViewInfo& view);
