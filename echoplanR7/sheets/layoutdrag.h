#pragma once

#include "layout/layoutrecords.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// The drag of a layout onto a sheet pane ("application/x-layout-new"),
// written by the views tree: the source window's file id, the layout file
// (empty: the layout stored with the file) and the load context, in a data
// stream of the stored format. Any program can offer the MIME type, so a
// damaged payload is refused whole.
struct LayoutDrag
{
    static const char* const mimeType;

    QByteArray toByteArray() const;
    // False, and this drag unchanged, when the bytes are not a whole payload.
    bool readFrom(const QByteArray& bytes);

    QString sourceFile;
    QString layoutFile;
    StLayoutContext context;
};

// The first text of a pane payload (the source file id of all three
// formats); false when the bytes do not start with one.
bool readSourceFile(const QByteArray& bytes, QString& sourceFile);

// The context travels through queued connections and signal spies.
Q_DECLARE_METATYPE(StLayoutContext)
