// Delivering a whole job.
#include "platform/dotmatrix/destination.h"

#include "platform/dotmatrix/joboutput.h"

namespace norda::dotmatrix {

void deliver(const PrintJob& job, const Destination& destination, ui::Dialogs& dialogs) {
  const std::unique_ptr<JobOutput> output = openOutput(destination, job.setup, dialogs);
  for (const Page& page : job.pages) output->addPage(page);
  output->finish();
}

}  // namespace norda::dotmatrix
