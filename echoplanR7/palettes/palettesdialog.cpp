/*
 * Runs the palette editor, which works on the shared list colorPalettes and the XML files behind
 * it. A choice in the palette combo asks about unsaved changes, then copies the palette's stops
 * and special colours into the widgets. Saving goes the other way: first the file, then the list,
 * then the combo is refilled and the saved entry selected, which loads it again. The shown name,
 * the file path and the read-only flag describe the loaded palette and change together on a load
 * or reset. Refills and resets of the combo block its signals, or the save question would come up
 * again.
 */
#include "echoplanR7/palettes/palettesdialog.h"

#include "echoplanR7/actions.h"
#include "echoplanR7/palettes/palettecolor.h"

#include "dorvutils/exception.h"
#include "ylib/colorpalette.h"
#include "ylib/dialogprovider.h"
#include "ylib/logexceptions.h"
#include "ylib/yxmlcolorpalette.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QVBoxLayout>

using zel::gui::colorPalettes;
using zel::gui::DialogProvider;

namespace {

constexpr int statusTimeout = 4000;

// One translation context for the dialog's texts, the same as in the constructor's
// QT_TRANSLATE_NOOP table; with a different one the menu texts would not be found.
QString trText(const char* text)
{
    return QCoreApplication::translate("PalettesDialogPrivate", text);
}

QString newPaletteText()
{
    return QStringLiteral("-- ") + trText("New Palette") + QStringLiteral(" --");
}

// A palette whose colours read the same from both ends; two stops (a plain
// two-colour ramp) never count.
bool isMirrored(const QGradientStops& stops)
{
    if (stops.size() == 2)
        return false;
    // Compares colours, not positions. With five stops it checks 0 against 4 and 1 against 3, and
    // the middle one needs no partner; an empty or one-stop list counts as mirrored.
    for (int i = 0; i < stops.size() / 2; ++i) {
        if (stops.at(i).second != stops.at(stops.size() - 1 - i).second)
            return false;
    }
    return true;
}

// The next free path "<folder>/<base><n>.xml", n empty first, then 2, 3...
QString freePath(const QString& folder, const QString& base)
{
    QString path = folder + QLatin1Char('/') + base + QStringLiteral(".xml");
    // If Ramp.xml and Ramp2.xml exist, the result is Ramp3.xml. The name is looked up but not
    // reserved, so it is meant for writing straight away.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QLatin1Char('/') + base + QString::number(n) + QStringLiteral(".xml");
    return path;
}

} // namespace

// --- ColorButton ------------------------------------------------------------

PalettesDialog::ColorButton::ColorButton(QWidget* parent)
    : QToolButton(parent)
{
    // Sized before the first setColor, which draws its picture to the button's current size.
    resize(iconSize());
    setContentsMargins(0, 0, 0, 0);
    setColor(Qt::white);
}

void PalettesDialog::ColorButton::setColor(const QColor& color)
{
    mColor = color;
    const QSize size = (this->size() - QSize(1, 1)).expandedTo(QSize(1, 1));
    QPixmap pixmap(size);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    setIcon(QIcon(pixmap));
}

// --- the private part -------------------------------------------------------

class PalettesDialog::PalettesDialogPrivate
{
public:
    explicit PalettesDialogPrivate(PalettesDialog* q)
        : q(q)
    {
    }

    void fillPaletteCombo();
    void resetToNewPalette();
    void showPalette(const ColorPalette& palette);
    ColorPalette savePalette(const QString& name);
    bool storePalette(const QString& path, QString name, bool inPlace);
    QString copyName(const QString& base, int n) const;
    static QString strippedName(const QString& name);
    bool saveAsInteractive();
    void showStatus(const QString& text) { statusBar->showMessage(text, statusTimeout); }
    void selectByName(const QString& name);
    // The palette the editor shows: the combo may already show the next
    // one while the save prompt runs.
    QString currentName() const { return shownName; }
    QString shownText() const
    {
        return shownName.isEmpty() ? newPaletteText() : zel::gui::shownPaletteName(shownName);
    }

    PalettesDialog* q;
    zel::gui::Actions actions;
    // The widgets belong to the dialog through Qt's parent chain; these pointers do not own them.
    PaletteColor* ramp = nullptr;
    QComboBox* paletteCombo = nullptr;
    QComboBox* scaleCombo = nullptr;
    QStatusBar* statusBar = nullptr;
    ColorButton* noDataButton = nullptr;
    ColorButton* noIftButton = nullptr;
    ColorButton* filteredButton = nullptr;
    // True for built-in palettes and for a new one that has no file yet: both can be stored
    // through Save As but not in place.
    bool readOnly = true;
    // Where savePalette writes; storePalette and the export set it beforehand when the target is
    // another file.
    QString currentFilePath;
    // Key of the shown palette in colorPalettes, empty for a new one.
    QString shownName;
    QPushButton* renameButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* saveAsButton = nullptr;
    QPushButton* closeButton = nullptr;
};

// Rebuilds the list with the new-palette entry at 0, a separator at 1 and the palettes from 2 on.
// A palette's entry carries its colorPalettes key as data, since the text shown may differ. It
// ends on entry 0 with signals still blocked, so a caller that wants a palette loaded selects it
// afterwards.
void PalettesDialog::PalettesDialogPrivate::fillPaletteCombo()
{
    const bool blocked = paletteCombo->blockSignals(true);
    paletteCombo->clear();
    paletteCombo->addItem(newPaletteText(), QString());
    paletteCombo->insertSeparator(1);
    for (auto it = colorPalettes.cbegin(); it != colorPalettes.cend(); ++it) {
        const QString text = zel::gui::shownPaletteName(it.key());
        if (it.value().builtIn)
            paletteCombo->addItem(QIcon(QStringLiteral(":/images/logo.png")), text, it.key());
        else
            paletteCombo->addItem(text, it.key());
    }
    paletteCombo->setCurrentIndex(0);
    paletteCombo->blockSignals(blocked);
}

// Unless the caller blocks the combo, a changed index runs onPalettesComboChanged and so loads the
// palette. An unknown name leaves the choice alone.
void PalettesDialog::PalettesDialogPrivate::selectByName(const QString& name)
{
    const int index = paletteCombo->findData(name);
    if (index >= 0)
        paletteCombo->setCurrentIndex(index);
}

void PalettesDialog::PalettesDialogPrivate::resetToNewPalette()
{
    readOnly = true;
    saveButton->setEnabled(false);
    renameButton->setEnabled(false);
    renameButton->hide();
    scaleCombo->setEnabled(true);
    // Blocked: this runs from the combo's own change, and again from it
    // would ask to save a second time.
    const bool blocked = paletteCombo->blockSignals(true);
    paletteCombo->setCurrentIndex(0);
    paletteCombo->blockSignals(blocked);
    QGradientStops stops;
    // The scale the user chose survives the reset and picks the starting ramp: five mirrored
    // stops, or the three of their right half.
    const bool symmetric = scaleCombo->currentIndex() == 1;
    if (symmetric)
        stops = { { 0.0, QColor(Qt::red) }, { 0.25, QColor(Qt::yellow) }, { 0.5, QColor(Qt::green) },
                  { 0.75, QColor(Qt::yellow) }, { 1.0, QColor(Qt::red) } };
    else
        stops = { { 0.0, QColor(Qt::green) }, { 0.5, QColor(Qt::yellow) }, { 1.0, QColor(Qt::red) } };
    ramp->setStops(stops, symmetric);
    noDataButton->setColor(QColor(QStringLiteral("black")));
    noIftButton->setColor(QColor(QStringLiteral("yellow")));
    // Grey, as in the built-in palettes: red is the ramp's 100 %, and a
    // filtered sample must not look like a full echo.
    filteredButton->setColor(QColor(0x88, 0x88, 0x88));
    currentFilePath.clear();
    shownName.clear();
}

void PalettesDialog::PalettesDialogPrivate::showPalette(const ColorPalette& palette)
{
    QGradientStops stops = palette.stops;
    {
        // Blocked, because onScaleComboxChanged would convert the stops of the previous palette,
        // which are about to be replaced.
        const bool blocked = scaleCombo->blockSignals(true);
        // A palette with unlike halves cannot be shown as one half, so the full scale is forced
        // and locked. A mirrored one keeps the scale the user chose.
        if (!isMirrored(stops)) {
            scaleCombo->setCurrentIndex(1);
            scaleCombo->setEnabled(false);
        } else {
            scaleCombo->setEnabled(true);
            if (scaleCombo->currentIndex() == 0) {
                QGradientStops half;
                // Of stops at 0, 0.25, 0.5, 0.75 and 1 the last three stay, and setStops stretches
                // them to 0, 0.5 and 1.
                for (const QGradientStop& stop : qAsConst(stops))
                    if (stop.first >= 0.5)
                        half.append(stop);
                stops = half;
            }
        }
        scaleCombo->blockSignals(blocked);
    }
    ramp->setStops(stops, scaleCombo->currentIndex() == 1);
    noDataButton->setColor(palette.noDataColor);
    noIftButton->setColor(palette.noIftColor);
    filteredButton->setColor(palette.filteredColor);
    readOnly = palette.builtIn;
    saveButton->setEnabled(!readOnly);
    renameButton->setEnabled(!readOnly);
    renameButton->setVisible(!readOnly);
    currentFilePath = palette.fileName;
    shownName = palette.name;
}

// Gathers a record from the widgets and writes it to currentFilePath, which must be set by then.
// On failure it shows the cause and throws with the modified flag untouched, so that callers can
// leave colorPalettes as it was.
ColorPalette PalettesDialog::PalettesDialogPrivate::savePalette(const QString& name)
{
    ColorPalette record;
    record.name = name;
    record.noDataColor = noDataButton->color();
    record.noIftColor = noIftButton->color();
    record.filteredColor = filteredButton->color();
    record.builtIn = false;
    record.fileName = currentFilePath;
    // The file always holds the whole mirrored ramp.
    if (scaleCombo->currentIndex() == 0) {
        // Stops at 0, 0.5 and 1 are read out as 0, 0.25, 0.5, 0.75 and 1, then the editor is
        // folded back to its half.
        ramp->setSymmetric(true);
        record.stops = ramp->stops();
        ramp->setSymmetric(false);
    } else {
        record.stops = ramp->stops();
    }
    try {
        YXmlColorPalette().writeFile(record, currentFilePath);
    } catch (const zel::Exception& e) {
        // One line: the status line shows no second one, and the cause
        // comes last.
        showStatus(trText("Can't save palette, error: %1").arg(e.message().simplified()));
        throw zel::Exception(QStringLiteral("PalettesDialogPrivate: Can't save palette, error: %1").arg(e.message()), zel::Exception::SeverityMissing);
    }
    ramp->setModified(false);
    // Sent after the flag is cleared, so that the title drops its star.
    emit ramp->rampChanged();
    showStatus(trText("Palette '%1' saved as '%2'.").arg(name, currentFilePath));
    return record;
}

// Takes one copy suffix off the end, "Ramp (Copy 3)" giving "Ramp", so that a copy of a copy does
// not collect suffixes.
QString PalettesDialog::PalettesDialogPrivate::strippedName(const QString& name)
{
    QString stripped = name;
    stripped.replace(QRegularExpression(QStringLiteral("\\s\\(Copy\\s*[0-9]*\\)$")), QString());
    return stripped;
}

// Counts up from n until the name is free: from n = 1 it tries "Ramp (Copy)", then "Ramp (Copy
// 2)", and so on.
QString PalettesDialog::PalettesDialogPrivate::copyName(const QString& base, int n) const
{
    for (;; ++n) {
        const QString name = n == 1
            ? base + QStringLiteral(" (") + trText("Copy") + QStringLiteral(")")
            : base + QStringLiteral(" (") + trText("Copy") + QLatin1Char(' ') + QString::number(n) + QStringLiteral(")");
        if (!colorPalettes.contains(name))
            return name;
    }
}

// Writes the file first and touches colorPalettes after that has worked; false means the write
// failed. With an empty path the current file is written again, and with inPlace the old entry is
// removed, which is how a rename avoids leaving two entries for one file.
bool PalettesDialog::PalettesDialogPrivate::storePalette(const QString& path, QString name, bool inPlace)
{
    if (!path.isEmpty())
        currentFilePath = path;
    // Read before the list changes, since selecting the stored palette below loads it and sets
    // shownName anew.
    const QString oldName = currentName();
    // A taken name (a built-in one included) is never replaced: the next
    // start would drop the user's file as a duplicate.
    if ((!inPlace || name != oldName) && colorPalettes.contains(name)) {
        name = copyName(strippedName(name), 1);
        showStatus(trText("Palette renamed to '%1'.").arg(name));
    }
    ColorPalette record;
    try {
        record = savePalette(name);
    } catch (const zel::Exception& e) {
        zel::logger::warn(e.message());
        return false;
    }
    if (inPlace)
        colorPalettes.remove(oldName);
    if (!record.stops.isEmpty()) {
        colorPalettes.insert(name, record);
        fillPaletteCombo();
        // fillPaletteCombo left the combo on entry 0, so this is a real change of index: it loads
        // the stored palette and brings the read-only flag and the buttons up to date.
        selectByName(name);
    }
    return true;
}

bool PalettesDialog::PalettesDialogPrivate::saveAsInteractive()
{
    const QString text = shownText();
    // A palette already in the list is offered under a copy name, a new one under the text the
    // combo shows for it.
    const QString proposal = colorPalettes.contains(text) ? copyName(strippedName(text), 1) : text;
    bool ok = false;
    const QString name = DialogProvider::instance()->getText(q, trText("Save As New Palette"), trText("Palette name:"),
                                                             QLineEdit::Normal, proposal, &ok);
    if (!ok || name.isEmpty())
        return false;
    return q->savePaletteAs(name, false);
}

// --- PalettesDialog ---------------------------------------------------------

PalettesDialog::PalettesDialog(QWidget* parent, const QString& name)
    : QDialog(parent)
    , d(std::make_unique<PalettesDialogPrivate>(this))
{
    setObjectName(name);
    setWindowTitle(trText("Palette Editor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* menuBar = new QMenuBar(this);
    QMenu* fileMenu = menuBar->addMenu(trText("&File"));
    layout->setMenuBar(menuBar);

    auto* paletteRow = new QHBoxLayout;
    paletteRow->setContentsMargins(5, 5, 5, 5);
    paletteRow->addWidget(new QLabel(trText("Palette Name:"), this));
    d->paletteCombo = new QComboBox(this);
    d->paletteCombo->setObjectName(QStringLiteral("paletteCombo"));
    d->paletteCombo->setEditable(false);
    d->paletteCombo->setInsertPolicy(QComboBox::NoInsert);
    paletteRow->addWidget(d->paletteCombo);
    d->renameButton = new QPushButton(trText("Rename..."), this);
    paletteRow->addWidget(d->renameButton);
    paletteRow->addStretch();
    paletteRow->addWidget(new QLabel(trText("Scale:"), this));
    d->scaleCombo = new QComboBox(this);
    d->scaleCombo->setObjectName(QStringLiteral("scaleCombo"));
    d->scaleCombo->addItem(QIcon(QStringLiteral(":/icons/48x48/Others/ruler0_100.png")), trText("0-100"));
    d->scaleCombo->addItem(QIcon(QStringLiteral(":/icons/48x48/Others/ruler-100_100.png")), trText("100-0-100"));
    paletteRow->addWidget(d->scaleCombo);
    layout->addLayout(paletteRow);

    auto* editRow = new QHBoxLayout;
    editRow->setContentsMargins(2, 2, 2, 2);
    editRow->setSpacing(2);
    auto* specials = new QGroupBox(this);
    auto* grid = new QGridLayout(specials);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    d->noDataButton = new ColorButton(specials);
    d->noIftButton = new ColorButton(specials);
    d->filteredButton = new ColorButton(specials);
    // The labels and buttons are paired by index, so both must be kept in the same order.
    const QString labels[] = { trText("No Data"), trText("No IFT"), trText("Filtered") };
    ColorButton* const buttons[] = { d->noDataButton, d->noIftButton, d->filteredButton };
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(labels[row], specials), row, 0);
        grid->addWidget(buttons[row], row, 1);
    }
    editRow->addWidget(specials);
    // The maximum is passed first, then the minimum: the plain scale.
    d->ramp = new PaletteColor(this, 100, 0);
    editRow->addWidget(d->ramp);
    layout->addLayout(editRow);
    layout->addStretch(1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    layout->addWidget(line);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(5, 5, 5, 5);
    buttonRow->addStretch();
    d->saveButton = new QPushButton(trText("Save"), this);
    d->saveAsButton = new QPushButton(trText("Save As..."), this);
    d->closeButton = new QPushButton(trText("Close"), this);
    buttonRow->addWidget(d->saveButton);
    buttonRow->addWidget(d->saveAsButton);
    buttonRow->addWidget(d->closeButton);
    layout->addLayout(buttonRow);
    d->statusBar = new QStatusBar(this);
    layout->addWidget(d->statusBar);

    // The texts are marked for translation here and translated in the loop. A null slot stands for
    // closing the dialog.
    const struct
    {
        const char* name;
        const char* text;
        const char* icon;
        QKeySequence::StandardKey key;
        void (PalettesDialog::*slot)();
    } menuActions[] = {
        { "file_newPalette", QT_TRANSLATE_NOOP("PalettesDialogPrivate", "&New Palette"),
          ":/icons/crystalsvg/22x22/filenew.png", QKeySequence::New, &PalettesDialog::slotNewPaletteBtn },
        { "file_importPalette", QT_TRANSLATE_NOOP("PalettesDialogPrivate", "&Import Palette"),
          ":/icons/22x22/File/file_openinspection22.png", QKeySequence::Open, &PalettesDialog::slotImportPaletteBtn },
        { "file_exportPalette", QT_TRANSLATE_NOOP("PalettesDialogPrivate", "&Export Palette"),
          ":/icons/22x22/File/file_openinspection22.png", QKeySequence::Save, &PalettesDialog::slotExportPaletteBtn },
        { "file_close", QT_TRANSLATE_NOOP("PalettesDialogPrivate", "&Close"), ":/icons/crystalsvg/22x22/exit.png",
          QKeySequence::Quit, nullptr },
    };
    for (const auto& entry : menuActions) {
        const QString text = trText(entry.text);
        d->actions.addAction(QString::fromLatin1(entry.name), QString::fromLatin1(entry.icon), text,
                             QKeySequence(entry.key), QString(text).remove(QLatin1Char('&')), 0, true, false, false);
        QAction* action = d->actions.action(QString::fromLatin1(entry.name));
        if (!action)
            continue;
        // Queued, so the slot, which may open a modal prompt, starts after the menu has finished
        // handling the click.
        if (entry.slot)
            connect(action, &QAction::triggered, this, entry.slot, Qt::QueuedConnection);
        else
            connect(action, &QAction::triggered, this, &QWidget::close, Qt::QueuedConnection);
        if (entry.key == QKeySequence::Open || entry.key == QKeySequence::Quit)
            fileMenu->addSeparator();
        fileMenu->addAction(action);
    }

    // Both run before the connections below, so this first filling does not call the dialog's
    // handlers.
    d->fillPaletteCombo();
    d->resetToNewPalette();

    connect(d->renameButton, &QPushButton::clicked, this, &PalettesDialog::slotRenameBtn);
    connect(d->saveButton, &QPushButton::clicked, this, &PalettesDialog::slotSaveBtn);
    connect(d->saveAsButton, &QPushButton::clicked, this, &PalettesDialog::slotSaveAsBtn);
    connect(d->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(d->scaleCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PalettesDialog::onScaleComboxChanged);
    connect(d->paletteCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PalettesDialog::onPalettesComboChanged);
    for (ColorButton* button : buttons)
        connect(button, &QToolButton::clicked, this, &PalettesDialog::onSpecialColorButtonClicked);
    connect(d->ramp, &PaletteColor::rampChanged, this, &PalettesDialog::onPaletteChanged);
}

// Defined here because the unique_ptr must see the complete private class to delete it.
PalettesDialog::~PalettesDialog() = default;

PaletteColor* PalettesDialog::ramp() const
{
    return d->ramp;
}

QComboBox* PalettesDialog::paletteCombo() const
{
    return d->paletteCombo;
}

QComboBox* PalettesDialog::scaleCombo() const
{
    return d->scaleCombo;
}

QStatusBar* PalettesDialog::statusBar() const
{
    return d->statusBar;
}

QPushButton* PalettesDialog::renameButton() const
{
    return d->renameButton;
}

QPushButton* PalettesDialog::saveButton() const
{
    return d->saveButton;
}

PalettesDialog::ColorButton* PalettesDialog::noDataButton() const
{
    return d->noDataButton;
}

bool PalettesDialog::isReadOnly() const
{
    return d->readOnly;
}

QString PalettesDialog::currentFilePath() const
{
    return d->currentFilePath;
}

// The MyFilesPath property must be set on the application before the dialog opens or saves files.
QString PalettesDialog::palettesFolder()
{
    return QDir::fromNativeSeparators(qApp->property("MyFilesPath").toString()) + QStringLiteral("/db/palettes");
}

// Drops blanks and the listed characters: "Deep Blue (Copy 2)" becomes "DeepBlue(Copy2)".
// Different names may end up alike, which freePath settles by numbering; if nothing is left, the
// base is "palette".
QString PalettesDialog::fileBaseName(const QString& paletteName)
{
    static const QString removed = QStringLiteral("~!@#$%^&*[]{}/\\\";:<>,|`?=¼³²¦¯¬¤¢£±½¾");
    QString base;
    for (const QChar c : paletteName) {
        if (!c.isSpace() && !removed.contains(c))
            base.append(c);
    }
    // A leading dot would hide the file from the start-up's import.
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    return base.isEmpty() ? QStringLiteral("palette") : base;
}

// Searches by the text shown, unlike selectByName, which searches by key. A new choice loads the
// palette through the combo's signal, with the usual question about unsaved changes.
void PalettesDialog::selectPalette(const QString& name)
{
    const int index = d->paletteCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        d->paletteCombo->setCurrentIndex(index);
}

// Answers whether the caller may go on and replace the editor's content. Discarding returns true
// but leaves the modified flag set; loading or resetting the ramp clears it. Save returns whether
// the palette was really stored, so a failed write or a cancelled Save As stops the caller.
bool PalettesDialog::maybeSave()
{
    if (!d->ramp->isModified())
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), trText("The palette has been modified."), QMessageBox::NoButton);
    box.setInformativeText(trText("Do you want to save your changes?"));
    box.addButton(trText("&Discard Changes"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(trText("&Cancel"), QMessageBox::RejectRole);
    QPushButton* save = box.addButton(trText("&Save"), QMessageBox::AcceptRole);
    box.setDefaultButton(save);
    DialogProvider::instance()->exec(box);
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked || clicked == cancel)
        return false;
    if (clicked != save)
        return true;
    // A read-only palette (built in, or new without a file) has nowhere to
    // be saved in place: Save As; the answer says whether it was stored.
    if (d->readOnly)
        return d->saveAsInteractive();
    return savePaletteAs(d->shownName, true);
}

// In place keeps the current file and changes the name inside it; otherwise a new file is made in
// the palettes folder, "My Ramp" going to MyRamp.xml or, if that is taken, to MyRamp2.xml.
bool PalettesDialog::savePaletteAs(const QString& name, bool inPlace)
{
    bool stored = false;
    if (inPlace) {
        stored = d->storePalette(QString(), name, true);
    } else {
        const QString folder = palettesFolder();
        QDir().mkpath(folder);
        stored = d->storePalette(freePath(folder, fileBaseName(name)), name, false);
    }
    emit palettesChanged(name);
    return stored;
}

void PalettesDialog::onScaleComboxChanged(int)
{
    // A change of scale does not count as an edit, as the file holds the whole ramp either way.
    d->ramp->setSymmetric(d->scaleCombo->currentIndex() != 0);
}

void PalettesDialog::onPalettesComboChanged(int index)
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::onPalettesComboChanged"), [this, index] {
        if (index < 0)
            return;
        // Name and flag are read before maybeSave: saving refills the combo, which can move the
        // entries, and clears the flag.
        const QString name = d->paletteCombo->itemData(index).toString();
        const bool wasModified = d->ramp->isModified();
        if (!maybeSave())
            return;
        if (index == 0) {
            d->resetToNewPalette();
            return;
        }
        // After a save the combo stands on the saved palette, and after a discard the flag is
        // still up. So the flag is cleared and the wanted entry selected again by name, with
        // signals blocked to keep this handler from starting anew.
        if (wasModified) {
            d->ramp->setModified(false);
            emit d->ramp->rampChanged();
            const bool blocked = d->paletteCombo->blockSignals(true);
            d->selectByName(name);
            d->paletteCombo->blockSignals(blocked);
        }
        if (colorPalettes.contains(name))
            d->showPalette(colorPalettes.value(name));
    });
}

void PalettesDialog::onSpecialColorButtonClicked()
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::onSpecialColorButtonClicked"), [this] {
        // sender() is valid here because the lambda runs while the slot is still handling the
        // button's signal.
        auto* button = dynamic_cast<ColorButton*>(sender());
        if (!button)
            return;
        const QColor chosen = DialogProvider::instance()->getColor(button->color(), this, QString());
        if (chosen.isValid())
            button->setColor(chosen);
    });
}

void PalettesDialog::onPaletteChanged()
{
    // The star follows the flag as it is when the signal arrives, so a change of the flag needs a
    // rampChanged after it to show.
    setWindowTitle(trText("Palette Editor") + (d->ramp->isModified() ? QStringLiteral(" *") : QString()));
}

void PalettesDialog::slotNewPaletteBtn()
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::slotNewPaletteBtn"), [this] {
        if (maybeSave())
            d->resetToNewPalette();
    });
}

void PalettesDialog::slotImportPaletteBtn()
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::slotImportPaletteBtn"), [this] {
        if (!maybeSave())
            return;
        const QString folder = palettesFolder();
        const QString chosen = DialogProvider::instance()->getOpenFileName(this, trText("Open Palette File"), folder,
                                                                           trText("Xml Files (*.xml)"));
        if (chosen.isEmpty() || !QFileInfo::exists(chosen))
            return;
        QString path = chosen;
        QString copy;
        const QFileInfo info(chosen);
        // A file from elsewhere is copied into the palettes folder, and the copy becomes the
        // palette's file. If copying fails, path stays on the chosen file, which is then read and
        // used where it is.
        if (QDir(info.absolutePath()) != QDir(folder)) {
            QDir().mkpath(folder);
            // A file of that name already in the folder is left alone: the
            // chosen file goes in under the next free name.
            copy = freePath(folder, info.completeBaseName());
            if (!QFile::copy(chosen, copy))
                copy.clear();
            else
                path = copy;
        }
        try {
            ColorPalette record;
            YXmlColorPalette().readFile(path, record);
            // Stops that all lie at one position span no ramp, so they are turned down like a
            // palette with fewer than two.
            bool oneSpot = !record.stops.isEmpty();
            for (const QGradientStop& stop : qAsConst(record.stops))
                oneSpot = oneSpot && stop.first == record.stops.first().first;
            if (record.stops.size() < 2 || oneSpot)
                throw zel::Exception(trText("Empty palette: Palette must have at least 2 color elements."),
                    zel::Exception::SeverityMissing);
            record.builtIn = false;
            record.fileName = path;
            // The name comes from the file and may be taken; a second "Ramp" is listed as "Ramp
            // (Copy)".
            if (colorPalettes.contains(record.name))
                record.name = d->copyName(PalettesDialogPrivate::strippedName(record.name), 1);
            d->showPalette(record);
            colorPalettes.insert(record.name, record);
            d->fillPaletteCombo();
            d->selectByName(record.name);
            d->showStatus(trText("Palette file '%1' loaded.").arg(record.name));
        } catch (const zel::Exception& e) {
            // The copy is taken back, so a rejected file does not stay in the palettes folder. The
            // checks come before the insert, so a rejected palette has not entered the list.
            if (!copy.isEmpty())
                QFile::remove(copy);
            QMessageBox box(QMessageBox::Critical, windowTitle(), trText("Palette file '%1' could not be imported.").arg(path),
                            QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            box.setInformativeText(e.message());
            DialogProvider::instance()->exec(box);
        }
    });
}

void PalettesDialog::slotRenameBtn()
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::slotRenameBtn"), [this] {
        bool ok = false;
        const QString name = DialogProvider::instance()->getText(this, trText("Rename Palette"), trText("Palette name:"),
                                                                 QLineEdit::Normal, d->shownText(), &ok);
        // A rename is a save in place under another name, so pending edits to the ramp are written
        // too. A name that is taken gets a copy suffix.
        if (ok && !name.isEmpty())
            savePaletteAs(name, true);
    });
}

void PalettesDialog::slotSaveAsBtn()
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::slotSaveAsBtn"), [this] { d->saveAsInteractive(); });
}

void PalettesDialog::slotSaveBtn()
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::slotSaveBtn"), [this] {
        if (d->readOnly)
            d->saveAsInteractive();
        else
            savePaletteAs(d->shownName, true);
    });
}

void PalettesDialog::slotExportPaletteBtn()
{
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::slotExportPaletteBtn"), [this] {
        QString path = DialogProvider::instance()->getSaveFileNameWithSuffix(
            this, trText("Save Palette As"), palettesFolder(), trText("Xml files (*.xml)"), QStringLiteral("xml"));
        if (path.isEmpty())
            return;
        // "ramp" becomes "ramp.xml", while an ending of .XML is left as it is.
        if (!path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            path += QStringLiteral(".xml");
        // savePalette writes to currentFilePath, so the path is swapped for the export and put
        // back even when writing fails; otherwise later saves would go to the exported file.
        // colorPalettes is not touched.
        const QString kept = d->currentFilePath;
        d->currentFilePath = path;
        try {
            d->savePalette(d->shownText());
        } catch (const zel::Exception& e) {
            zel::logger::warn(e.message());
        }
        d->currentFilePath = kept;
    });
}

void PalettesDialog::closeEvent(QCloseEvent* event)
{
    // Stays true unless maybeSave says no. The Close button and the menu entry both come through
    // here by way of QWidget::close.
    bool close = true;
    zel::logger::logExceptions(QStringLiteral("PalettesDialog::closeEvent"), [this, &close] { close = maybeSave(); });
    if (close)
        event->accept();
    else
        event->ignore();
}
