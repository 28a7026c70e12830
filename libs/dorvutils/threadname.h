// The name a thread shows in a debugger, in top and in the tests' check for
// threads left at exit.
#pragma once

#include <QString>

#include <pthread.h>

namespace zel {
namespace sync {
namespace thread {

// Names the calling thread; a thread left unnamed shows the name of the one
// that started it. Linux keeps the first 15 bytes.
inline void SetName(const QString& name)
{
    pthread_setname_np(pthread_self(), name.toUtf8().left(15).constData());
}

} // namespace thread
} // namespace sync
} // namespace zel
