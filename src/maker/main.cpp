// zelvoscreen-new: makes a screensaver of a folder of pictures in one command (see MakerRun.h).
#include "MakerEnvironment.h"
#include "MakerRun.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunMaker(args, EnvironmentOfThisProcess(), std::cout, std::cerr);
}
