// A host that has its own Qt application loads the module at run time, binds it to
// its connection, releases and unloads it, and goes on using the connection.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "norda/expedicao.h"
#include "support/hostfixture.h"

TEST(Binding, QtHostBindsReleasesAndKeepsItsConnection) {
  // Twice: a host may load the module again after it unloaded it.
  for (int run = 0; run < 2; ++run) {
    norda::test::HostFixture host;
    host.exec("INSERT INTO NORDA.NORDA_SESSION VALUES ('*BDE*LANGUAGE', 1, '2'), ('OUTRA', 2, 'x')");
    QCoreApplication* hostApplication = QCoreApplication::instance();

    void* module = dlopen(NORDA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_EQ(QCoreApplication::instance(), hostApplication);  // the module uses the host's application
    auto dbSync = reinterpret_cast<DBSyncFunction>(dlsym(module, "DBSync"));
    auto libExit = reinterpret_cast<LibExitFunction>(dlsym(module, "LibExit"));
    ASSERT_NE(dbSync, nullptr);
    ASSERT_NE(libExit, nullptr);

    dbSync(0, host.handle(), 0);
    EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.NORDA_SESSION"), 1);
    libExit();
    libExit();
    EXPECT_EQ(dlclose(module), 0);

    EXPECT_EQ(QCoreApplication::instance(), hostApplication);
    host.exec("INSERT INTO NORDA.NORDA_SESSION VALUES ('depois', 3, 'y')");
    EXPECT_EQ(host.count("SELECT COUNT(*) FROM NORDA.NORDA_SESSION"), 2);
  }
}
