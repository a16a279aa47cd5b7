#pragma once
// Which addresses from the settings file the dialog may hand to the desktop to open.
//
// The web address, the e-mail address and the banner's link come from the settings file, which
// anyone can edit. Handed to the desktop unchecked, such a text could name a local program, a
// file or a scheme with a handler of its own; so only web pages and mail messages are opened.
#include <string_view>

// True for "http://" or "https://" followed by a host, and for "mailto:" followed by an address;
// schemes compared ignoring letter case. False for anything else: other schemes, paths, bare
// names, texts with control characters or a leading blank, an empty text.
[[nodiscard]] bool IsOpenableAddress(std::string_view address);
