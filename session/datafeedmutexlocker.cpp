/*
 * Holds a record's recursive mutex for a scope with its user count in step, and on the outermost
 * lock reports an open parameter transaction to the installed handler or, without one, to the log.
 */
#include "session/datafeedmutexlocker.h"

#include "dorvutils/exception.h"
#include "paramsys/transaction.h"
#include "ylib/logger.h"

#include <QStringList>

namespace zel::session {

namespace {
std::mutex sHandlerMutex;
DatafeedMutexLocker::ViolationHandler sHandler;
} // namespace

DatafeedMutexLocker::DatafeedMutexLocker(DatafeedRecord* record)
    : mRecord(record)
{
    mRecord->mutex.lock();
    // The mutex is held here, so the count is this thread's nesting depth and nested lockers stay
    // silent.
    if (++mRecord->userCount == 1 && param::Transaction::isActive(false)) {
        ViolationHandler handler;
        {
            // The handler is copied and then run with sHandlerMutex released, so it may itself
            // call setViolationHandler.
            std::lock_guard<std::mutex> lock(sHandlerMutex);
            handler = sHandler;
        }
        if (handler)
            handler();
        else
            logViolation();
    }
}

DatafeedMutexLocker::~DatafeedMutexLocker()
{
    --mRecord->userCount;
    mRecord->mutex.unlock();
}

DatafeedMutexLocker::ViolationHandler DatafeedMutexLocker::setViolationHandler(ViolationHandler handler)
{
    std::lock_guard<std::mutex> lock(sHandlerMutex);
    std::swap(sHandler, handler);
    return handler;
}

void DatafeedMutexLocker::logViolation()
{
    logger::error(QStringLiteral(
        "EXTREME PROBABILITY OF DEADLOCK, ALWAYS CLOSE Transaction BEFORE LOCKING DATAFEEDMUTEX ! ! !"));
    logger::error(getBackTrace(30).join(QLatin1Char('\n')));
}

} // namespace zel::session
