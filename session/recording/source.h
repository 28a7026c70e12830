#pragma once

#include "session/frames/frame.h"

#include <QObject>
#include <QVector>

// The session's own frame receiver in its thread: it follows each
// acquisition run from its start to the run's empty frame, and by holding
// the frame events until the session's thread handles them keeps the
// frames alive until that thread has caught up.

namespace zel::session {

class Session;

class Source : public QObject
{
    Q_OBJECT
public:
    explicit Source(Session* session);
    ~Source() override;
    int scanQty() const { return mScans.size(); }

public slots:
    void initSourceForAcquisition();
    void processNewFrame(zel::session::Frame frame);

private:
    Session* const mSession;
    QVector<char> mScans;
};

} // namespace zel::session
