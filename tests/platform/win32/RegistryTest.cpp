// The current user's registry, read by the program under a key of this test's own.
#include "Registry.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

class Win32RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the tick count make the key unique to this run. Parallel or earlier
        // runs therefore cannot collide, and TearDown deletes the whole tree.
        base_ = L"Software\\Tovalin\\ZelvoTest" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64());
        // Narrow copies each wide character into one byte. That holds here because base_ is built
        // only from ASCII letters, digits and backslashes.
        basePath_ = "\\" + Narrow(base_);
        SetText(L"\\WithDefault", L"", L"C:\\Programme\\\u00D6lberg");
        SetText(L"\\WithDefault", L"Version", L"3");
        SetText(L"\\NoDefault", L"Other", L"1");
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (base_ + L"\\NumberDefault").c_str(), 0, nullptr, 0, KEY_WRITE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // A REG_DWORD default is written directly, because SetText stores only REG_SZ text.
        const DWORD number = 7;
        RegSetValueExW(key, L"", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
        RegCloseKey(key);
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str()); }

    void SetText(const std::wstring& sub, const std::wstring& name, const std::wstring& value) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, (base_ + sub).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

    std::wstring base_;
    std::string basePath_;  // "\Software\Tovalin\ZelvoTest..."
};

TEST_F(Win32RegistryTest, DefaultValuesAsTheBuilderKeysAreRead) {
    EXPECT_EQ(ReadRegistryDefault(basePath_ + "\\WithDefault"), "C:\\Programme\\\xC3\x96lberg")
        << "the wide value arrives as UTF-8";
    // The key exists but has no default; the read gives empty text, not nullopt.
    EXPECT_EQ(ReadRegistryDefault(basePath_ + "\\NoDefault"), "") << "a key without a default value";
    EXPECT_EQ(ReadRegistryDefault(basePath_ + "\\NumberDefault"), "") << "a default that is no text";
    EXPECT_EQ(ReadRegistryDefault(basePath_ + "\\Missing"), std::nullopt);
}

TEST_F(Win32RegistryTest, KeyPathsIgnoreCaseAndOuterBackslashes) {
    // Lower-cases the whole path and adds a trailing backslash; the next check also drops the
    // leading one.
    std::string lower = basePath_ + "\\withdefault\\";
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(RegistryKeyExists(lower));
    EXPECT_TRUE(RegistryKeyExists(basePath_.substr(1) + "\\NoDefault"));
    EXPECT_FALSE(RegistryKeyExists(basePath_ + "\\Missing"));
}

TEST_F(Win32RegistryTest, NamedValuesAndTheDefaultByName) {
    EXPECT_EQ(ReadRegistryValue(basePath_ + "\\WithDefault", "Version"), "3");
    // Both "@" and the empty name select the default value.
    EXPECT_EQ(ReadRegistryValue(basePath_ + "\\WithDefault", "@"), "C:\\Programme\\\xC3\x96lberg");
    EXPECT_EQ(ReadRegistryValue(basePath_ + "\\WithDefault", ""), "C:\\Programme\\\xC3\x96lberg");
    // By name, a key without a default gives nullopt, unlike the empty text from
    // ReadRegistryDefault.
    EXPECT_EQ(ReadRegistryValue(basePath_ + "\\NoDefault", "@"), std::nullopt);
    EXPECT_EQ(ReadRegistryValue(basePath_ + "\\WithDefault", "Missing"), std::nullopt);
}

}  // namespace
