// The reference of the start-up benchmark: a QApplication with one empty
// QMainWindow that ends after its first paint, as echoplan does with
// ECHOPLAN_EXIT_AFTER_FIRST_PAINT=1.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

class Window : public QMainWindow
{
public:
    explicit Window(const QElapsedTimer& started)
        : mStarted(started)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !mSeen) {
            mSeen = true;
            std::printf("first paint after %lld ms\n", static_cast<long long>(mStarted.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, this, &QWidget::close);
        }
        return QMainWindow::event(event);
    }

private:
    const QElapsedTimer& mStarted;
    bool mSeen = false;
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    Window window(started);
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
