// One item at a time of a parameter list of an open file's configuration:
// arrows that step through the items, the current item's parameter panel,
// and Add, Delete, Load and Save buttons. The probe, wedge and scan pages of
// the instrument panel bind it to their lists; the panel drives the enabled
// state of Add and Delete from the product's limits.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class ParamTreeView;
class QLabel;
class QPushButton;

namespace zel::config {
class Config;
class File;
} // namespace zel::config
namespace zel::param {
class Param;
}

class ParamListView : public QWidget
{
    Q_OBJECT
public:
    ParamListView(QString fileId, QWidget* parent, QString objectName);
    ~ParamListView() override;

    QString fileId() const { return mFileId; }
    void setAddEnabled(bool enabled);
    void setDeleteEnabled(bool enabled);
    void setAddVisible(bool visible);

    // What the tests and the panel read back.
    QString currentName() const;
    const QStringList& names() const { return mNames; }
    QString title() const;
    ParamTreeView* paramTreeView() const { return mParamTreeView; }
    QPushButton* leftButton() const { return mLeftButton; }
    QPushButton* rightButton() const { return mRightButton; }
    QPushButton* loadButton() const { return mLoadButton; }
    QPushButton* saveButton() const { return mSaveButton; }
    QPushButton* addButton() const { return mAddButton; }
    QPushButton* deleteButton() const { return mDeleteButton; }

    // The user folder of the program (the application property
    // "MyFilesPath", else the platform's), where "db/..." lies.
    static QString userFolder();
    // The open file of that id; throws the look-up's exception when it is
    // not open (or no parameter root exists). Inside a transaction.
    static zel::config::File* fileOf(const QString& fileId);

signals:
    void signalHelpWanted(QString help);

public slots:
    virtual void slotListChanged();
    void updateParamTreeView();
    void slotLeftButtonClicked();
    void slotRightButtonClicked();
    void slotLoadFromDb();
    void slotSaveToDb();
    void slotAdd();
    void slotDelete();

protected:
    // The display text of the item of that object name.
    virtual QString itemUiName(QString name) = 0;
    // The list whose children are the items; inside a transaction.
    virtual zel::param::Param* paramList() = 0;
    // The panel paths of the item, as the menu builder makes them.
    virtual QStringList itemMenu(zel::param::Param* item) = 0;
    // The four hooks of the buttons; nothing by default.
    virtual void loadFromDb(QString name);
    virtual void saveToDb(QString name);
    virtual void add();
    virtual void deleteItem(QString name);

    void setupButtons(bool loadSaveVisible, bool fileAnalysed, bool addDeleteVisible);
    void selectItem(QString name);
    // The subclasses' construction: connects the shown list (paramList())
    // and fills the view; a file that is not open counts as analysed.
    bool connectList();
    // The configuration of the file; throws the look-up's exception when
    // the file is not open. Inside a transaction.
    zel::config::Config* config() const;

    // Asks for a file of the user's database folder ("db/probe", "db/wedge")
    // and gives its path, empty when cancelled. Saving appends the extension
    // and asks before an existing file is replaced.
    QString askLoadPath(const QString& folder, const QString& filter, const QString& caption);
    QString askSavePath(const QString& folder, const QString& filter, const QString& extension,
                        const QString& caption);

private:
    bool hasCurrent() const { return mCurrent >= 0 && mCurrent < mNames.size(); }

    QPushButton* mLeftButton = nullptr;
    QLabel* mTitleLabel = nullptr;
    QPushButton* mRightButton = nullptr;
    ParamTreeView* mParamTreeView = nullptr;
    QStringList mNames;
    QString mFileId;
    int mCurrent = -1;
    QPushButton* mLoadButton = nullptr;
    QPushButton* mSaveButton = nullptr;
    QPushButton* mAddButton = nullptr;
    QPushButton* mDeleteButton = nullptr;
};
