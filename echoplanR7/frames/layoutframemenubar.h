#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The 18-pixel title bar of a layout frame: a grip picture, the title, a
// maximise/restore button and a close button, painted in a gradient that
// ends blue while the frame is active. Drags over it go to the pane below.
class LayoutFrameMenuBar : public QWidget
{
    Q_OBJECT
public:
    LayoutFrameMenuBar(QWidget* parent, const QString& objectName);
    ~LayoutFrameMenuBar() override;

    void setTitle(const QString& title);
    QString title() const;
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return mHighlighted; }
    void enableCloseButton();

    QPushButton* closeButton() const { return mCloseButton; }

signals:
    void signalMinMaxEvent();
    void signalCloseEvent(bool force);

public slots:
    void setMaximized(bool maximized);
    void minMaxButtonPressed();
    void closeButtonPressed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* mTitle = nullptr;
    QPushButton* mMaximizeButton = nullptr;
    QPushButton* mCloseButton = nullptr;
    bool mHighlighted = false;
};
