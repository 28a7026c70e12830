#pragma once

#include <QColor>
#include <QDialog>
#include <QToolButton>

#include <memory>

struct ColorPalette;
class PaletteColor;
class QComboBox;
class QPushButton;
class QStatusBar;

// The palette editor: creates, edits, renames, saves, imports and exports
// the view colour palettes of the registry (zel::gui::colorPalettes). The
// built-in palettes are read-only; the user's live as XML files in the
// palettes folder. A store announces the palette's name, on which the main
// window refreshes the views that show it.
class PalettesDialog : public QDialog
{
    Q_OBJECT
public:
    // A button that shows one of the palette's special colours.
    class ColorButton : public QToolButton
    {
    public:
        explicit ColorButton(QWidget* parent);
        QColor color() const { return mColor; }
        void setColor(const QColor& color);

    private:
        QColor mColor;
    };

    PalettesDialog(QWidget* parent, const QString& name);
    ~PalettesDialog() override;

    // Selects the palette combo's entry of that text; nothing without one.
    void selectPalette(const QString& name);
    void setCurrentPalette(const QString& name) { selectPalette(name); }

    // Asks whether to save a modified ramp; false when the user cancelled
    // or the save did not store the palette.
    bool maybeSave();
    // Stores under the name, in the current file (in place) or in a new
    // file of the palettes folder; true when the palette was stored.
    bool savePaletteAs(const QString& name, bool inPlace);

    // The palettes folder: the user folder's "db/palettes".
    static QString palettesFolder();
    // The file base name of a palette name: no blanks or symbols, no
    // leading dots, "palette" when nothing is left.
    static QString fileBaseName(const QString& paletteName);

    PaletteColor* ramp() const;
    QComboBox* paletteCombo() const;
    QComboBox* scaleCombo() const;
    QStatusBar* statusBar() const;
    QPushButton* renameButton() const;
    QPushButton* saveButton() const;
    ColorButton* noDataButton() const;
    bool isReadOnly() const;
    QString currentFilePath() const;

signals:
    void palettesChanged(QString name);

public slots:
    void onScaleComboxChanged(int index);
    void onPalettesComboChanged(int index);
    void onSpecialColorButtonClicked();
    void onPaletteChanged();
    void slotNewPaletteBtn();
    void slotImportPaletteBtn();
    void slotRenameBtn();
    void slotSaveAsBtn();
    void slotSaveBtn();
    void slotExportPaletteBtn();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class PalettesDialogPrivate;
    std::unique_ptr<PalettesDialogPrivate> d;
};
