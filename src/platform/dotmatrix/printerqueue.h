// Printer queues of the system's print spooler (CUPS). A job goes to a queue as a raw
// job (the printer receives the bytes unchanged) after the queue's state is checked: a
// queue that does not exist, is stopped or refuses jobs is an error that names it.
#pragma once

#include <QString>
#include <functional>

namespace norda::dotmatrix {

// The system's default queue; empty when there is none.
QString defaultQueue();

// Told the bytes sent and their total while a job is sent; returns false to cancel.
using SendProgress = std::function<bool(qint64 sent, qint64 total)>;

// Sends the file's bytes to the queue as one raw job titled `title`, of `copies`
// copies; returns the job's number, or 0 when `progress` cancelled: the job is then
// cancelled before its bytes were complete, so the printer receives none of them.
// Throws PrintError naming the queue when it cannot take the job.
int sendRawJob(const QString& queue, const QString& path, const QString& title, const SendProgress& progress = {},
               int copies = 1);

}  // namespace norda::dotmatrix
