// What the export ex_rel_expedicao does: a new manifest window on every call, owned by
// the application object, shown modally (and freed after) when the server clock and
// the local clock agree within 3 hours, or modelessly (living until unload) without
// any comparison. Clock readings are day counts (see datetime.h).
#pragma once

#include <QPointer>

#include "platform/db/datetime.h"

namespace norda::module {

class TF_Rel_Expedicao;

// The newest manifest window; empty once it is freed.
extern QPointer<TF_Rel_Expedicao> F_Rel_Expedicao;

// True when the clocks are certainly more than 3 hours (0.125 day) apart. The server
// clock reads whole seconds, so its time lies in [servidor, servidor + 1 s); the local
// clock is read just before and just after it. Exactly 3 hours is never too much,
// whatever the rounding and the time the reading took.
bool RelogiosMuitoDiferentes(db::DateTime servidor, db::DateTime localAntes, db::DateTime localDepois);

// Throws what reading the server clock throws; the window then stays unshown until unload.
void AbreRomaneioParaCarregamento(bool modal);

}  // namespace norda::module
