#pragma once

class QActionGroup;

namespace zel::gui {
class Actions;
}

// Registers the window actions that the sheet tabs, the sheets and the view
// containers act on, with the program's texts and icons, the cursor actions
// in one exclusive group (owned by the registry); the sheet actions start
// enabled, the view and cursor actions disabled until a frame binds them.
// Names already registered are left as they are. Returns the cursor group.
QActionGroup* registerSheetActions(zel::gui::Actions& actions);
