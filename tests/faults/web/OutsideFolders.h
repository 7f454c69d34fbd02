#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace faults {

/// A home, a temporary folder and a working folder of the process's own, beside the game's data folder, so that a
/// file that the game writes anywhere but its data folder is found. Sets HOME, TMPDIR and the XDG folders and changes
/// the working folder for as long as it lives, so it must come before anything that reads them.
class OutsideFolders {
public:
    OutsideFolders();
    ~OutsideFolders();
    OutsideFolders(const OutsideFolders&) = delete;
    OutsideFolders& operator=(const OutsideFolders&) = delete;

    /// Where the game is to keep its files.
    const std::filesystem::path& Data() const { return m_data; }
    /// Every file, link and folder in the home, temporary and working folders, by its path below the whole.
    std::set<std::string> Contents() const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_data;
    std::filesystem::path m_formerWorkingFolder;
};

}  // namespace faults
