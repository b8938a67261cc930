// The Qt page layout of a generated report: its paper (held in portrait), its
// orientation, and no margins, since page positions count from the paper's corner.
#pragma once

#include <QPageLayout>

#include "platform/report/displaylist.h"

namespace norda::report {

QPageLayout paperLayout(const Document& doc);

}  // namespace norda::report
