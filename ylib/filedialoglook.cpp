#include "ylib/filedialoglook.h"

#include "ylib/translators.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace zel {
namespace gui {

namespace {

// Texts of Qt's file dialog and standard buttons that some of Qt's own
// catalogues lack (the Slovak one has the buttons only under their Qt 4
// context, and no type of a file): the program's catalogues carry them.
[[maybe_unused]] const char* const sQtDialogTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "%1 File"),
    QT_TRANSLATE_NOOP("QFileDialog", "All files (*)"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
};

// The columns of QFileSystemModel.
enum Column { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

class LocalisedFileList : public QIdentityProxyModel
{
public:
    LocalisedFileList(const QLocale& locale, QObject* parent)
        : QIdentityProxyModel(parent)
        , mLocale(locale)
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant shown = QIdentityProxyModel::data(index, role);
        if (role != Qt::DisplayRole || (index.column() != SizeColumn && index.column() != DateColumn))
            return shown;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex source = mapToSource(index);
        // A folder shows no size; a text Qt left empty stays empty.
        if (!files || shown.toString().isEmpty())
            return shown;
        if (index.column() == SizeColumn) {
            // In the units the program writes its own sizes in ("MB",
            // "Mo", "МБ"), not the binary ones ("MiB") no other screen shows.
            QString text = mLocale.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
            if (mLocale.decimalPoint() != QLatin1Char('.'))
                text.replace(mLocale.decimalPoint(), QLatin1Char('.'));
            return text;
        }
        return mLocale.toString(files->lastModified(source), QLocale::ShortFormat);
    }

private:
    QLocale mLocale;
};

} // namespace

QLocale interfaceLocale()
{
    const QString code = appTranslator.language();
    return code.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(code);
}

void giveInterfaceLook(QFileDialog& dialog, const QLocale& locale)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setLocale(locale);
    dialog.setProxyModel(new LocalisedFileList(locale, &dialog));
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : { SizeColumn, TypeColumn, DateColumn })
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Room for the name beside the other columns at their widths.
    int others = 0;
    for (int column : { SizeColumn, TypeColumn, DateColumn })
        others += qMax(header->sectionSizeHint(column), static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column));
    const int least = others + header->fontMetrics().averageCharWidth() * 32 + 200;
    if (dialog.width() < least)
        dialog.resize(least, qMax(dialog.height(), 480));
}

} // namespace gui
} // namespace zel
