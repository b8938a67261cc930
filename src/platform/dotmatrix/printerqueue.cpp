// CUPS queues through libcups.
#include "platform/dotmatrix/printerqueue.h"

#include <cups/cups.h>

#include <QFile>
#include <memory>

#include "platform/dotmatrix/printerror.h"

namespace norda::dotmatrix {

namespace {

// cupsGetNamedDest returns a single destination, freed as a one-element array when the pointer
// goes.
struct DestinationFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestinationPtr = std::unique_ptr<cups_dest_t, DestinationFree>;

// Resetting this pointer closes the connection, and that is how an unfinished document is dropped.
struct ConnectionClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using ConnectionPtr = std::unique_ptr<http_t, ConnectionClose>;

// Data is read and written 64 KiB at a time, and progress is reported once for each chunk.
constexpr qint64 kChunk = 64 * 1024;

// An empty name passes null, so CUPS picks its default destination; `name` keeps the UTF-8 bytes
// alive through the call.
DestinationPtr namedDestination(const QString& queue) {
  const QByteArray name = queue.toUtf8();
  return DestinationPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : name.constData(), nullptr));
}

// An option the destination lacks reads as an empty string.
QString option(const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

// Why the queue cannot take a job now; empty when it can.
QString queueProblem(const cups_dest_t& dest) {
  // IPP printer-state 5 is stopped; the state message is added when the queue gives one.
  if (option(dest, "printer-state") == QLatin1String("5")) {
    const QString reason = option(dest, "printer-state-message");
    return QStringLiteral("está parada") + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
  }
  if (option(dest, "printer-is-accepting-jobs") == QLatin1String("false"))
    return QStringLiteral("não está aceitando trabalhos");
  return {};
}

// This reads the last CUPS error at the moment it is called, so it must be built before any later
// CUPS call replaces that error.
PrintError refused(const QString& queue) {
  return PrintError(QStringLiteral("A fila de impressão \"%1\" recusou o trabalho: %2")
                        .arg(queue, QString::fromUtf8(cupsLastErrorString())));
}

}  // namespace

QString defaultQueue() {
  const DestinationPtr dest = namedDestination(QString());
  return dest ? QString::fromUtf8(dest->name) : QString();
}

// The job gets a connection of its own, so that a cancel can drop it in the middle of
// the document: the scheduler then never has the whole job to print.
int sendRawJob(const QString& queue, const QString& path, const QString& title, const SendProgress& progress,
               int copies) {
  const DestinationPtr dest = namedDestination(queue);
  if (!dest) throw PrintError(QStringLiteral("A fila de impressão \"%1\" não existe.").arg(queue));
  const QString problem = queueProblem(*dest);
  if (!problem.isEmpty()) throw PrintError(QStringLiteral("A fila de impressão \"%1\" %2.").arg(queue, problem));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw PrintError(QStringLiteral("Não foi possível ler \"%1\": %2").arg(path, file.errorString()));

  // The connection is blocking and gives up after 30 seconds; a failure is reported with the last
  // CUPS error.
  ConnectionPtr http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
  if (!http) throw refused(queue);
  const QByteArray jobTitle = title.toUtf8();
  cups_option_t* options = nullptr;
  // "raw" asks CUPS to pass the bytes unfiltered; copies are added only above 1.
  int optionCount = cupsAddOption("raw", "true", 0, &options);
  if (copies > 1) optionCount = cupsAddOption("copies", QByteArray::number(copies).constData(), optionCount, &options);
  // Job number 0 means CUPS created no job.
  const int job = cupsCreateJob(http.get(), dest->name, jobTitle.constData(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (job == 0) throw refused(queue);

  // CONTINUE means the server is waiting for the document's data; the 1 marks it as the job's last
  // document.
  bool accepted =
      cupsStartDocument(http.get(), dest->name, job, jobTitle.constData(), CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE;
  bool cancelled = false;
  // The loop stops on a refused write, a cancel or the end of the file.
  for (qint64 sent = 0; accepted && !cancelled && !file.atEnd();) {
    const QByteArray chunk = file.read(kChunk);
    accepted =
        cupsWriteRequestData(http.get(), chunk.constData(), static_cast<size_t>(chunk.size())) == HTTP_STATUS_CONTINUE;
    sent += chunk.size();
    // Progress is asked after each chunk is written; with no callback the send is never cancelled.
    cancelled = progress && !progress(sent, file.size());
  }
  // The job counts as sent only when every write went through, nothing was cancelled and the
  // document was finished.
  if (accepted && !cancelled && cupsFinishDocument(http.get(), dest->name) == IPP_STATUS_OK) return job;
  // The error is taken before the connection is closed and the job cancelled, so it reports the
  // send's failure.
  const PrintError error = refused(queue);
  http.reset();  // drops the unfinished document
  // The job's own connection is gone, so the cancel goes over the default one; its result is not
  // checked.
  cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
  if (cancelled) return 0;
  throw error;
}

}  // namespace norda::dotmatrix
