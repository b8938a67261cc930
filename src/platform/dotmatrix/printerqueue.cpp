// CUPS queues through libcups.
#include "platform/dotmatrix/printerqueue.h"

#include <cups/cups.h>

#include <memory>

#include "platform/dotmatrix/printerror.h"

namespace norda::dotmatrix {

namespace {

struct DestinationFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestinationPtr = std::unique_ptr<cups_dest_t, DestinationFree>;

DestinationPtr namedDestination(const QString& queue) {
  const QByteArray name = queue.toUtf8();
  return DestinationPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : name.constData(), nullptr));
}

QString option(const cups_dest_t& dest, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

// Why the queue cannot take a job now; empty when it can.
QString queueProblem(const cups_dest_t& dest) {
  if (option(dest, "printer-state") == QLatin1String("5")) {
    const QString reason = option(dest, "printer-state-message");
    return QStringLiteral("está parada") + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
  }
  if (option(dest, "printer-is-accepting-jobs") == QLatin1String("false"))
    return QStringLiteral("não está aceitando trabalhos");
  return {};
}

}  // namespace

QString defaultQueue() {
  const DestinationPtr dest = namedDestination(QString());
  return dest ? QString::fromUtf8(dest->name) : QString();
}

int sendRawJob(const QString& queue, const QString& path, const QString& title) {
  const DestinationPtr dest = namedDestination(queue);
  if (!dest) throw PrintError(QStringLiteral("A fila de impressão \"%1\" não existe.").arg(queue));
  const QString problem = queueProblem(*dest);
  if (!problem.isEmpty()) throw PrintError(QStringLiteral("A fila de impressão \"%1\" %2.").arg(queue, problem));

  cups_option_t* options = nullptr;
  const int optionCount = cupsAddOption("raw", "true", 0, &options);
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, path.toUtf8().constData(), title.toUtf8().constData(),
                                 optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (job == 0)
    throw PrintError(QStringLiteral("A fila de impressão \"%1\" recusou o trabalho: %2")
                         .arg(queue, QString::fromUtf8(cupsLastErrorString())));
  return job;
}

}  // namespace norda::dotmatrix
