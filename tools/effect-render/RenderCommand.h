#pragma once
// The command line of effect-render:
//   effect-render --list
//       one line per style: N<TAB>Name, N = 1..150
//   effect-render --style N --progress P [--step S] [--seed K] OLD NEW OUT
//       the frame of style N at progress P (0..100) from picture OLD to picture NEW (the same
//       size), Step S (1..100, default 4), the random generator seeded with K (default 1);
//       OUT is written as PNG, BMP or PPM by its extension
//   effect-render --gallery OUT.png [--size WxH]
//       a contact sheet of every style; WxH is the size of each frame (default 160x120)
// Exit status: 0 on success, 2 with a one-line message on bad arguments, unreadable input or
// a pending style, 1 when the output cannot be written.
#include <ostream>
#include <string>
#include <vector>

[[nodiscard]] int RunEffectRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
