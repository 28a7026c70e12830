#pragma once

#include <functional>
#include <mutex>

// The scope lock of a view's data: it locks the view's data-feed record (a
// recursive mutex with the count of the view's data users, owned by the
// view) and counts the user, so that the view can wait for no user before it
// stops its thread. Taking it while holding the parameter transaction can
// dead-lock the program: the outermost locker reports that.

namespace zel::session {

struct DatafeedRecord
{
    std::recursive_mutex mutex;
    int userCount = 0; // changed only under mutex
};

class DatafeedMutexLocker
{
public:
    using ViolationHandler = std::function<void()>;

    explicit DatafeedMutexLocker(DatafeedRecord* record);
    virtual ~DatafeedMutexLocker();
    DatafeedMutexLocker(const DatafeedMutexLocker&) = delete;
    DatafeedMutexLocker& operator=(const DatafeedMutexLocker&) = delete;

    // What a locker taken inside a transaction does; by default it logs the
    // two error lines. Tests install their own. Returns the previous one.
    static ViolationHandler setViolationHandler(ViolationHandler handler);
    static void logViolation();

private:
    DatafeedRecord* mRecord;
};

} // namespace zel::session
