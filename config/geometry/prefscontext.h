#pragma once

#include "enums/basetype.h"

// The program's preferences as the parts of a configuration below its root
// (the part's ray caster, the scans) read them, without knowing the
// preferences' class: the preferences at the configuration's root implement
// it, so that the lower sub-folders need not include what stands above them.

namespace zel::param {
class Param;
template <class T> class LeafT;
} // namespace zel::param

namespace zel::config {

class PrefsContext
{
public:
    // The system's preferences; null without a system or without
    // preferences of this kind.
    static PrefsContext* ofSystem();

    // How many half skips the overlays show and the part's ray caster
    // follows.
    virtual param::LeafT<BaseType<unsigned int>>* halfSkipLeaf() = 0;
    // The most bounces a beam's path is followed through.
    virtual param::LeafT<BaseType<unsigned int>>* bounceMaxLeaf() = 0;
    // The A-scan display range, for those that depend on it, and the top of
    // the amplitude it shows in percent of full screen height.
    virtual param::Param* aScanDisplayRangeLeaf() = 0;
    virtual double aScanPercentFsh() const = 0;

protected:
    ~PrefsContext() = default;
};

} // namespace zel::config
