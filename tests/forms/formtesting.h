// Helpers for driving the module's windows offscreen: an application object with
// scripted dialogs and a recording exception handler, showing a window as the active
// one, keys sent to whatever has the focus, and pictures for a person to look at.
#pragma once

#include "platform/ui/moduleapplication.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace norda::test {

struct GuardedApplication {
  GuardedApplication() {
    app.setDialogs(&dialogs);
    app.setExceptionHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
  }
  ui::ModuleApplication app;
  ScriptedDialogs dialogs;
  QStringList errors;  // what reached the exception handler
};

inline void showActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, Qt::Key(key), modifiers);
}

inline void savePicture(QWidget& window, const QString& name) {
  const QString folder = QStringLiteral(NORDA_TEST_OUTPUT "/forms");
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

}  // namespace norda::test
