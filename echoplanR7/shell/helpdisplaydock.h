#pragma once

#include <QDockWidget>

class QTextBrowser;

// The dock titled "Help" of every main window: it shows the help page of the
// parameter the user looks at, from the help resource, or an HTML text.
class HelpDisplayDock : public QDockWidget
{
    Q_OBJECT
public:
    HelpDisplayDock(QWidget* parent, const QString& name);
    ~HelpDisplayDock() override;

    QTextBrowser* browser() const { return mBrowser; }

public slots:
    // A text starting with "<html>" is a whole document; anything else is a
    // resource path, shown from "qrc:/" followed by it. An empty path shows
    // the help index; a path the resource lacks says the item has no page.
    void setHtml(const QString& htmlPageURL);

private:
    // The page's path in the interface's language, its help/en/ folder
    // become help/<code>/; empty in English or for a path of no language.
    static QString localisedPage(const QString& page);

    QTextBrowser* mBrowser;
};
