// What the tests of the print verbs on a server share: the demo database they print
// from (init's size and day, made on both engines) and the files the runs write, read
// to be compared.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "support/program.h"

namespace norda::host {

// Runs the norda-host this build made, with `input` on its standard input.
norda::test::Outcome runHost(const QStringList& arguments, const QByteArray& input = {});

// init's options for the demo database of the tests: size 3, the fixture's day.
QStringList demoArguments();

// What a run wrote, to compare: bytes as written, but for the time of day the bruncato
// mirror prints (row 20); a PDF as its text laid out (pdftotext), without the time of
// printing on its pages. Empty when unreadable.
QByteArray printed(const QString& file);

// Empty when equal, else the first line where they differ, as each side has it.
std::string firstDifference(const QByteArray& actual, const QByteArray& expected);

// The demo database made by norda-host init on each engine, once for a suite: in a
// folder of its own and in a fresh database of the test server.
class DemoOnBothEngines : public ::testing::Test {
 protected:
  // serverDatabase: the server database's name; createOptions: its CREATE DATABASE options.
  static void makeDemos(const QString& serverDatabase, const QString& createOptions = {});
  static void TearDownTestSuite();
  void SetUp() override;

  static QString directory();
  static QStringList onEmbedded() { return {QStringLiteral("--db"), directory()}; }
  static QStringList onServer() { return {QStringLiteral("--server"), *server_}; }

  static QTemporaryDir* folder_;
  static QString* server_;
};

}  // namespace norda::host
