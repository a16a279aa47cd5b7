#pragma once
// File masks as the folder search of the settings' system reads them: "*" is any run of
// characters, "?" one character, letters compare ignoring ASCII case, and "*.*" matches every
// name (also one without a dot).
#include <string_view>

[[nodiscard]] bool MatchesMask(std::string_view name, std::string_view mask);
