#pragma once

#include "support/DemoService.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

// The arguments that start the service on `today`, the day its data is laid out around.
inline QStringList TodayArguments(const QDate &today) {
    return {QStringLiteral("--today"), today.toString(Qt::ISODate)};
}

// A test suite whose tests share one demo service, started with the arguments the suite
// names (usually the day the data is laid out around):
//   class MyTest : public DemoSuite<MyTest> {
//   public: static QStringList serviceArguments() { return TodayArguments({2024, 11, 20}); }
//   };
template <typename Suite> class DemoSuite : public ::testing::Test {
public:
    static QStringList serviceArguments() { return {}; }

protected:
    static void SetUpTestSuite() { service = new DemoService(Suite::serviceArguments()); }
    static void TearDownTestSuite() {
        delete service;
        service = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(service->isRunning()) << service->errorOutput().toStdString();
    }

    static inline DemoService *service = nullptr;
};
