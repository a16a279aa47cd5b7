// The built program started as separate processes: the run modes end with exit code 0, and a
// second instance ends at once while the first holds the single-instance lock.
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Long enough for a loaded machine; the program needs a fraction of it.
constexpr auto kStartTimeout = 20s;

// A screensaver installed in a temporary folder: the program linked under the name "My Saver"
// with its settings file beside it, and private runtime and configuration folders, so that no
// other test or user session shares the lock.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        saverFolder_ = folder_.MakeFolder("saver");
        runtimeFolder_ = folder_.MakeFolder("run");
        ::chmod(runtimeFolder_.c_str(), 0700);
        program_ = saverFolder_ + "My Saver";
        std::filesystem::create_symlink(ZELVOSCREEN_PATH, program_);
        folder_.Write("saver/My Saver.002", "[Set]\nScrName=Entry Test\n");
        environment_ = {
            {"XDG_RUNTIME_DIR", runtimeFolder_},
            {"XDG_CONFIG_HOME", folder_ / "config"},
            {"QT_QPA_PLATFORM", "offscreen"},
        };
    }
    void TearDown() override {
        for (const pid_t pid : running_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Starts the program with the arguments after argument 0; unset removes variables.
    pid_t Start(const std::vector<std::string>& arguments,
                const std::vector<std::string>& unset = {}) {
        std::vector<std::string> argumentTexts = {program_};
        argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& text : argumentTexts) argv.push_back(text.data());
        argv.push_back(nullptr);

        std::map<std::string, std::string> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const auto equals = text.find('=');
            if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        for (const auto& [name, value] : environment_) variables[name] = value;
        for (const std::string& name : unset) variables.erase(name);
        std::vector<std::string> envTexts;
        for (const auto& [name, value] : variables) envTexts.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& text : envTexts) envp.push_back(text.data());
        envp.push_back(nullptr);

        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
        running_.push_back(pid);
        return pid;
    }

    // The exit status when the process ends within timeout.
    std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds timeout = kStartTimeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (true) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(running_, pid);
                return status;
            }
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
    }

    // Whether the process holds a flock on the lock file, read from /proc/locks so that looking
    // does not take the lock itself.
    bool HoldsLock(pid_t pid) const {
        struct stat st {};
        if (::stat((runtimeFolder_ + "tovalinscreensaverimage").c_str(), &st) != 0) return false;
        std::ifstream locks("/proc/locks");
        std::string line;
        while (std::getline(locks, line)) {
            std::istringstream fields(line);
            std::string number, kind, mode, access, owner, device;
            fields >> number >> kind >> mode >> access >> owner >> device;
            if (kind != "FLOCK" || owner != std::to_string(pid)) continue;
            const auto inode = device.substr(device.rfind(':') + 1);
            if (inode == std::to_string(st.st_ino)) return true;
        }
        return false;
    }

    bool WaitUntilHoldsLock(pid_t pid) {
        const auto end = std::chrono::steady_clock::now() + kStartTimeout;
        while (std::chrono::steady_clock::now() < end) {
            if (HoldsLock(pid)) return true;
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                std::erase(running_, pid);
                ADD_FAILURE() << "the first instance ended with status " << status;
                return false;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    void Stop(pid_t pid) {
        ::kill(pid, SIGTERM);
        if (!WaitForExit(pid)) ADD_FAILURE() << "the process did not end";
    }

    TempFolder folder_;
    std::string saverFolder_;
    std::string runtimeFolder_;
    std::string program_;
    std::map<std::string, std::string> environment_;
    std::vector<pid_t> running_;
};

// Started by a scheduler with no desktop, every mode ends quietly instead of aborting.
TEST_F(EntryTest, EveryModeWithoutADisplayEndsWithCodeZero) {
    const std::vector<std::vector<std::string>> cases = {
        {"/s"}, {"-S"}, {"/x"}, {"/p", "42"}, {"/p", "abc"}, {"/a", "42"}, {"/a", "abc"},
    };
    for (const auto& arguments : cases) {
        const pid_t pid = Start(arguments, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
        const std::optional<int> status = WaitForExit(pid);
        ASSERT_TRUE(status.has_value()) << arguments[0] << " did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << arguments[0];
    }
}

TEST_F(EntryTest, TheDialogWithoutADisplayEndsWithCodeZero) {
    const pid_t pid = Start({}, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    const std::optional<int> status = WaitForExit(pid);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST_F(EntryTest, ASecondInstanceEndsAtOnceWhileTheFirstRuns) {
    const pid_t first = Start({});  // the settings dialog, which stays open
    ASSERT_TRUE(WaitUntilHoldsLock(first));

    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"/c"},
          std::vector<std::string>{"/s"}}) {
        const pid_t second = Start(arguments);
        const std::optional<int> status = WaitForExit(second);
        ASSERT_TRUE(status.has_value()) << "a second instance kept running";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(first, &status, WNOHANG), 0) << "the first instance still runs";

    // Once the first has gone, a new dialog starts and stays: the second ones ended because of
    // the lock, not on their own.
    Stop(first);
    const pid_t next = Start({});
    EXPECT_TRUE(WaitUntilHoldsLock(next));
    Stop(next);
}

}  // namespace
