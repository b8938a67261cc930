// Draws one page of a generated report with a QPainter on any device (a widget, a
// printer, a PDF writer). Page millimetres map to device pixels by pixelsPerMm from
// originPx, the device position of the paper's top left corner; font sizes are scaled
// to match, so the page looks the same at every zoom and resolution.
#pragma once

#include <QPointF>

#include "platform/report/displaylist.h"

class QPainter;

namespace norda::report {

void paintPage(QPainter& painter, const Document& doc, const Page& page, QPointF originPx, double pixelsPerMm);

}  // namespace norda::report
