// The Windows face of run-time libraries: a full path loads that file, and everything that is no
// loadable library leaves the object empty instead of failing later.
#include "SharedLibrary.h"

#include "TempFolder.h"
#include "WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>

namespace {

[[nodiscard]] std::string SystemLibrary(const char* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return Narrow(std::wstring_view(folder, length)) + "\\" + name;
}

TEST(Win32SharedLibrary, AFullPathLoadsThatLibraryAndFindsItsExports) {
    SharedLibrary library(SystemLibrary("kernel32.dll"));
    ASSERT_TRUE(library.Loaded());
    using GetCurrentProcessIdProc = DWORD(WINAPI*)();
    const auto processId = library.Find<GetCurrentProcessIdProc>("GetCurrentProcessId");
    ASSERT_NE(processId, nullptr);
    EXPECT_EQ(processId(), GetCurrentProcessId());
    EXPECT_EQ(library.Find<GetCurrentProcessIdProc>("NoSuchExport"), nullptr);

    // Moving hands the library on whole; the object left behind finds nothing.
    SharedLibrary moved = std::move(library);
    EXPECT_FALSE(library.Loaded());
    EXPECT_EQ(library.Find<GetCurrentProcessIdProc>("GetCurrentProcessId"), nullptr);
    EXPECT_NE(moved.Find<GetCurrentProcessIdProc>("GetCurrentProcessId"), nullptr);
}

TEST(Win32SharedLibrary, WhatIsNoLibraryLoadsNothing) {
    TempFolder folder;
    const std::string text = folder.Write("notes.dll", "no library in here");
    for (const std::string& name : {std::string(), folder / "missing.dll", text, folder.MakeFolder("folder.dll")}) {
        const SharedLibrary library(name);
        EXPECT_FALSE(library.Loaded()) << name;
        EXPECT_EQ(library.Find<void (*)()>("DllMain"), nullptr) << name;
    }
}

}  // namespace
