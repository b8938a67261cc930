// The picture of a dot-matrix job as the report engine draws it, for the preview window
// and PDF: paper of the form's size, each text at its physical position in a
// fixed-pitch font whose characters are stretched to the width of their pitch (condensed
// narrower, expanded twice as wide) while all keep the height of a line.
#pragma once

#include "platform/dotmatrix/printjob.h"
#include "platform/report/displaylist.h"

namespace norda::dotmatrix {

report::Document jobPicture(const PrintJob& job);

}  // namespace norda::dotmatrix
