#pragma once
// The soak's picture folder: pictures of every kind the show reads (JPEG in colour and grey,
// BMP in 24 and 8 bits, PNG with and without transparency, GIF), from one pixel to a few
// hundred, landscape and portrait, and a few broken files so that the show's skipping path runs
// too. A "scrambled/" sub-folder holds every picture again with each byte complemented.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct SoakPictureSet {
    std::vector<std::string> Pictures;   // file names for "Pictures", broken ones included
    std::vector<std::string> Readable;   // the pictures of Pictures that must load, with their size
    std::vector<std::pair<int, int>> ReadableSizes;
    std::vector<std::string> Backdrops;  // readable pictures for the backdrop
    std::string Splash;
    // Listed, then deleted once the list is read, so that the driver meets a listed picture
    // that no longer exists; WriteVanishingPicture puts it back for the next round.
    std::string Vanishing;
};

// Writes every file into folder (which must exist). Needs a Qt application object for the
// image writers. Throws std::runtime_error when a file cannot be written.
SoakPictureSet WriteSoakPictures(const std::filesystem::path& folder);

// Writes (again) the picture that vanishes during each round.
void WriteVanishingPicture(const std::filesystem::path& folder, const SoakPictureSet& set);

// Writes a copy of name with every byte complemented to folder / "scrambled" / name.
void WriteScrambledCopy(const std::filesystem::path& folder, const std::string& name);
