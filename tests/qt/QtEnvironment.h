#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QtGlobal>

#include <memory>

namespace belvo::testing {

// One QApplication for the whole run of a test program, made inside main and gone before it
// returns: Qt objects that outlive main crash the program's exit. The tests run offscreen unless
// told otherwise.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "belvo_qt_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace belvo::testing
