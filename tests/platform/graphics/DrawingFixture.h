/*
 * Puts the shared drawing state back before each test, because GraphicFunc works on
 * drawing::Current() and layers or overrides set by one test would otherwise reach the next.
 */
#pragma once
// A fresh current drawing per test, and a scratch folder.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <filesystem>
#include <string>

#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "winapi/PathMap.h"

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        drawing::Current().Reset();
        GraphicFunc::ClearOverrideColor();
        GraphicFunc::ClearOverrideLineWeight();
        GraphicFunc::ClearOverrideLineType();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name together keep the folders of different tests apart.
        dir = veza_test::PrivateTemp() / "veza-graphics" / (std::string(info->test_suite_name()) + "." + info->name());
        // Removes files left by a run that ended before TearDown().
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Windows-form path of a file in the scratch folder.
    std::wstring WinPath(const std::string& name) const { return ToWindowsPath((dir / name).string()); }

    /// A layer created through SetLayer, made current.
    static std::uint64_t MakeLayer(const wchar_t* name, huxColor color, int weight) {
        huxLayer l;
        l.SetName(name);
        l.SetColor(color);
        l.SetLineWeight(weight);
        std::uint64_t id = 0;
        // EXPECT_EQ, because ASSERT_EQ returns without a value and does not compile in a function
        // that returns an id.
        EXPECT_EQ(GraphicFunc::SetLayer(l, 1, &id), 0);
        EXPECT_EQ(GraphicFunc::SetCurrentLayer(id), 0);
        return id;
    }

    std::filesystem::path dir;
};
