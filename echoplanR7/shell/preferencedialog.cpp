/*
 * Edits the preferences through a tree view whose root is the system's preference branch and whose
 * rows come from preferencePaths. The language is read once when the dialog is built and again on
 * closing, and a difference brings up the restart message. The dialog's own texts are set in
 * retranslate, at construction and on each language change.
 */
#include "echoplanR7/shell/preferencedialog.h"

#include "commonUI/trees/paramtreeview.h"
#include "paramsys/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/logexceptions.h"
#include "ylib/messagebox.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

using zel::param::Transaction;

const QStringList& PreferenceDialog::preferencePaths()
{
    // The last one names no leaf of the branch and shows no row.
    static const QStringList paths = {
        QStringLiteral("language/@"),          QStringLiteral("unitSystem/@"),
        QStringLiteral("defaultPalette/@"),    QStringLiteral("defaultDepthPalette/@"),
        QStringLiteral("analysisReplayFrameRate/@"), QStringLiteral("dateFormat/@"),
        QStringLiteral("uiPalette/@"),         QStringLiteral("annotationTrueDepthMode/@"),
    };
    return paths;
}

PreferenceDialog::PreferenceDialog(QWidget* parent, const QString& name)
    : QDialog(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout;
    mTree = new ParamTreeView(this, QStringLiteral("General preferences"));
    mTree->setRootIsDecorated(false);
    mTree->setMinimumHeight(260);
    {
        // The transaction covers only the filling of the tree and ends before languageValue opens
        // its own. The root comes first, since the paths are relative to it.
        Transaction guard;
        mTree->setRootParam(zel::param::System::instance()->prefs(), false);
        mTree->setParams(preferencePaths());
    }
    // The value to compare with on closing. Switching from 0 to 2 and back to 0 before closing
    // gives no message.
    mLanguage = languageValue();
    layout->addWidget(mTree);
    mClose = new QPushButton(this);
    layout->addWidget(mClose);
    connect(mClose, &QPushButton::clicked, this, &QDialog::close);
    setLayout(layout);
    retranslate();
}

void PreferenceDialog::retranslate()
{
    setWindowTitle(tr("Preferences"));
    mClose->setText(tr("Close"));
}

void PreferenceDialog::changeEvent(QEvent* event)
{
    // The language is chosen in this dialog: its own texts follow at once,
    // as the tree's rows do.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

PreferenceDialog::~PreferenceDialog() = default;

// Returns -1 if the branch is not a Prefs object. Both readings are then equal, so closing stays
// silent.
int PreferenceDialog::languageValue()
{
    Transaction guard(true);
    auto* prefs = dynamic_cast<zel::param::Prefs*>(zel::param::System::instance()->prefs());
    return prefs ? prefs->language().value().toInt() : -1;
}

void PreferenceDialog::closeEvent(QCloseEvent* event)
{
    zel::logger::logExceptions(QStringLiteral("PreferenceDialog::closeEvent"), [this] {
        if (languageValue() != mLanguage)
            zel::gui::MessageBox::postMessage(QMessageBox::Information,
                                              tr("You need to restart the application to see these changes."));
    });
    // The dialog closes whether or not the language changed; the message does not hold it open.
    event->accept();
}
