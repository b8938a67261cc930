// The report "Relação Inconsistências Contabilização": one A4 portrait page layout
// with a header (title, company and period lines, column titles), a detail line per
// inconsistency whose description wraps and stretches the line, and a footer with the
// issue date and page number. Positions are millimetres from the left margin.
#pragma once

namespace norda::report {
class DataPipeline;
class Label;
class Report;
}  // namespace norda::report

namespace norda::module {

// The header's labels that the window fills before each run.
struct InconsistencyReportLabels {
  report::Label* pplbEmpresa;
  report::Label* pplbPeriodo;
};

// Lays out `relatorio` over the rows of `data` (not owned).
InconsistencyReportLabels layOutInconsistencyReport(report::Report& relatorio, report::DataPipeline& data);

}  // namespace norda::module
