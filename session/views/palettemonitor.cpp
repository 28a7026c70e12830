/*
 * Spreads a palette choice over the 2D views by listening to the affected signals of the views'
 * palette options and of the two default palette preferences. A signal leads to a check of whether
 * there is anything to offer, then to a question, and on agreement to applyPaletteToAll. The
 * monitor writes the same options and preferences it listens to, so it disconnects them before
 * writing and reconnects them after the commit. The one instance registers itself in sInstance,
 * and the static watch functions connect to it.
 */
#include "session/views/palettemonitor.h"

#include "session/views/options/options2d.h"
#include "session/views/options/viewlookup.h"
#include "session/views/view2ddata.h"
#include "session/views/viewoptions2ddata.h"

#include "config/prefs.h"
#include "enums/catalogue.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"
#include "ylib/messagebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

namespace zel::session {

using param::Transaction;
using DA = enums::viewoptions::DepthAmplitude;

PaletteMonitor* PaletteMonitor::sInstance = nullptr;

namespace {

PaletteMonitor::AnswerHook& answerHook()
{
    // A function-local static is built on first use, so a hook can be set before the monitor
    // exists and it outlives a destroyed one.
    static PaletteMonitor::AnswerHook hook;
    return hook;
}

ViewOptions2dData::Palette* paletteOf(const View2dData* view)
{
    if (!view || !view->options())
        return nullptr;
    return view->options()->palette();
}

int modeOf(const View2dData* view)
{
    return view->options()->depthPathMode()->value().toInt();
}

} // namespace

PaletteMonitor::PaletteMonitor()
{
    // The constructor registers the object itself, which is why instance() can drop the result of
    // its new expression.
    sInstance = this;
    watchDefaults();
}

PaletteMonitor::~PaletteMonitor()
{
    if (sInstance == this)
        sInstance = nullptr;
}

PaletteMonitor* PaletteMonitor::instance()
{
    if (!sInstance)
        new PaletteMonitor();
    return sInstance;
}

void PaletteMonitor::destroy()
{
    // Deleting null does nothing, and the destructor clears sInstance, so a repeated call is
    // harmless and a later instance() builds a new monitor.
    delete sInstance;
}

void PaletteMonitor::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

QString PaletteMonitor::modeText(int mode)
{
    const QStringList& strings = enums::viewoptions::DepthAmplitude::strings;
    // Modes 0 and 1 have a text, provided the string list is long enough. Any other number gives a
    // marked fallback: mode 2 reads "enums::viewoptions::DepthAmplitude::E::2(BAD)".
    if (mode >= 0 && mode < 2 && mode < strings.size())
        return QCoreApplication::translate("List_Member", strings.at(mode).toUtf8().constData());
    return QStringLiteral("%1::%2(BAD)").arg(QStringLiteral("enums::viewoptions::DepthAmplitude::E")).arg(mode);
}

void PaletteMonitor::watchDefaults()
{
    config::Prefs* prefs = viewlookup::prefs();
    if (!prefs)
        return;
    Transaction guard(false);
    prefs->defaultPalette.connectAffectedTo(this, SLOT(defaultAmpPaletteChanged()));
    prefs->defaultDepthPalette.connectAffectedTo(this, SLOT(defaultDepthPaletteChanged()));
}

void PaletteMonitor::unwatchDefaults()
{
    config::Prefs* prefs = viewlookup::prefs();
    if (!prefs)
        return;
    Transaction guard(false);
    disconnect(&prefs->defaultPalette, SIGNAL(affected()), this, SLOT(defaultAmpPaletteChanged()));
    disconnect(&prefs->defaultDepthPalette, SIGNAL(affected()), this, SLOT(defaultDepthPaletteChanged()));
}

void PaletteMonitor::watchPalette(View2dData* view)
{
    ViewOptions2dData::Palette* palette = paletteOf(view);
    // An option that does not apply is not connected, so this has to be called again once the
    // palette becomes applicable.
    if (palette && palette->isApplicable())
        palette->connectAffectedTo(instance(), SLOT(paletteChanged()));
}

void PaletteMonitor::unwatchPalette(View2dData* view)
{
    ViewOptions2dData::Palette* palette = paletteOf(view);
    // Tests sInstance instead of calling instance(), because disconnecting must not create a
    // monitor. Applicability is not asked either: a palette connected earlier may have ceased to
    // apply since.
    if (palette && sInstance)
        disconnect(palette, SIGNAL(affected()), sInstance, SLOT(paletteChanged()));
}

bool PaletteMonitor::isOfMode(const View2dData* view, int mode)
{
    ViewOptions2dData::Palette* palette = paletteOf(view);
    // The order matters: modeOf dereferences the view and its options without a check, and a
    // non-null palette proves that both exist.
    return palette && palette->isApplicable() && modeOf(view) == mode;
}

PaletteMonitor::Answer PaletteMonitor::ask(const Question& question)
{
    if (answerHook())
        return answerHook()(question);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return No;
    gui::MessageBox box(QMessageBox::Question, question.title, question.text, question.buttons);
    QPushButton* apply = nullptr;
    if (!question.applyText.isEmpty())
        apply = box.addButton(question.applyText, QMessageBox::ApplyRole);
    // The apply button sits between Yes and No, as the question reads.
    if (QAbstractButton* no = box.button(QMessageBox::No)) {
        // Taking No out and adding it again puts it behind the apply button in the order of
        // insertion.
        box.removeButton(no);
        box.addButton(QMessageBox::No);
    }
    if (question.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(question.defaultButton);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box that ends without a clicked button counts as a refusal.
    if (!clicked)
        return No;
    // Without an apply button the pointer is null, and as clicked is not null here the comparison
    // cannot match by accident.
    if (clicked == apply)
        return Apply;
    return box.buttonRole(clicked) == QMessageBox::YesRole ? Yes : No;
}

void PaletteMonitor::applyPaletteToAll(const QString& name, int mode)
{
    Transaction guard(false);
    const QList<View2dData*> views = viewlookup::allViews();
    for (View2dData* view : views) {
        // Views of every mode are disconnected, not just those about to be set. The same list is
        // used for reconnecting, so each view in it gets its connection back if its palette
        // applies.
        unwatchPalette(view);
        if (isOfMode(view, mode))
            paletteOf(view)->setValue(options2d::Text(name));
    }
    // The commit comes before the reconnection, so that the values set above do not return through
    // paletteChanged as new questions.
    Transaction::finish();
    for (View2dData* view : views)
        watchPalette(view);
}

void PaletteMonitor::paletteChanged()
{
    paletteChangedBy(sender());
}

void PaletteMonitor::paletteChangedBy(QObject* from)
{
    // A slot: no exception of the tree may reach the event loop.
    try {
        QString name;
        int mode = 0;
        bool others = false;
        bool differs = false;
        {
            // This block copies out all that the question needs. The guard ends with it, so that
            // the message box does not run its event loop inside this transaction.
            Transaction guard(false);
            auto* palette = dynamic_cast<ViewOptions2dData::Palette*>(from);
            // The sender may be null or of another class, which the cast turns into null; a
            // palette on its way out is ignored too.
            if (!palette || !param::Param::isLiveParam(palette) || palette->isDying())
                return;
            // The extraction mode's own switch is not the user's choice.
            if (palette->isSwitchedByMode())
                return;
            View2dData* view = viewlookup::viewOfGroup(palette->parentParam());
            if (!view)
                return;
            config::Prefs* prefs = viewlookup::prefs();
            if (!prefs)
                return;
            name = palette->value().value();
            mode = modeOf(view);
            for (View2dData* other : viewlookup::viewsOfSession(view)) {
                // One other view of the same mode is enough to choose the wording, so the search
                // stops at the first.
                if (other != view && isOfMode(other, mode)) {
                    others = true;
                    break;
                }
            }
            const QString defaultName = mode == DA::AmplitudeMode
                ? prefs->defaultPalette.value().value()
                : prefs->defaultDepthPalette.value().value();
            differs = name != defaultName;
        }
        // With no other view to change and a palette that already is the default, neither offer
        // would have an effect.
        if (!others && !differs)
            return;
        Question question;
        question.title = tr("Apply palette");
        // With other views present the choices are Yes, No and Apply. Alone in its mode, the view
        // already has the palette, so only No and Apply remain and the default is No.
        if (others) {
            question.text = tr("Would you like to apply this palette to all %1 views?").arg(modeText(mode));
            question.buttons = QMessageBox::Yes | QMessageBox::No;
            question.applyText = tr("Yes, and set as Default");
            question.defaultButton = QMessageBox::Yes;
        } else {
            question.text = tr("Would you like to apply this palette to all %1 views in the future?").arg(modeText(mode));
            question.buttons = QMessageBox::No;
            question.applyText = tr("Set as Default");
            question.defaultButton = QMessageBox::No;
        }
        const Answer answer = ask(question);
        if (answer == No)
            return;
        // Yes and Apply both set the views; Apply goes on to write the preference.
        applyPaletteToAll(name, mode);
        if (answer == Apply) {
            // The preferences are disconnected while one is written, otherwise defaultChanged
            // would ask about the very palette just accepted. The commit below comes before
            // watchDefaults for the same reason.
            unwatchDefaults();
            {
                Transaction guard(false);
                config::Prefs* prefs = viewlookup::prefs();
                if (prefs) {
                    auto& preference = mode == DA::AmplitudeMode
                        ? static_cast<param::LeafT<options2d::Text>&>(prefs->defaultPalette)
                        : static_cast<param::LeafT<options2d::Text>&>(prefs->defaultDepthPalette);
                    preference.setValue(options2d::Text(name));
                }
                Transaction::finish();
            }
            watchDefaults();
        }
    } catch (const Exception& e) {
        logger::error(QStringLiteral("PaletteMonitor::paletteChanged: ") + e.message());
    }
}

void PaletteMonitor::defaultAmpPaletteChanged()
{
    defaultChanged(DA::AmplitudeMode);
}

void PaletteMonitor::defaultDepthPaletteChanged()
{
    defaultChanged(DA::DepthMode);
}

void PaletteMonitor::defaultChanged(int mode)
{
    // A slot: no exception of the tree may reach the event loop.
    try {
        bool any = false;
        {
            Transaction guard(true);
            for (View2dData* view : viewlookup::allViews()) {
                if (isOfMode(view, mode)) {
                    any = true;
                    break;
                }
            }
        }
        // Without a view of this mode the new default concerns only later views, and no question
        // is asked.
        if (!any)
            return;
        Question question;
        question.title = tr("Apply palette");
        question.text = tr("Would you like to apply this palette to all %1 views?").arg(modeText(mode));
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::Yes;
        // No apply text is set, so the box offers Yes and No; an Apply from an answer hook counts
        // as a refusal.
        if (ask(question) != Yes)
            return;
        Transaction guard(false);
        config::Prefs* prefs = viewlookup::prefs();
        if (!prefs)
            return;
        // The name is read after the answer, so the views get the default that holds now, even if
        // it changed while the question was open.
        const QString name = mode == DA::AmplitudeMode ? prefs->defaultPalette.value().value()
                                                       : prefs->defaultDepthPalette.value().value();
        applyPaletteToAll(name, mode);
    } catch (const Exception& e) {
        logger::error(QStringLiteral("PaletteMonitor::defaultPaletteChanged: ") + e.message());
    }
}

} // namespace zel::session
