/*
 * Lets the user edit report parameters in a tree and manage the report logo. The logo lives in two
 * places, a file in the logo folder and its name in a preference, and the slots keep the two in
 * step. changeIcon() and deleteIcon() do not touch the label: they change the preference, to which
 * the constructor has connected refreshIconLabel(). That slot works out the path again from the
 * stored name each time.
 */
#include "echoplanR7/dialogs/reportdialog.h"

#include "commonUI/menus/menubuilder.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/prefs.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/logexceptions.h"
#include "ylib/logofolder.h"
#include "ylib/messagebox.h"
#include "ylib/partialcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zel;

namespace {

// Null when the preferences object is not a config::Prefs; the helpers then report an empty name
// or a failed write.
config::Prefs::ReportLogoFile* logoPreference()
{
    auto* prefs = dynamic_cast<config::Prefs*>(param::System::instance()->prefs());
    return prefs ? &prefs->logo : nullptr;
}

QString logoName()
{
    param::Transaction guard(true);
    auto* logo = logoPreference();
    return logo ? logo->value().value() : QString();
}

// The current logo copy, through the preference's resolver (a stored name
// that is no bare file name has none); empty when there is no logo.
QString logoPath(const QString& name)
{
    if (name.isEmpty())
        return QString();
    return config::Prefs::ReportLogoFile::filePathIn(ReportDialog::logoFolder(), name);
}

// True means only that the value was handed to the preference. Whether it was accepted shows when
// logoName() is read back, as changeIcon() does.
bool setLogoName(const QString& name)
{
    param::Transaction guard;
    auto* logo = logoPreference();
    if (!logo)
        return false;
    logo->setValue(BaseType<QString>(name));
    param::Transaction::finish();
    return true;
}

QString canonical(const QString& path)
{
    // canonicalFilePath() resolves links and is empty for a file that does not exist. A logo
    // target often does not exist yet, so the absolute path stands in for it.
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

} // namespace

ReportDialog::ReportDialog(const QString& fileId, QWidget* parent) : QDialog(parent), mFileId(fileId)
{
    setObjectName(QStringLiteral("ReportDialog"));
    setMinimumWidth(450);
    auto* outer = new QVBoxLayout;
    setWindowTitle(tr("Create Report"));

    mOptionsTree = new ParamTreeView(this, QStringLiteral("reportoptions"));
    mOptionsTree->setMinimumWidth(230);
    mOptionsTree->setMinimumHeight(500);
    setLayout(outer);
    {
        // The tree is filled inside one transaction, and the braces end it before the rest of the
        // dialog is built.
        param::Transaction guard;
        mOptionsTree->setRootParam(param::System::instance(), false);
        mOptionsTree->setParams(MenuBuilder::menuReport(mFileId));
        mOptionsTree->setFileId(mFileId);
    }

    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(new QLabel(tr("Report logo:"), this));
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    auto* frameLayout = new QHBoxLayout(frame);
    mIconLabel = new QLabel(frame);
    mIconLabel->setObjectName(QStringLiteral("logoLabel"));
    mIconLabel->setFixedSize(100, 100);
    mIconLabel->setAlignment(Qt::AlignCenter);
    frameLayout->addWidget(mIconLabel);
    logoRow->addWidget(frame);
    auto* openButton = new QPushButton(QIcon(QStringLiteral(":/icons/22x22/File/file_openinspection22.png")),
                                       QString(), this);
    openButton->setObjectName(QStringLiteral("changeLogo"));
    logoRow->addWidget(openButton);
    mDeleteButton = new QPushButton(QIcon(QStringLiteral(":/icons/crystalsvg/22x22/remove.png")), QString(), this);
    mDeleteButton->setObjectName(QStringLiteral("deleteLogo"));
    logoRow->addWidget(mDeleteButton);
    logoRow->addStretch();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto* createButton = new QPushButton(tr("Create Report"), this);
    createButton->setObjectName(QStringLiteral("createReport"));
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    buttonRow->addWidget(createButton);
    buttonRow->addWidget(cancelButton);
    connect(openButton, &QPushButton::clicked, this, &ReportDialog::changeIcon);
    connect(mDeleteButton, &QPushButton::clicked, this, &ReportDialog::deleteIcon);
    // The button only closes the dialog with Accepted; making the report is left to the code that
    // opened it.
    connect(createButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    outer->addWidget(mOptionsTree);
    outer->addLayout(logoRow);
    outer->addLayout(buttonRow);

    // Needs the label and the delete button, so it comes after both are created. It is called by
    // hand because the connection below reports later changes only.
    refreshIconLabel();
    param::Transaction guard;
    if (auto* logo = logoPreference())
        logo->connectAffectedTo(this, SLOT(refreshIconLabel()));
}

ReportDialog::~ReportDialog() = default;

QString ReportDialog::logoFolder()
{
    const QString folder = reportLogoFolder();
    // mkpath() also creates missing parent folders and succeeds when the folder is already there,
    // so it can run on each call.
    QDir().mkpath(folder);
    return folder;
}

void ReportDialog::refreshIconLabel()
{
    logger::logExceptions(QStringLiteral("ReportDialog::refreshIconLabel"), [this] {
        const QString path = logoPath(logoName());
        // A preference that names a file which has gone is shown as no logo.
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            QPixmap picture(path);
            // The label has a fixed size of 100 by 100, so its maximum size is the target box: a
            // picture of 400 by 200 becomes 100 by 50. A null pixmap is not scaled.
            if (!picture.isNull())
                picture = picture.scaled(mIconLabel->maximumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // An unreadable file shows an empty picture and can still be removed.
            mIconLabel->setPixmap(picture);
            mDeleteButton->setEnabled(true);
        } else {
            // Setting a text also drops the pixmap the label had before.
            mIconLabel->setText(tr("None"));
            mDeleteButton->setEnabled(false);
        }
    });
}

void ReportDialog::deleteIcon()
{
    logger::logExceptions(QStringLiteral("ReportDialog::deleteIcon"), [] {
        // The path comes from the stored name, so it must be worked out before the name is cleared
        // below.
        const QString path = logoPath(logoName());
        if (!path.isEmpty() && QFileInfo::exists(path))
            QFile::remove(path);
        // Cleared even when no file was found, which also removes a name whose file has gone.
        setLogoName(QString());
    });
}

// The new copy is written under a temporary name and renamed over its
// target, and the previous copy goes only once the preference names the new
// one: a failed import keeps the logo in use, and choosing the current copy
// itself (from inside the logo folder) keeps it.
void ReportDialog::changeIcon()
{
    logger::logExceptions(QStringLiteral("ReportDialog::changeIcon"), [this] {
        const QString source = gui::DialogProvider::instance()->getOpenFileName(
            this, tr("Open File"), QString(), tr("Image files (*.png *.bmp *.jpg)"));
        // An empty name means the user cancelled the file dialog.
        if (source.isEmpty() || !QFileInfo(source).isFile())
            return;
        const QString name = QFileInfo(source).fileName();
        const QString target = config::Prefs::ReportLogoFile::filePathIn(logoFolder(), name);
        // Something that is no logo (a folder, a link out of the folder) has the name.
        if (target.isEmpty()) {
            gui::MessageBox::error(QStringLiteral("Could not import file"));
            return;
        }
        // Read before the preference changes; afterwards the old copy could no longer be found.
        const QString previousName = logoName();
        const QString previous = logoPath(previousName);

        // When the chosen file is the target itself there is nothing to copy, and only the steps
        // on the preference remain.
        if (canonical(source) != canonical(target)) {
            QFile in(source);
            // An empty cause means success. Otherwise it holds the error from opening the source
            // or from replacing the target, and the preference is left as it was.
            const QString cause = !in.open(QIODevice::ReadOnly)
                ? in.errorString()
                : partialcopy::replaceWithBytes(QFileInfo(target), in.readAll());
            if (!cause.isEmpty()) {
                gui::MessageBox::error(tr("Could not import file %1: %2").arg(QDir::toNativeSeparators(source), cause));
                return;
            }
        }
        setLogoName(name);
        if (logoName() != name)
            return; // the preference did not follow (locked): keep what it names
        // The last test protects the new logo. If "logo.png" is in use and another "logo.png" is
        // chosen from a different folder, previous and target are the same file, which has just
        // been overwritten; removing it would delete the new picture.
        if (!previous.isEmpty() && QFileInfo::exists(previous) && canonical(previous) != canonical(target))
            QFile::remove(previous);
    });
}
