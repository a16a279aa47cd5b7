#pragma once
// The folder of a made screensaver, DIR/NAME: NAME, a link to the runtime, and NAME.002, its
// settings file. The runtime finds its settings file beside the name it was started by, and its
// decoder library beside its own real file (through /proc/self/exe), so a link is all a
// screensaver needs of the runtime.
//
// The folder is laid out under a temporary name beside the target and renamed into place last,
// so that a failure at any step leaves nothing behind and the target is either complete or absent.
#include <functional>
#include <string>
#include <vector>

class SaverFolder {
public:
    // Lays out target (an absolute path) with the link name + the runtime and has writeSettings
    // write the settings file, whose path it is given. Missing parent folders are made. Throws a
    // failure, after removing everything made, when a step fails or the target appeared meanwhile.
    SaverFolder(const std::string& target, const std::string& name, const std::string& runtime,
                const std::function<void(const std::string& settingsFile)>& writeSettings);

    // Removes the made screensaver and the parent folders it made (when they are still empty):
    // for a later step of the maker that fails.
    void Undo();

    [[nodiscard]] const std::string& Target() const { return target_; }
    // The made program: target/NAME.
    [[nodiscard]] const std::string& Program() const { return program_; }

private:
    std::string target_;
    std::string program_;
    std::vector<std::string> madeParents_;  // deepest last
};
