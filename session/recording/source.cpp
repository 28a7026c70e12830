/*
 * Accompanies each acquisition run on the session's side: initSourceForAcquisition() sizes one
 * entry per scan and registers for frames, and the run's empty frame unregisters and clears the
 * entries again.
 */
#include "session/recording/source.h"

#include "session/session.h"

#include "config/config.h"
#include "config/file.h"
#include "config/scans/scanlist.h"
#include "paramsys/transaction.h"

namespace zel::session {

namespace {
const char* const kProcessSlot = "1processNewFrame(zel::session::Frame)";
}

Source::Source(Session* session)
    : QObject(nullptr)
    , mSession(session)
{
    setObjectName(QStringLiteral("session::Source of ")
                  + (session->parentParam() ? session->parentParam()->objectName() : QString()));
}

Source::~Source() = default;

void Source::initSourceForAcquisition()
{
    param::Transaction guard(false);
    mScans.clear();
    // Without a parent file the list stays empty and scanQty() answers 0, but the receiver is
    // registered all the same.
    if (auto* file = qobject_cast<config::File*>(mSession->parentParam()))
        mScans.resize(int(file->config()->scans()->count()));
    mSession->connectFrameReceiver(this, kProcessSlot);
}

void Source::processNewFrame(zel::session::Frame frame)
{
    if (!frame.isEmpty())
        return;
    mSession->disconnectFrameReceiver(this, kProcessSlot);
    mScans.clear();
}

} // namespace zel::session
