#pragma once

#include <QObject>

class YView;

namespace zel {
namespace datasource {
class ExtractorSettings;
}
namespace param {
class Watcher;
}
} // namespace zel

// Keeps a C-scan's gate extraction in step with the gates its view has
// chosen as master and reference cursor: it follows the choice, re-attaches
// to the options of the gates now chosen, asks the view for new thread
// settings when one changes (queued, after the transaction that changed it)
// and fills the two gate windows of the view's extractor settings.
class Q_DECL_EXPORT YCScanExtractionSettingsHandler : public QObject
{
    Q_OBJECT

public:
    explicit YCScanExtractionSettingsHandler(YView* view);
    ~YCScanExtractionSettingsHandler() override;

    // Inside the view's own subscription: follows its cursor choice.
    void subscribeToParamSys();
    // Window 1 from the reference gate, window 2 from the master gate, and
    // the exit-order flag of the view's scan.
    void fillExtractorSettings(zel::datasource::ExtractorSettings& settings);

signals:
    void signalUpdateViewThreadSettingsProxy();

public slots:
    void reconnectGatesOptions();
    void updateViewThreadSettingsProxy();

private:
    YView* mView;
    zel::param::Watcher* mGateWatcher = nullptr;
    zel::param::Watcher* mGateOptionsWatcher = nullptr;
};
