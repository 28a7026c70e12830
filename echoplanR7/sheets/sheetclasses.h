#pragma once

// Registers the layout items and containers of the sheets with the two
// layout factories (which must be initialised): the placeholder, the
// measurement table and the summary page; the plain container and the frame.
void registerSheetClasses();
