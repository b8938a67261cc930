// Golden files: expected outputs kept under tests/golden/. Beside each golden NAME is
// NAME.checked, which lists the rows a person checked by hand and the layout tables
// they were checked against, and ends with the line "sha256 HEX" of the golden as it
// was checked. A golden that differs from that sum fails, so a rewritten golden reaches
// review together with a change to its checked rows.
#pragma once

#include <QByteArray>
#include <QString>

namespace norda::test {

// NORDA_UPDATE_GOLDEN is exactly "1": goldens are rewritten instead of compared.
bool updatingGoldens();

// Compares `actual` with tests/golden/<relativePath> and checks the golden against its
// .checked file; when updating, rewrites the golden first.
void expectGolden(const QString& relativePath, const QByteArray& actual);

}  // namespace norda::test
