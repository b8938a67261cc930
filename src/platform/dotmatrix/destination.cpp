// Delivering a whole job.
#include "platform/dotmatrix/destination.h"

#include "platform/dotmatrix/joboutput.h"

namespace norda::dotmatrix {

QStringList deliver(const PrintJob& job, const Destination& destination, ui::Dialogs& dialogs) {
  const std::unique_ptr<JobOutput> output = openOutput(destination, job.setup, dialogs);
  QStringList warnings;
  int pageNumber = 0;
  for (const Page& page : job.pages) output->addPage(page, ++pageNumber, warnings);
  output->finish(job.warnings + warnings);
  return warnings;
}

}  // namespace norda::dotmatrix
