// The root of the one parameter tree of the process (object name "System").
//
// Holds the absolute paths' starting point and the transform chain's end. The
// start-up and teardown of the parameter system are its static operations.
#pragma once

#include "paramsys/param.h"

namespace zel {
namespace param {

class System : public Param
{
    Q_OBJECT
public:
    static void init();
    static void deInit();
    static System* instance();
    static bool exists();

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    System();
    ~System() override;
};

} // namespace param
} // namespace zel
