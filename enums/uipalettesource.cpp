#include "enums/uipalettesource.h"

#include "enums/catalogue.h"

#include <atomic>

namespace zel::enums {

namespace {

// Lock-free, so that a source taking the parameter transaction never nests
// inside a lock of ours.
std::atomic<UiPaletteSource> sSource { nullptr };

} // namespace

void setUiPaletteSource(UiPaletteSource source)
{
    sSource.store(source, std::memory_order_release);
}

UiPaletteSource uiPaletteSource()
{
    return sSource.load(std::memory_order_acquire);
}

int currentUiPalette()
{
    const UiPaletteSource source = uiPaletteSource();
    return source ? source() : int(Prefs::UIPalette::Normal);
}

} // namespace zel::enums
