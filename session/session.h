#pragma once

#include "paramsys/param.h"

// The session of an open file: its cursors, annotations, views and the
// acquisition. The file creates it by its class name "session::Session" and
// reaches it through the meta-object, so the configuration never includes
// this library. (Only the device re-synchronisation request exists yet.)

namespace zel::session {

class Session : public param::Param
{
    Q_OBJECT
public:
    Session(param::Param* parent, const QString& name);
    ~Session() override;

    // How often a re-synchronisation of the acquisition device was asked for.
    int syncRequestCount() const { return mSyncRequests; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

public slots:
    // The hardware set-up of the configuration changed.
    void requestSyncState();

private:
    int mSyncRequests = 0;
};

} // namespace zel::session
