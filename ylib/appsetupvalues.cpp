/*
 * Creates the single zero-initialised settings record on first use, thread-safely.
 */
#include "ylib/appsetupvalues.h"

AppSetupValues& AppSetupValues::instance()
{
    static AppSetupValues values;
    return values;
}
