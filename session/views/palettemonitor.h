#pragma once

#include <QMessageBox>
#include <QObject>

#include <functional>

// The one monitor that spreads a palette choice over the views: when the
// user picks a palette in one 2D view, it offers to apply it to every view
// of the same extraction mode and to make it the default of that mode; when
// a default palette preference changes, it offers to apply it to all views
// of that mode.

namespace zel::session {

class View2dData;

class PaletteMonitor : public QObject
{
    Q_OBJECT
public:
    // What a question asks: its text, the buttons offered (the apply button's
    // text, empty when there is none) and the default.
    struct Question
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QString applyText;
        QMessageBox::StandardButton defaultButton;
    };
    // The role of the answer.
    enum Answer { No, Yes, Apply };
    using AnswerHook = std::function<Answer(const Question&)>;

    // The single monitor, created on first call.
    static PaletteMonitor* instance();
    // Deletes the monitor (the program does so when its event loop ends).
    static void destroy();
    ~PaletteMonitor() override;

    void watchDefaults();
    void unwatchDefaults();
    // Follows the view's palette while that option applies.
    static void watchPalette(View2dData* view);
    static void unwatchPalette(View2dData* view);
    // Sets the palette of every view of the mode to `name`, and commits.
    void applyPaletteToAll(const QString& name, int mode);

    // Answers the questions instead of a message box (tests). Without a hook
    // and without a widget application nothing is shown and the answer is No.
    static void setAnswerHook(AnswerHook hook);
    // The display text of an extraction mode.
    static QString modeText(int mode);

public slots:
    void paletteChanged();
    void defaultAmpPaletteChanged();
    void defaultDepthPaletteChanged();

private:
    PaletteMonitor();
    void paletteChangedBy(QObject* sender);
    void defaultChanged(int mode);
    static Answer ask(const Question& question);
    static bool isOfMode(const View2dData* view, int mode);

    static PaletteMonitor* sInstance;
};

} // namespace zel::session
