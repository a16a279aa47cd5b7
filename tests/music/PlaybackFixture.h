#pragma once
// Shared set-up of the suites that really play: a headless application, the discarding
// real-time sound driver, and a scratch folder with copies of the test tones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class PlaybackFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a tone from the test data ("tone.mp3" or "tone.wav") under a new name.
    [[nodiscard]] std::string CopyTone(const std::string& tone, const std::string& name) const;
    [[nodiscard]] std::string Path(const std::string& name) const;
    [[nodiscard]] static std::string TestData(const std::string& name);

    std::filesystem::path folder_;
};
