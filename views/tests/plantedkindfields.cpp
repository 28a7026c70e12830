#include "views/class/yview.h"

// A view kind that reaches past its host into the view core. Through the
// host it compiles; each line after names one of the core's fields and is
// refused.
class PlantedKind : public YView
{
public:
    using YView::YView;
    void reachIntoTheCore();
};

void PlantedKind::reachIntoTheCore()
{
    (void)renderRecord();
    (void)watch();
    (void)sizing();
    (void)scanRecord();

    (void)mData;
    (void)mWatch;
    (void)mSizing;
    (void)mScan;
}
