#pragma once
// The transition styles a made screensaver chooses from: the --effects argument and the
// settings file's form of the list.
#include "EffectSet.h"

#include <string>
#include <string_view>

inline constexpr int kFirstTransitionStyle = 1;
inline constexpr int kLastTransitionStyle = 150;

// Every transition style, 1..150.
[[nodiscard]] EffectSet AllTransitionStyles();

// Reads "5,84,118" or "1-57" or a mix ("1-10,20"): numbers and upward ranges separated by
// commas, blanks around them allowed, one trailing comma allowed (so the settings file's own form
// reads too). Throws a refusal for anything else, for a number outside 1..150 and for a list that
// names no style.
[[nodiscard]] EffectSet ParseEffectsArgument(std::string_view text);

// The settings file's form: the styles ascending, each followed by a comma ("5,84,118,").
[[nodiscard]] std::string EffectListText(const EffectSet& styles);
