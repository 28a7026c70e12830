#pragma once

#include <QLocale>
#include <QtGlobal>

class QFileDialog;

// Qt's file dialogs in the interface language: Qt writes the sizes and
// dates of its file list in the system's locale ("31 Dec", "MiB") whatever
// the language chosen, and gives its columns the widths of English headers.
namespace zel {
namespace gui {

// The locale of the interface language (the program's catalogue loaded
// now); English when none is.
Q_DECL_EXPORT QLocale interfaceLocale();

// Writes the dialog's sizes and dates in `locale`, with the point the
// program writes every number with, and gives every column of its detail
// list room for its header and its texts. Makes the dialog Qt's own, not
// the platform's, whose list cannot be reached.
Q_DECL_EXPORT void giveInterfaceLook(QFileDialog& dialog, const QLocale& locale);

} // namespace gui
} // namespace zel
