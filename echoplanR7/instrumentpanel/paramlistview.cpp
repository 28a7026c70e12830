/*
 * Shows one child of a parameter list at a time: mNames holds the children's object names and
 * mCurrent the index of the shown one. Subclasses supply the list, the titles and the panel paths
 * through virtual methods, and call connectList() and then setupButtons() from their own
 * constructors. From then on a change of the list runs slotListChanged(), which refills mNames and
 * redraws through updateParamTreeView(); the arrows only move the index. The file may close while
 * the view lives, so the refreshes look everything up anew inside a Transaction and take a
 * ChildNotFoundException as a normal end.
 */
#include "echoplanR7/instrumentpanel/paramlistview.h"

#include "commonUI/guardedcall.h"
#include "commonUI/trees/paramtreeview.h"
#include "config/config.h"
#include "config/file.h"
#include "paramsys/childnotfoundexception.h"
#include "paramsys/system.h"
#include "paramsys/transaction.h"
#include "ylib/dialogprovider.h"
#include "ylib/messagebox.h"
#include "ylib/myfilespath.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using zel::param::Transaction;

// Does not call connectList(): that needs paramList(), which is pure virtual here and can be
// reached only once the subclass's own constructor runs.
ParamListView::ParamListView(QString fileId, QWidget* parent, QString objectName)
    : QWidget(parent)
    , mFileId(fileId)
{
    setObjectName(objectName);
    mLeftButton = new QPushButton(QIcon(QStringLiteral(":/icons/22x22/Others/ReculerFrame.png")), QString(), this);
    mLeftButton->setMaximumWidth(40);
    mTitleLabel = new QLabel(this);
    mTitleLabel->setWordWrap(true);
    mTitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mTitleLabel->setMinimumWidth(0);
    mTitleLabel->setMaximumHeight(40);
    mRightButton = new QPushButton(QIcon(QStringLiteral(":/icons/22x22/Others/AvancerFrame.png")), QString(), this);
    mRightButton->setMaximumWidth(40);
    mParamTreeView = new ParamTreeView(this, objectName);
    mLoadButton = new QPushButton(tr("Load"), this);
    mSaveButton = new QPushButton(tr("Save"), this);
    mAddButton = new QPushButton(tr("Add"), this);
    mDeleteButton = new QPushButton(tr("Delete"), this);
    // An explicit minimum replaces the width the captions ask for, so the panel can be made
    // narrower than its button texts.
    for (QPushButton* button : { mLoadButton, mSaveButton, mAddButton, mDeleteButton })
        button->setMinimumWidth(10);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(mLeftButton);
    arrows->addWidget(mTitleLabel);
    arrows->addWidget(mRightButton);
    layout->addLayout(arrows);
    layout->addWidget(mParamTreeView);
    auto* buttons = new QVBoxLayout;
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(mAddButton);
    addRow->addWidget(mDeleteButton);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(mLoadButton);
    fileRow->addWidget(mSaveButton);
    buttons->addLayout(addRow);
    buttons->addLayout(fileRow);
    layout->addLayout(buttons);

    connect(mLeftButton, &QPushButton::clicked, this, &ParamListView::slotLeftButtonClicked);
    connect(mRightButton, &QPushButton::clicked, this, &ParamListView::slotRightButtonClicked);
    connect(mLoadButton, &QPushButton::clicked, this, &ParamListView::slotLoadFromDb);
    connect(mSaveButton, &QPushButton::clicked, this, &ParamListView::slotSaveToDb);
    connect(mAddButton, &QPushButton::clicked, this, &ParamListView::slotAdd);
    connect(mDeleteButton, &QPushButton::clicked, this, &ParamListView::slotDelete);
    connect(mParamTreeView, &ParamTreeView::signalHelpWanted, this, &ParamListView::signalHelpWanted);
    // All four stay hidden until the subclass, knowing its list and the file's state, calls this
    // again.
    setupButtons(false, false, false);
}

ParamListView::~ParamListView() = default;

void ParamListView::setAddEnabled(bool enabled)
{
    mAddButton->setEnabled(enabled);
}

void ParamListView::setDeleteEnabled(bool enabled)
{
    mDeleteButton->setEnabled(enabled);
}

// Overrides the visibility that setupButtons() gave the button; the later of the two calls wins.
void ParamListView::setAddVisible(bool visible)
{
    mAddButton->setVisible(visible);
}

QString ParamListView::currentName() const
{
    return hasCurrent() ? mNames.at(mCurrent) : QString();
}

QString ParamListView::title() const
{
    return mTitleLabel->text();
}

// An unset property reads as an empty string, which selects the platform's folder.
QString ParamListView::userFolder()
{
    const QString folder = qApp->property("MyFilesPath").toString();
    return folder.isEmpty() ? zel::myFilesPath() : folder;
}

// The hooks have empty bodies instead of being pure virtual, so a page without files, such as the
// scan page, overrides add() and deleteItem() alone.
void ParamListView::loadFromDb(QString) {}

void ParamListView::saveToDb(QString) {}

void ParamListView::add() {}

void ParamListView::deleteItem(QString) {}

void ParamListView::setupButtons(bool loadSaveVisible, bool fileAnalysed, bool addDeleteVisible)
{
    mLoadButton->setVisible(loadSaveVisible);
    mSaveButton->setVisible(loadSaveVisible);
    // Recorded data keeps the setup it was recorded with; saving it is harmless.
    mLoadButton->setEnabled(!fileAnalysed);
    mSaveButton->setEnabled(true);
    mAddButton->setVisible(addDeleteVisible);
    mDeleteButton->setVisible(addDeleteVisible);
}

zel::config::File* ParamListView::fileOf(const QString& fileId)
{
    // Throws the type that a failed look-up throws, so that callers need one catch for a missing
    // root and for a closed file. The cast below relies on the children of files() being File
    // objects.
    if (!zel::param::System::exists() || !zel::param::System::instance()->files())
        throw zel::param::ChildNotFoundException(QStringLiteral("there is no open file %1").arg(fileId));
    return static_cast<zel::config::File*>((*zel::param::System::instance()->files())[fileId]);
}

zel::config::Config* ParamListView::config() const
{
    return fileOf(mFileId)->config();
}

bool ParamListView::connectList()
{
    // Stays true when the look-up throws, so a closed file gets the restricted buttons of a
    // recorded one.
    bool analysed = true;
    try {
        Transaction guard;
        zel::config::File* file = fileOf(mFileId);
        paramList()->connectAffectedTo(this, SLOT(slotListChanged()));
        analysed = file->isAnalysis();
        slotListChanged();
    } catch (const zel::param::ChildNotFoundException&) {
        // The file is closed: nothing to watch.
    }
    return analysed;
}

void ParamListView::slotListChanged()
{
    commonui::guardedCall("ParamListView::slotListChanged", [&] {
        try {
            Transaction guard;
            // Emptied before the look-up that may throw: with the file closed no name is left,
            // hasCurrent() is false, and Load, Save and Delete do nothing.
            mNames.clear();
            for (zel::param::Param* item : paramList()->children()) {
                mNames.append(item->objectName());
                // Every item is watched, not just the shown one, because the arrows can bring up
                // another without reconnecting.
                item->connectAffectedTo(this, SLOT(updateParamTreeView()));
            }
        } catch (const zel::param::ChildNotFoundException&) {
            // The file closed before the queued refresh ran.
            return;
        }
        // The position is kept, not the name. With three items and mCurrent 2, removing one leaves
        // size 2, so the index returns to 0; with mCurrent 1 it stays and shows whichever item now
        // has that place.
        if (!mNames.isEmpty() && (mCurrent < 0 || mCurrent >= mNames.size()))
            mCurrent = 0;
        updateParamTreeView();
    });
}

void ParamListView::updateParamTreeView()
{
    // mNames.at() below needs a valid index, which an empty list does not have.
    if (!hasCurrent())
        return;
    commonui::guardedCall("ParamListView::updateParamTreeView", [&] {
        try {
            Transaction guard;
            const QString name = mNames.at(mCurrent);
            // The title is looked up before it is set, so a name no longer in the list throws here
            // and leaves title and panel unchanged.
            mTitleLabel->setText(itemUiName(name));
            mParamTreeView->setRootParam(zel::param::System::instance(), false);
            mParamTreeView->setFileId(mFileId);
            mParamTreeView->setParams(itemMenu((*paramList())[name]));
        } catch (const zel::param::ChildNotFoundException&) {
            // The file or its list is gone: the view keeps what it shows.
        }
    });
}

// Wraps from the first item to the last: with three items 0 gives 2. An empty list gives -1, which
// hasCurrent() rejects.
void ParamListView::slotLeftButtonClicked()
{
    mCurrent = mCurrent <= 0 ? mNames.size() - 1 : mCurrent - 1;
    updateParamTreeView();
}

// Wraps from the last item to the first: with three items 2 gives 0. On an empty list the result
// is also 0, still rejected because 0 is not below the size.
void ParamListView::slotRightButtonClicked()
{
    mCurrent = mCurrent < mNames.size() - 1 ? mCurrent + 1 : 0;
    updateParamTreeView();
}

// A name not in mNames leaves the selection as it is, so a newly added item needs
// slotListChanged() first.
void ParamListView::selectItem(QString name)
{
    const int index = mNames.indexOf(name);
    if (index < 0)
        return;
    mCurrent = index;
    updateParamTreeView();
}

void ParamListView::slotLoadFromDb()
{
    // The hook takes the name by value: a list refresh while its dialog is open refills mNames but
    // cannot change the name being worked on.
    if (hasCurrent())
        commonui::guardedCall("ParamListView::slotLoadFromDb", [&] { loadFromDb(mNames.at(mCurrent)); });
}

void ParamListView::slotSaveToDb()
{
    if (hasCurrent())
        commonui::guardedCall("ParamListView::slotSaveToDb", [&] { saveToDb(mNames.at(mCurrent)); });
}

void ParamListView::slotAdd()
{
    commonui::guardedCall("ParamListView::slotAdd", [&] { add(); });
}

void ParamListView::slotDelete()
{
    if (hasCurrent())
        commonui::guardedCall("ParamListView::slotDelete", [&] { deleteItem(mNames.at(mCurrent)); });
}

QString ParamListView::askLoadPath(const QString& folder, const QString& filter, const QString& caption)
{
    const QString start = userFolder() + QLatin1Char('/') + folder + QLatin1Char('/');
    // Created first, so that the dialog has an existing folder to start in even before anything
    // was saved there.
    QDir().mkpath(start);
    return zel::gui::DialogProvider::instance()->getOpenFileName(this, caption, start, filter);
}

QString ParamListView::askSavePath(const QString& folder, const QString& filter, const QString& extension,
                                   const QString& caption)
{
    const QString start = userFolder() + QLatin1Char('/') + folder + QLatin1Char('/');
    QDir().mkpath(start);
    QString path = zel::gui::DialogProvider::instance()->getSaveFileName(this, caption, start, filter);
    // Cancelling returns the empty path. The extension is compared without case: "a.UTPROBE" stays
    // as typed, while "a" becomes "a.utprobe".
    if (path.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive))
        return path;
    path += extension;
    // The dialog asked about the name typed, not about this one.
    if (QFileInfo::exists(path)
        && zel::gui::MessageBox::question(tr("File %1 already exists.\nDo you want to replace it?").arg(path),
                                          QString(), QMessageBox::No)
            != QMessageBox::Yes)
        return QString();
    return path;
}
