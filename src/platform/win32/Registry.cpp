// The current user's registry itself.
#include "Registry.h"

#include "WideText.h"

#include <windows.h>

#include <vector>

namespace {

// An open key, closed when it goes.
class OpenKey {
public:
    explicit OpenKey(std::string_view keyPath) {
        while (!keyPath.empty() && keyPath.front() == '\\') keyPath.remove_prefix(1);
        while (!keyPath.empty() && keyPath.back() == '\\') keyPath.remove_suffix(1);
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Widen(keyPath).c_str(), 0, KEY_QUERY_VALUE, &key_) != ERROR_SUCCESS)
            key_ = nullptr;
    }
    ~OpenKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    [[nodiscard]] bool IsOpen() const { return key_ != nullptr; }

    // The value as text; std::nullopt when it is missing. Values that are no text read as an
    // empty text: the key's value names a folder, and no number or binary names one.
    [[nodiscard]] std::optional<std::string> Text(std::string_view valueName) const {
        const std::wstring name = valueName == "@" ? std::wstring() : Widen(valueName);
        DWORD type = 0;
        DWORD bytes = 0;
        if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS)
            return std::nullopt;
        if (type != REG_SZ && type != REG_EXPAND_SZ) return std::string();
        // Room for a terminator the stored text may lack.
        std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        std::wstring_view value(text.data(), size / sizeof(wchar_t));
        while (!value.empty() && value.back() == L'\0') value.remove_suffix(1);
        return Narrow(value);
    }

private:
    HKEY key_ = nullptr;
};

}  // namespace

bool RegistryKeyExists(std::string_view keyPath) { return OpenKey(keyPath).IsOpen(); }

std::optional<std::string> ReadRegistryValue(std::string_view keyPath, std::string_view valueName) {
    const OpenKey key(keyPath);
    if (!key.IsOpen()) return std::nullopt;
    return key.Text(valueName.empty() ? std::string_view("@") : valueName);
}

std::optional<std::string> ReadRegistryDefault(std::string_view keyPath) {
    const OpenKey key(keyPath);
    if (!key.IsOpen()) return std::nullopt;
    return key.Text("@").value_or(std::string());
}
