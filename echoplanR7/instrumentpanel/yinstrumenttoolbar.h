// The dock of an open file's instrument panel, titled with the file's name.
// Closing it asks the main window to close the file (its "file_closeFile"
// action) rather than hiding the panel.
#pragma once

#include <QDockWidget>
#include <QString>

class YInstrumentToolbarWidget;

class YInstrumentToolbar : public QDockWidget
{
    Q_OBJECT
public:
    YInstrumentToolbar(QString fileId, QWidget* parent, QString name);
    ~YInstrumentToolbar() override;

    YInstrumentToolbarWidget* panel() const { return mPanel; }

signals:
    void signalHelpWanted(QString help);
    void refreshLayoutList();
    void layoutFilesChanged();

public slots:
    void slotFileNameChanged();
    void slotSelected(bool visible);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    YInstrumentToolbarWidget* mPanel = nullptr;
    QString mFileId;
};
