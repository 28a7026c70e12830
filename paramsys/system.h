// The root of the one parameter tree of the process (object name "System").
//
// Holds, in this order, the branches "dev" (the device description), "prefs"
// (the preferences) and "files" (the open files), the starting point of every
// absolute path, and beside it the identity transform "systemNullTransform"
// that ends every transform chain. The branch classes live in higher libraries
// and are created by their registered class names, so this library never
// includes them. The start-up and teardown of the parameter system are the
// static operations of this class.
#pragma once

#include "paramsys/param.h"

namespace zel {
namespace param {

class Transform;

class System : public Param
{
    Q_OBJECT
public:
    // The registered class names of the three branches.
    static const QString& devClassName();
    static const QString& prefsClassName();
    static const QString& filesClassName();

    // Inside one transaction: the identity transform, then the root with its
    // branches; validated and committed at the end.
    static void init();
    // Stops the device-manager thread first, outside the transaction; then,
    // inside one, deletes the identity transform and the root.
    static void deInit();
    static System* instance();
    static bool exists();
    // The first open file; callers hold the transaction.
    static Param* defaultFile();
    static const Transform* nullTransform();

    // Installed by the device library: stops and joins its manager thread.
    using ManagerThreadStopper = void (*)();
    static void setManagerThreadStopper(ManagerThreadStopper stopper);

    Param* dev() const { return mDev; }
    Param* prefs() const { return mPrefs; }
    Param* files() const { return mFiles; }

    TransformStack transform(const Transform* reference) const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    System();
    ~System() override;

    Param* mDev = nullptr;
    Param* mPrefs = nullptr;
    Param* mFiles = nullptr;
};

} // namespace param
} // namespace zel
