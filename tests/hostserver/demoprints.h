// What the tests of the print verbs on a server share: the demo database they print
// from (init's size and day) and the files the runs write, read to be compared.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <string>

namespace norda::host {

// init's options for the demo database of the tests: size 3, the fixture's day.
QStringList demoArguments();

// What a run wrote, to compare: bytes as written, but for the time of day the bruncato
// mirror prints (row 20); a PDF as its text laid out (pdftotext), without the time of
// printing on its pages. Empty when unreadable.
QByteArray printed(const QString& file);

// Empty when equal, else the first line where they differ, as each side has it.
std::string firstDifference(const QByteArray& actual, const QByteArray& expected);

}  // namespace norda::host
