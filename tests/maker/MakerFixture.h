#pragma once
// A scratch world for the maker: a home folder, pictures written through Qt's image writer,
// music files, the built runtime to link to, and a listing of every file so that a test can see
// that a refused run wrote nothing at all.
#include "MakerEnvironment.h"
#include "MakerRun.h"
#include "ScratchFolder.h"

#include <QColor>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class MakerWorld {
public:
    MakerWorld() {
        std::filesystem::create_directories(File("home"));
        environment.Home = File("home");
        environment.DataHome = File("home/.local/share");
        environment.Runtime = RuntimeBeside(ZELVO_BIN_DIR "/zelvoscreen-new");
    }

    // The full path of relative inside the world.
    [[nodiscard]] std::string File(const std::string& relative) const { return scratch.File(relative); }
    [[nodiscard]] std::string Root() const { return scratch.path.string(); }

    // A solid picture of w x h; the format follows the extension (JPEG, BMP, PNG).
    std::string Picture(const std::string& relative, QColor colour = Qt::red, int w = 32, int h = 24) const {
        const std::string path = File(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(QString::fromStdString(path))) throw std::runtime_error("cannot write " + path);
        return path;
    }
    std::string Text(const std::string& relative, const std::string& content) const {
        const std::string path = File(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string Folder(const std::string& relative) const {
        std::filesystem::create_directories(File(relative));
        return File(relative);
    }

    // Every path below the world with its kind and content (a link's target, a file's bytes).
    [[nodiscard]] std::map<std::string, std::string> Listing() const {
        std::map<std::string, std::string> listing;
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(scratch.path)) {
            const std::string name = entry.path().string();
            if (entry.is_symlink()) listing[name] = "link " + fs::read_symlink(entry.path()).string();
            else if (entry.is_directory()) listing[name] = "folder";
            else listing[name] = "file " + ReadAll(name);
        }
        return listing;
    }

    struct Result {
        int status;
        std::string out;
        std::string err;
    };
    Result Run(const std::vector<std::string>& args) const {
        std::ostringstream out, err;
        const int status = RunMaker(args, environment, out, err);
        return {status, out.str(), err.str()};
    }

    [[nodiscard]] static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ScratchFolder scratch{"zelvo-maker"};
    MakerEnvironment environment;
};
