#pragma once
// A fresh folder for one test's files, removed with everything in it when the
// test ends, also when it stopped at a failed assertion with a folder inside
// still locked.

#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

class TTemp_Folder {
public:
    // The folder is made under Base, the system's temporary folder unless given.
    explicit TTemp_Folder(const std::filesystem::path& Base = std::filesystem::temp_directory_path()) {
        static std::atomic<int> Counter{0};
        std::random_device Random;
        Folder = Base / ("cellwright-test-" + std::to_string(getpid()) + "-" + std::to_string(Counter++) + "-" +
                         std::to_string(Random()));
        std::filesystem::create_directory(Folder);
    }
    ~TTemp_Folder() {
        std::error_code Ignored;
        Open_Up(Folder);
        std::filesystem::remove_all(Folder, Ignored);
    }
    TTemp_Folder(const TTemp_Folder&) = delete;
    TTemp_Folder& operator=(const TTemp_Folder&) = delete;

    std::string Path(const std::string& Name) const { return (Folder / Name).string(); }
    const std::filesystem::path& Root() const { return Folder; }

    // Names of everything in the folder, sorted.
    std::vector<std::string> Entries() const { return Entries_Of(Folder); }
    // Names of everything in Dir, sorted.
    static std::vector<std::string> Entries_Of(const std::filesystem::path& Dir) {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Dir))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    // Every path below the folder, sorted, each with its kind and mode and a
    // file's bytes: what a failed step must leave as it found it.
    std::string Listing() const {
        std::vector<std::string> Lines;
        std::error_code Error;
        for (auto It = std::filesystem::recursive_directory_iterator(Folder, Error);
             !Error && It != std::filesystem::recursive_directory_iterator(); It.increment(Error)) {
            struct stat Info {};
            lstat(It->path().c_str(), &Info);
            std::string Line = It->path().lexically_relative(Folder).string() + " mode " +
                               std::to_string(Info.st_mode & 07777);
            if (S_ISDIR(Info.st_mode)) {
                Line += " folder";
            } else if (S_ISREG(Info.st_mode)) {
                std::ifstream In(It->path(), std::ios::binary);
                Line += " file: " + std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
            }
            Lines.push_back(Line);
        }
        std::sort(Lines.begin(), Lines.end());
        std::string Text;
        for (const std::string& Line : Lines) Text += Line + "\n";
        return Text;
    }

private:
    // Gives the owner every right on Dir and on the folders below it (never
    // through a link), so that a test that locked one cannot keep it alive.
    static void Open_Up(const std::filesystem::path& Dir) {
        std::error_code Ignored;
        std::filesystem::permissions(Dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     Ignored);
        std::error_code Error;
        for (auto It = std::filesystem::directory_iterator(Dir, Error);
             !Error && It != std::filesystem::directory_iterator(); It.increment(Error))
            if (It->symlink_status(Ignored).type() == std::filesystem::file_type::directory) Open_Up(It->path());
    }

    std::filesystem::path Folder;
};
