#pragma once

#include <QDockWidget>

class ParamTreeView;
class QTabWidget;

// The dock of every main window that shows, as two editable parameter trees,
// the display options of the focused view and the settings of the focused
// cursor or annotation. It follows the focus through the sheet tabs' signals
// and passes its trees' help requests on.
class PropertiesDock : public QDockWidget
{
    Q_OBJECT
public:
    PropertiesDock(QWidget* parent, const QString& name);
    ~PropertiesDock() override;

    void showViewProperties();
    void showCursorProperties();

    QTabWidget* tabs() const { return mTabs; }
    ParamTreeView* viewTree() const { return mViewTree; }
    ParamTreeView* cursorTree() const { return mCursorTree; }

signals:
    void signalHelpWanted(QString help);

public slots:
    void slotCursorChanged(QString fileId, QString cursorId);
    void slotViewChanged(QString fileId, QString viewId);

private:
    QTabWidget* mTabs;
    ParamTreeView* mViewTree;
    ParamTreeView* mCursorTree;
};
