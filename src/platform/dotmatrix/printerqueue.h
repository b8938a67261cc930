// Printer queues of the system's print spooler (CUPS). A job goes to a queue as a raw
// job (the printer receives the bytes unchanged) after the queue's state is checked: a
// queue that does not exist, is stopped or refuses jobs is an error that names it.
#pragma once

#include <QString>

namespace norda::dotmatrix {

// The system's default queue; empty when there is none.
QString defaultQueue();

// Sends the file's bytes to the queue as one raw job titled `title`; returns the job's
// number. Throws PrintError naming the queue when it cannot take the job.
int sendRawJob(const QString& queue, const QString& path, const QString& title);

}  // namespace norda::dotmatrix
