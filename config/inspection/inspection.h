#pragma once

#include "paramsys/leafinput.h"
#include "paramsys/param.h"

// The inspection settings of a configuration, its child "inspection". So far
// only the two switches that the parameter views follow: the setup lock and
// the short menu (the settings come with the inspection subsystem).

namespace zel::config {

class Inspection : public param::Param
{
public:
    // Only parameters flagged unlocked stay editable while it is on.
    class LockSetup : public param::LeafInput<BaseType<bool>>
    {
    public:
        LockSetup(param::Param* parent, const QString& name);
    };
    // Hides every parameter not flagged for the short menu while it is on.
    class ShortMenu : public param::LeafInput<BaseType<bool>>
    {
    public:
        ShortMenu(param::Param* parent, const QString& name);
    };

    Inspection(param::Param* parent, const QString& name);
    ~Inspection() override;

    LockSetup* lockSetup() const { return mLockSetup; }
    ShortMenu* shortMenu() const { return mShortMenu; }

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();

private:
    LockSetup* mLockSetup;
    ShortMenu* mShortMenu;
};

} // namespace zel::config
