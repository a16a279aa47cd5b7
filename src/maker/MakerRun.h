#pragma once
// One run of zelvoscreen-new: reads the arguments, checks everything, lays out the screensaver,
// with --install-desktop adds it to the desktop's screensavers, and says what it did or why it
// refused. Exit statuses as in MakerError.h; messages are one line on err starting with
// "zelvoscreen-new: ", followed by the short usage after a usage error.
#include "MakerEnvironment.h"

#include <ostream>
#include <string>
#include <vector>

// args: the arguments after the program name.
[[nodiscard]] int RunMaker(const std::vector<std::string>& args, const MakerEnvironment& environment,
                           std::ostream& out, std::ostream& err);
