#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;

// The key in the top right corner of a 3D box: a column of entries, each a
// coloured dot and a line of text. Never shown as a window: its box renders
// it into an image drawn over the scene, so its background is transparent.

namespace zel::i3d {

class LegendBox : public QWidget
{
    Q_OBJECT
public:
    explicit LegendBox(QWidget* parent = nullptr);
    ~LegendBox() override;

    // `colour` names a dot image ":/images/circle_<colour>.png"; "" is none.
    void addEntry(const QString& text, const QString& colour);
    void clear();
    void setTextDark(bool dark);
    // Translates each entry again from the text it was given.
    void retranslate();

    int entryCount() const { return mSourceTexts.size(); }
    QList<QLabel*> textLabels() const { return mTextLabels; }
    QGridLayout* grid() const { return mGrid; }

    static QString translated(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList mSourceTexts;
    QList<QLabel*> mTextLabels;
    QGridLayout* mGrid;
};

} // namespace zel::i3d
