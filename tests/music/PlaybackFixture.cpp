/*
 * Implements PlaybackFixture: SetUp selects the "test" audio driver through the environment and
 * makes a scratch folder named by process id and test name. TearDown frees the music players
 * before unsetting the driver, then removes the folder, ignoring errors.
 */
#include "PlaybackFixture.h"

#include <cstdlib>
#include <unistd.h>

#include "MusicPlaylist.h"
#include "TestApplication.h"

void PlaybackFixture::SetUp() {
    EnsureTestApplication();
    // The decoder and the media player play in real time into nothing.
    setenv("ZELVO_TEST_AUDIO_DRIVER", "test", 1);
    // Process id and test name keep concurrent test processes and successive tests out of each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("zelvo-music-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
}

void PlaybackFixture::TearDown() {
    // Players are freed while the test driver is still selected.
    FreeMusicPlayers();
    unsetenv("ZELVO_TEST_AUDIO_DRIVER");
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::filesystem::remove_all(folder_, ignored);
}

std::string PlaybackFixture::CopyTone(const std::string& tone, const std::string& name) const {
    const std::string target = Path(name);
    // Overwriting lets a test copy the same tone under one name more than once.
    std::filesystem::copy_file(TestData(tone), target,
                               std::filesystem::copy_options::overwrite_existing);
    return target;
}

std::string PlaybackFixture::Path(const std::string& name) const { return (folder_ / name).string(); }

std::string PlaybackFixture::TestData(const std::string& name) {
    return std::string(ZELVO_TEST_DATA_DIR) + "/music/" +
           name;
}
