// The receiving end of a job at its destination. Pages arrive as they are completed;
// finish() completes the destination: renames the finished file into place, sends the
// spooled bytes to the queue, or shows the preview. An output dropped before finish()
// leaves nothing behind.
#pragma once

#include <memory>

#include "platform/dotmatrix/destination.h"

namespace norda::dotmatrix {

class JobOutput {
 public:
  virtual ~JobOutput() = default;
  // An output that cannot show all of the page adds warnings naming the page.
  virtual void addPage(const Page& page, int pageNumber, QStringList& warnings) = 0;
  // warnings: the job's, for an output that shows them. Throws PrintError. Returns
  // where the job went: the queue's name or the file's path (empty for the preview).
  virtual QString finish(const QStringList& warnings) = 0;
};

// Opens the destination for a job with this page set-up; throws PrintError when it
// cannot be opened. The dialogs seam must outlive the output.
std::unique_ptr<JobOutput> openOutput(const Destination& destination, const PageSetup& setup, ui::Dialogs& dialogs);

}  // namespace norda::dotmatrix
