// The accounting flow of the error window: when an online accounting posting failed,
// the database records the inconsistencies, the window lists them (only when there is
// at least one) and they are cleared again, however the listing ends.
#pragma once

namespace norda::ui {
class ModuleApplication;
}

namespace norda::module {

// A failure while recording ends the flow at once; a failure while creating or
// filling the window still clears the records before it leaves.
void ProcessaInconsistenciasContabeis(ui::ModuleApplication& application);

}  // namespace norda::module
